#pragma once

#include <memory>
#include <string>

#include "host/base/types.h"

struct SDL_Window;
union SDL_Event;

namespace ombrix::gfx {

/// An OpenGL ES 3 surface, on the desktop or offscreen, and the source of the player's input.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no driver.
    Window(const std::string& title, bool offscreen);

    /// Posts what the player did to `Input` and applies the screen settings. True when the picture must be drawn again.
    bool PumpEvents();
    /// Where the screen lies in the drawing surface, in pixels from the bottom-left corner.
    Rect screenArea() const;
    void Present();

private:
    /// Keeps SDL's video subsystem open.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void PostPointer(const SDL_Event& event) const;
    Vec2 ToScreen(Vec2 fractionOfWindow) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace ombrix::gfx
