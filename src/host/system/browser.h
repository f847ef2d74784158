#pragma once

#include <string>

namespace ombrix::sys {

/// Hands a URL to the system's browser. A failure is logged.
void OpenUrl(const std::string& url);

}  // namespace ombrix::sys
