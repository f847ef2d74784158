/*
 * Paces the frames and ties the scene to input, physics, layout, drawing and the window. The
 * constructor registers a function for each of four scene phases, and Step waits for the frame's
 * time, calls the hook and lets the scene run them. Scripted play posts events to the input queue
 * and steps until it is empty. Screenshots settle, lay out, compose and paint on demand, outside
 * the frame loop.
 */
#include "host/host.h"

#include <fmt/format.h>

#include <thread>

#include "host/application.h"
#include "host/audio/audio_device.h"
#include "host/base/log.h"
#include "host/physics/physics.h"
#include "host/render/image_effect.h"
#include "host/render/screen.h"
#include "host/render/window.h"
#include "host/scene/guarded.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "host/ui/ui_system.h"

namespace ombrix {
namespace {

using sys::Environment;

constexpr double kMillisecondsPerSecond = 1000;

/// The UI's world is two units high, with the origin in the middle of the screen.
Ref<Node> WidgetAt(Vec2 worldPoint) {
    // World y from -1 to 1 maps to 0 to kHeight. Both axes are scaled by half the height, so x
    // reaches beyond 1 on a wide screen.
    return ui::HitTest(worldPoint * (Screen::kHeight / 2.0f) + Screen::size() / 2.0f);
}

}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)) {
    Application::Reset();
    Input::Reset();
    if (_options.display == DisplayMode::Window) OpenGraphics();
    if (_options.audio) _audio = AudioDevice::Open();
    gfx::SetSupportsImageEffects(_options.display != DisplayMode::None);
    Physics::SetWidgetPicker(WidgetAt);

    Scene& scene = Scene::Inst();
    scene.AddSystem(Phase::Input, std::bind_front(&Host::ReadInput, this), this);
    scene.AddSystem(Phase::FixedStep, Physics::Step, this);
    scene.AddSystem(Phase::Layout, ui::Layout, this);
    scene.AddSystem(Phase::Draw, std::bind_front(&Host::Draw, this), this);

    // Both clocks start at the present, so the first frame's delta counts from here and not from
    // an uptime of 0.
    _lastFrameAt = Environment::uptimeMilliseconds();
    _nextFrameAt = static_cast<double>(_lastFrameAt);
}

Host::~Host() {
    // This runs in the destructor's body because the window, device and audio members are still
    // alive here; they are destroyed after it.
    Scene::Inst().Quit();
    Physics::SetWidgetPicker(nullptr);
    gfx::SetSupportsImageEffects(false);
}

void Host::Run() {
    while (!Application::quitRequested()) Step();
}

void Host::Step() {
    // The wait comes first, so that the hook and the time read below both see the time of the
    // frame about to run.
    WaitForNextFrame();
    if (_beforeFrame) Guarded("the start of a frame", _beforeFrame);

    const i64 now = Environment::uptimeMilliseconds();
    // The delta is the time that really passed, not the target interval: frames at 1000 and 1040
    // ms give 0.04 s. The exchange stores the new time for the next call.
    Scene::Inst().RunFrame(static_cast<double>(now - std::exchange(_lastFrameAt, now)) / kMillisecondsPerSecond);
}

void Host::StepFor(i64 milliseconds) {
    StepUntil([] { return false; }, milliseconds);
}

bool Host::StepUntil(const std::function<bool()>& condition, i64 limitMilliseconds) {
    const i64 start = Environment::uptimeMilliseconds();
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // met by the last step still counts when the time is up.
    while (!condition()) {
        if (Environment::uptimeMilliseconds() - start >= limitMilliseconds) return false;
        Step();
    }
    return true;
}

void Host::Tap(Vec2 position) {
    Input::PostPointerDown(position);
    Input::PostPointerUp(position);
    StepThroughInput();
}

