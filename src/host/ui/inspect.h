#pragma once

#include <optional>
#include <string>

#include "host/scene/node.h"

// Reads the screen as a player would. Rectangles are in screen pixels, from the bottom-left corner.
namespace ombrix::ui {

/// Where a node lies: its hit area, else its own widgets, else its descendants'.
Rect ScreenRect(const Node& node);
/// The part of `ScreenRect` that clipping and the screen's edges leave; empty unless `IsShown`.
Rect VisibleRect(const Node& node);
/// The visible part of what the node's label prints.
Rect VisibleTextRect(const Node& node);
/// Active, in a window, and not faded out. It may still be scrolled out of view.
bool IsShown(const Node& node);

/// The value of the node's text field, else its label's text without markup; none when it has neither.
std::optional<std::string> PlainText(const Node& node);
bool TextOverflows(const Node& node);

/// A button, toggle or text field, or anything else with a click handler.
bool IsControl(const Node& node);
/// Whether touching the node does anything.
bool HasHandler(const Node& node);

/// A screen point at which a touch reaches the node (or, if it takes none itself, the nearest ancestor that does).
/// None when it is hidden, clipped away or covered.
std::optional<Vec2> TouchPoint(const Node& node);
/// Scrolls every view above the node until the node shows.
void ScrollIntoView(const Node& node);

}  // namespace ombrix::ui
