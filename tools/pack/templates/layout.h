#pragma once

#include "pack/templates/element.h"

namespace ombrix::pack {

/// Fills in the placement of every element. A root without a size is as large as the screen.
void LayOut(Element& root);

/// Whether layout is what reads this attribute of the element.
bool IsLayoutAttribute(const Element& element, std::string_view name);

/// "TopLeft" for (0, 0), "Center" for (0.5, 0.5) and so on.
std::string_view PivotName(Vec2 pivot);

}  // namespace ombrix::pack
