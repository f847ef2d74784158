#pragma once

#include <string>

namespace ombrix {

/// The desktop's clipboard while a window is open, otherwise one of the process's own.
class Clipboard {
public:
    static std::string text();
    static void SetText(const std::string& text);
};

}  // namespace ombrix
