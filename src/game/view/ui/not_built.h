#pragma once

#include <string_view>

/// Marks a call into a feature whose panels are still being written: `NOT_BUILT("MarryPanel::Propose")`. It logs the
/// name once and does nothing else, so the button that makes the call stays harmless until the feature lands.
#define NOT_BUILT(name) ::ombrix::NotBuilt(name)

namespace ombrix {

void NotBuilt(std::string_view what);

}  // namespace ombrix
