#include <chrono>
#include <iostream>
#include <thread>

#include "host/application.h"
#include "host/render/window.h"

// A 720 x 1280 window with an OpenGL ES 3 context, as the client opens it, in which nothing is drawn: what the
// graphics driver and the display cost by themselves. `window_bench` runs it beside the client. It says "ready" once
// the window has been shown for a second, and ends when it is asked to quit.
int main() {
    using namespace std::chrono_literals;
    constexpr int kFramesPerSecond = 30;

    ombrix::gfx::Window window("Bare window", false);
    for (int frame = 0; !ombrix::Application::quitRequested(); ++frame) {
        window.PumpEvents();
        window.Present();
        if (frame == kFramesPerSecond) std::cout << "ready" << std::endl;
        std::this_thread::sleep_for(1s / kFramesPerSecond);
    }
    return 0;
}
