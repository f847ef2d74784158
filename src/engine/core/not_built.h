#pragma once

#include "host/base/log.h"

/// Stands where a call belongs whose target has not been written yet.
#define NOT_BUILT(operation) ::ombrix::console::Warning("not built: " operation)
