#pragma once

#include "host/render/draw_list.h"
#include "host/ui/geometry.h"

namespace ombrix {
struct SpriteFrame;
}

namespace ombrix::ui {

/// A part of a texture, as widgets draw it. The default is a plain colour.
struct Picture {
    gfx::TexturePtr texture;
    gfx::UvRect uv;
    Vec2 size{1};    ///< in its own pixels
    Margins border;  ///< the edges that keep their size when it is stretched

    static Picture Of(const SpriteFrame& frame);
    static Picture Of(const gfx::TexturePtr& texture);
};

/// How a partly filled picture grows: from the left, from the bottom, or clockwise from the top.
OMBRIX_ENUM(FillDirection, u8, Horizontal, Vertical, Ring);

struct Fill {
    FillDirection direction = FillDirection::Horizontal;
    float amount = 1;
    bool inverted = false;  ///< from the other end, or anticlockwise
};

OMBRIX_ENUM(Flip, u8, None, Horizontal, Vertical, Both);

/// How a picture is put on the screen.
struct Brush {
    Color color;
    bool grey = false;
    Flip flip = Flip::None;
    Fill fill;
};

}  // namespace ombrix::ui
