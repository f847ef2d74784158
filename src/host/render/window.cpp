/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds SDL's events to the input queue and maps
 * window positions to screen coordinates. The video subsystem must be up before the window, and
 * the window before the context; the members are declared in that order, so they are torn down in
 * reverse. Pumping applies the settings first, then offers each event to both the pointer and the
 * keyboard translation. Mouse positions become fractions of the window, then drawable pixels, then
 * a place relative to the centred screen area.
 */
#include "host/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "host/base/sanitizers.h"

#ifdef OMBRIX_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <vector>
#endif

#include "host/application.h"
#include "host/input/clipboard.h"
#include "host/input/input.h"
#include "host/render/screen.h"

namespace ombrix::gfx {
namespace {

using Kind = InputEvent::Kind;

// Call it right after the SDL call that failed, since another SDL call may replace the error text.
[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

/// The reference size, or less where the desktop is too low for it.
Vec2i FittingSize() {
    constexpr float kShareOfDesktop = 0.92f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::size();
    // Both sides take one factor, which keeps the shape, and the cap of 1 never enlarges. A usable
    // height of 1000 leaves 920 to fit the reference height into.
    return Screen::size() * std::min(1.0f, static_cast<float>(desktop.h) * kShareOfDesktop / Screen::kHeight);
}

Key KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    };
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    // Letters and digits end here, since they arrive as text events; posting their key presses too
    // would enter them twice.
    return Key::None;
}

void PostKeyboard(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) return Input::PostText(event.text.text);
    if (event.type == SDL_TEXTEDITING) return Input::Post({.kind = Kind::Composition, .text = event.edit.text});
    if (event.type != SDL_KEYDOWN) return;

    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) return Input::PostText(Clipboard::text());
    if (const Key key = KeyOf(pressed.sym); key != Key::None) Input::PostKey(key);
}

void ApplySettings() {
    // Compares with SDL's own state, so text input is started or stopped only when the wish and
    // the state differ.
    if (Input::textEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::textEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    Screen::settings().sleepAfter == Screen::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

#ifdef OMBRIX_ADDRESS_SANITIZER
/// Keeps the GL driver loaded to the end. Once it is unloaded, what its own variables held looks like leaks that no
/// suppression can name, since the driver is gone.
void KeepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            // Zero tells the loader to go on to the next library.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD finds only libraries that are already loaded, and RTLD_NODELETE pins them, so
    // the returned handle need not be kept.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

}  // namespace

// The override beats even an SDL_VIDEODRIVER environment variable; with normal priority, for the
// desktop, such a variable wins.
Window::Video::Video(bool offscreen) {
    // SDL would fall back to its offscreen driver by itself and show the player nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // Offscreen, SIGINT and SIGTERM keep their usual effect instead of turning into SDL_QUIT
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Touches are posted as finger events already; mouse events made from them would post each one
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
#ifdef OMBRIX_ADDRESS_SANITIZER
    // Reaching a desktop opens SDL's link to the session bus, which keeps a buffer until the process ends.
    const __lsan::ScopedDisabler sessionBusBuffer;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach a display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // An override left in place would outrank the normal priority that a later desktop window sets
    // its drivers with.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window(const std::string& title, bool offscreen)
    : _video(offscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
#ifdef OMBRIX_ADDRESS_SANITIZER
    // The GL driver never frees 7 KB of what it allocates as it starts.
    const __lsan::ScopedDisabler driverLeak;
#endif
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Vec2i size = offscreen ? Vec2i(Screen::size()) : FittingSize();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("open a window");

    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("start OpenGL ES 3");
#ifdef OMBRIX_ADDRESS_SANITIZER
    KeepGlDriverLoaded();
#endif
}

bool Window::PumpEvents() {
    ApplySettings();

    bool exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) Application::Quit();
        // One such event among many is enough, so the flag is gathered over the whole queue.
        exposed |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        PostPointer(event);
        PostKeyboard(event);
    }
    return exposed;
}

// The largest area of the screen's shape that fits, centred, with borders on the two sides left
// over. For a screen of 1000 by 500, a surface of 1200 by 500 gives scales 1.2 and 1; the smaller
// one wins, and the corner is (100, 0). The lower limits of 1 keep the area from being empty, as
// ToScreen divides by its size.
Rect Window::screenArea() const {
    Vec2i surface;
    SDL_GL_GetDrawableSize(_window.get(), &surface.x, &surface.y);
    const Vec2 scale = Vec2(glm::max(surface, 1)) / Screen::size();
    const Vec2 size = glm::max(glm::round(Screen::size() * std::min(scale.x, scale.y)), 1.0f);
    const Vec2 corner = glm::floor((Vec2(surface) - size) / 2.0f);
    return Rect::FromCorners(corner, corner + size);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::PostPointer(const SDL_Event& event) const {
    const auto finger = [&](Kind kind) {
        // Finger positions come as fractions of the window, so they skip the step that
        // MouseToScreen adds.
        Input::Post({kind, static_cast<int>(event.tfinger.fingerId), ToScreen({event.tfinger.x, event.tfinger.y})});
    };
    const auto button = [&](Kind kind) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        Input::Post({.kind = kind, .position = MouseToScreen(event.button.x, event.button.y)});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Kind::PointerDown);
        case SDL_FINGERMOTION: return finger(Kind::PointerMove);
        case SDL_FINGERUP: return finger(Kind::PointerUp);
        case SDL_MOUSEBUTTONDOWN: return button(Kind::PointerDown);
        case SDL_MOUSEBUTTONUP: return button(Kind::PointerUp);
        case SDL_MOUSEMOTION: return Input::PostPointerMove(MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Input::Post({.kind = Kind::Wheel,
                                .position = MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                .wheel = event.wheel.preciseY});
        default: return;
    }
}

Vec2 Window::ToScreen(Vec2 fractionOfWindow) const {
    Vec2i surface;
    SDL_GL_GetDrawableSize(_window.get(), &surface.x, &surface.y);
    // SDL counts y from the top and the screen area from the bottom, hence the flip: (0.5, 0.25)
    // on an 800 by 600 surface is pixel (400, 450).
    const Vec2 pixel = Vec2(fractionOfWindow.x, 1 - fractionOfWindow.y) * Vec2(surface);
    const Rect area = screenArea();
    // Not clamped: a point in the borders comes out below 0 or beyond the screen's size.
    return (pixel - area.min()) / area.size() * Screen::size();
}

Vec2 Window::MouseToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Window units can differ from drawable pixels on high-density displays, so only the fraction
    // is passed on. The half aims at the middle of a unit: x = 0 in a window 800 wide gives 0.5 /
    // 800.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

}  // namespace ombrix::gfx
