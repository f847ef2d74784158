#pragma once

#include <string>
#include <vector>

namespace ombrix {

/// The floating notices on the screen, oldest first and without their markup. `UIManager::Init` must have run.
std::vector<std::string> ShownNotices();

}  // namespace ombrix
