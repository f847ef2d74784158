#pragma once

#include <string>
#include <vector>

#include "host/scene/node.h"

namespace ombrix::drive {

/// What is wrong with the looks of a window as it stands, a line each: text that overflows, overlaps or holds an
/// unfilled placeholder, and controls that lie off the screen or do nothing.
std::vector<std::string> Audit(const Node& window);

}  // namespace ombrix::drive
