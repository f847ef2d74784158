#pragma once

#include <vector>

#include "host/assets/template.h"
#include "pack/templates/element.h"

namespace ombrix::pack {

/// Turns a laid-out tree into the nodes of a template, and builds that template once to prove that it loads.
std::vector<NodeSpec> EmitNodes(Job& job, const Element& root, int layer);

}  // namespace ombrix::pack