void Host::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    constexpr i64 kRestMilliseconds = 300;

    Input::PostPointerDown(from);
    for (int move = 1; move <= kMoves; ++move) {
        Input::PostPointerMove(glm::mix(from, to, static_cast<float>(move) / kMoves));
        // Stepping after each post gives every move a frame of its own. Moves queued together
        // could be merged into a single frame's movement.
        StepThroughInput();
    }
    StepFor(kRestMilliseconds);
    Input::PostPointerUp(to);
    StepThroughInput();
}

void Host::Type(std::string_view text) {
    Input::PostText(text);
    StepThroughInput();
}

void Host::Press(Key key) {
    Input::PostKey(key);
    StepThroughInput();
}

gfx::TexturePtr Host::Screenshot() {
    return ReadPicture(0);
}

gfx::TexturePtr Host::SceneScreenshot() {
    return ReadPicture(MaskOf(kUiLayer));
}

gfx::TexturePtr Host::ReadPicture(LayerMask without) {
    if (_options.display == DisplayMode::None) return nullptr;
    // In Offscreen mode the first picture opens the graphics, and later ones reuse them.
    if (!_device) OpenGraphics();

    Scene::Inst().Settle();
    ui::Layout();
    // A change noticed here is remembered in _windowIsStale, so the next Draw still repaints the
    // window even if its own Compose finds nothing new.
    Compose();
    Paint(without);
    return _device->ReadScreen();
}

bool Host::SaveScreenshot(const std::filesystem::path& file) {
    try {
        const gfx::TexturePtr picture = Screenshot();
        if (picture) sys::WriteFile(file, picture->EncodePng());
        return picture != nullptr;
    } catch (const std::runtime_error& error) {
        console::Error(fmt::format("No screenshot was saved: {}", error.what()));
        return false;
    }
}

void Host::OpenGraphics() {
    // The device is declared after the window and so is destroyed before it; keep that order in
    // the class.
    _window = std::make_unique<gfx::Window>(_options.title, _options.display == DisplayMode::Offscreen);
    _device = std::make_unique<gfx::Device>();
}

void Host::WaitForNextFrame() {
    // A late frame is not made up for by hurrying the ones after it.
    const i64 now = Environment::uptimeMilliseconds();
    const double interval = kMillisecondsPerSecond / Application::targetFrameRate();
    // The due time stays fractional, so rounding does not add up: at 30 frames a second, 1000
    // leads to 1033.33 and 1066.67, waited for as 1033 and 1067. If the clock already shows 1100,
    // the frame is due at once and later ones count from 1100. The maximum also keeps the wait
    // from going negative.
    _nextFrameAt = std::max(_nextFrameAt + interval, static_cast<double>(now));

    const i64 wait = std::llround(_nextFrameAt) - now;
    if (Environment::isTimeVirtual()) {
        Environment::Advance(wait);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

// One step may not be enough, since Input holds back events that would hide a touch phase.
void Host::StepThroughInput() {
    while (Input::hasPending()) Step();
}

void Host::ReadInput() {
    // Window events are pumped before BeginFrame so that they can belong to this frame, and the UI
    // reads them only after that.
    if (_options.display == DisplayMode::Window) _windowIsStale |= _window->PumpEvents();
    Input::BeginFrame();
    ui::ProcessInput();
}

void Host::Compose() {
    _frame.Clear();
    ui::Submit(_frame);
    _windowIsStale |= _compositor.Compose(_frame);
}

void Host::Draw() {
    // Composing happens in every display mode, which keeps drawStats current even when nothing is
    // painted.
    Compose();
    if (_options.display != DisplayMode::Window || !std::exchange(_windowIsStale, false)) return;

    Paint();
    _window->Present();
}

// Needs an open window and device. Draw gets here only in Window mode, where the constructor
// opened them, and ReadPicture opens them itself.
void Host::Paint(LayerMask without) {
    _device->SetScreenArea(_window->screenArea());
    _compositor.Paint(*_device, without);
}

}  // namespace ombrix
