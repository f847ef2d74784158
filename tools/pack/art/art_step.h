#pragma once

#include "pack/pack.h"

namespace ombrix::pack {

/// Bakes the SVG sheets and emoji lists of art/ into the sprite atlas. A picture whose name holds a '/' becomes a
/// texture at that resource path instead. See docs/templates.md.
void PackArt(Job& job);

}  // namespace ombrix::pack
