// Opens the widget sampler in a real window, so that a person or a script can use it with the system's own mouse.
//
//     sampler_window [SECONDS]
//
// It prints where its controls lie, as shares of the window from its top-left corner ("at 0.5 0.48 Tabs/Pets"), then
// a line for each change of its status label ("status Bought Pill 1"), and quits after SECONDS (default 60).

#include <cstdlib>
#include <iostream>

#include "host/application.h"
#include "host/host.h"
#include "host/render/camera.h"
#include "host/system/environment.h"
#include "host/ui/geometry.h"
#include "host/ui/inspect.h"
#include "support/host/widget_sampler.h"

using namespace ombrix;

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    Host host({.display = DisplayMode::Window, .title = "Widget sampler"});
    gfx::Camera::CreateForUi();
    const Ref<Node> sampler = OpenWidgetSampler();
    host.Step();

    for (const char* path : {"List/Grid/Pill 1/Buy", "Tabs/Pets", "Button"}) {
        const Vec2 point = ui::TouchPoint(*sampler->Find(path)).value();
        std::cout << "at " << point.x / ui::kScreenWidth << ' ' << 1 - point.y / ui::kScreenHeight << ' ' << path
                  << std::endl;
    }
    std::string status = ui::PlainText(*sampler->Find("Status")).value_or("");
    const i64 endsAt = sys::Environment::uptimeMilliseconds() + static_cast<i64>(seconds * 1000);
    host.SetBeforeFrame([&] {
        const std::string now = ui::PlainText(*sampler->Find("Status")).value_or("");
        if (now != status) std::cout << "status " << (status = now) << std::endl;
        if (sys::Environment::uptimeMilliseconds() >= endsAt) Application::Quit();
    });
    host.Run();
}
