#pragma once

#include "pack/pack.h"

namespace ombrix::pack {

/// animations/*.anim: the 2D animation file "Animations/<name>" and its frame images. Needs the atlases.
void PackAnimations(Job& job);

}  // namespace ombrix::pack
