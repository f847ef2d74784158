#pragma once

#include <string>
#include <string_view>

#include "host/scene/node.h"

// Reading the screen by path.
namespace ombrix::drive {

/// The node at a path that starts with a window's name, or an empty handle. A step is a child's name (a shown child
/// wins over a hidden one), `#2` for the third shown child, or `~text` for the first child that shows that text.
Ref<Node> TryFindWidget(std::string_view path);
/// Fails, saying where the path ends and what is there.
Ref<Node> FindWidget(std::string_view path);

/// Fails unless all but the last step of a path exists, so that a mistyped path does not pass for a hidden widget.
void RequireParentOf(std::string_view path);

/// Everything that a node and its shown descendants print, joined by blanks.
std::string ShownText(const Node& node);

/// The shown nodes of a window, with their places and texts, as JSON; of every window when there is no `window`.
std::string DumpScreen(Ref<Node> window);

}  // namespace ombrix::drive
