#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/input/input.h"
#include "host/render/compositor.h"

namespace ombrix {

namespace gfx {
class Window;
}
class AudioDevice;

enum class DisplayMode : u8 {
    Window,
    Offscreen,  ///< No display needed. Graphics start, and pictures are drawn, only when one is asked for.
    None,       ///< No graphics at all: logic, layout, text metrics and draw statistics only.
};

struct HostOptions {
    DisplayMode display = DisplayMode::None;
    /// Opens the sound device, where there is one. Without it sounds still start, last and end, unheard.
    bool audio = false;
    std::string title = "Ombrix";
};

/// Stands in for the phone: drives the scene's frames and connects it to the window, the input and the sound device.
/// One at a time; on destruction it tells the scene that the application quits, and empties it.
class Host : public Tracked {
public:
    /// Throws `std::runtime_error` when a window is wanted and cannot be opened.
    explicit Host(HostOptions options = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Steps until the window is closed or `Application::Quit` is called.
    void Run();
    /// Runs the next frame at the target frame rate: virtual time is advanced to it, real time is waited for.
    void Step();
    /// Steps until at least that much time has passed.
    void StepFor(i64 milliseconds);
    /// Steps until the condition holds; false when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, i64 limitMilliseconds);
    /// Called before every frame, when the clock shows that frame's time.
    void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

    // Play by script, through the same queue as the window's input. Each steps until its input has been handled.
    // Positions are screen pixels from the bottom-left corner.
    void Tap(Vec2 position);
    /// The finger rests before it lifts, so nothing is flung.
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);
    void Press(Key key);

    /// The screen as it is now; null without graphics. Throws `std::runtime_error` when they cannot be started.
    gfx::TexturePtr Screenshot();
    /// The screen as the cameras below the windows draw it, the field or the map with no window over it; null without
    /// graphics.
    gfx::TexturePtr SceneScreenshot();
    /// Writes a PNG; false when there is no picture or it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Of the latest frame.
    const gfx::DrawStats& drawStats() const { return _compositor.stats(); }

private:
    void OpenGraphics();
    void WaitForNextFrame();
    void StepThroughInput();
    void ReadInput();
    void Compose();
    void Draw();
    void Paint(LayerMask without = 0);
    gfx::TexturePtr ReadPicture(LayerMask without);

    HostOptions _options;
    std::unique_ptr<gfx::Window> _window;
    std::unique_ptr<gfx::Device> _device;
    std::unique_ptr<AudioDevice> _audio;
    gfx::Frame _frame;
    gfx::Compositor _compositor;
    std::function<void()> _beforeFrame;
    /// Uptime in milliseconds.
    i64 _lastFrameAt;
    double _nextFrameAt;
    bool _windowIsStale = true;
};

}  // namespace ombrix
