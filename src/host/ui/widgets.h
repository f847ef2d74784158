#pragma once

// The whole toolkit, for code that fills screens.
#include "host/ui/anchor.h"
#include "host/ui/button.h"
#include "host/ui/grid.h"
#include "host/ui/hit_area.h"
#include "host/ui/label.h"
#include "host/ui/recycling_list.h"
#include "host/ui/scroll_view.h"
#include "host/ui/slider.h"
#include "host/ui/sprite.h"
#include "host/ui/text_input.h"
#include "host/ui/toggle.h"
#include "host/ui/tween.h"
#include "host/ui/ui_system.h"
#include "host/ui/view.h"
