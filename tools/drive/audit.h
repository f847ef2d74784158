#pragma once

#include <string>
#include <vector>

#include "host/render/texture.h"
#include "host/scene/node.h"

namespace ombrix::drive {

/// What is wrong with the looks of a window as it stands, a line each: text that overflows, overlaps, holds an
/// unfilled placeholder or stands under 20 px; whatever runs out of the card, well, stage, plate, window or dialog it
/// stands on or lies on its frame, a button by its picture and a model by its upright pictures; text in a colour
/// that cannot be told from what is drawn behind it; controls that lie off the screen, do nothing while they look
/// usable, or are under 56 px in either direction; and a screen-sized backdrop that takes taps but leaves part of the
/// screen uncovered. `scene`, a picture of the screen with no window on it, shows what a translucent picture under
/// text lets through; without it, the worst that may show through is judged.
std::vector<std::string> Audit(const Node& window, const gfx::Texture* scene = nullptr);

/// Where the upright pictures of the models shown in a node's branch lie on the screen, their glows left out; empty
/// when there are none.
Rect FiguresRect(const Node& branch);

}  // namespace ombrix::drive
