#include "drive/monkey.h"

#include "drive/script.h"
#include "engine/network/net_packet_pool.h"
#include "host/render/screen.h"
#include "host/system/environment.h"
#include "host/system/platform_sdk.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"

namespace ombrix::drive {
namespace {

void CollectControls(Node& node, std::vector<Ref<Node>>& controls) {
    if (!node.active()) return;
    if (ui::IsControl(node)) controls.emplace_back(node);
    for (Node* child : node.childList()) CollectControls(*child, controls);
}

bool IsRegistered(u8 main, u8 sub) {
    const NetHandler* handler = nullptr;
    return OmbrixNetPacketPool::BuildNetMessage(main, sub, handler) != nullptr;
}

}  // namespace

Monkey::Monkey(Host& host, sandbox::GameServer& server, u32 seed) : _host(host), _server(server), _random(seed) {}

void Monkey::Act() {
    // Out of 1,000. What ends a visit is rare, so that the monkey gets deep into the panels in between.
    static constexpr std::pair<u32, void (Monkey::*)()> kOdds[] = {
        {760, &Monkey::TapControl}, {70, &Monkey::TapAnywhere},
        {50, &Monkey::Drag},        {40, &Monkey::Type},
        {30, &Monkey::Wait},        {40, &Monkey::PushGarbledFrame},
        {3, &Monkey::DropLink},     {3, &Monkey::SleepTillTomorrow},
        {3, &Monkey::SwitchUser},   {1, &Monkey::Kick},
    };
    u32 draw = Below(1000);
    for (const auto& [odds, action] : kOdds) {
        if (draw < odds) {
            (this->*action)();
            break;
        }
        draw -= odds;
    }
    _host.Step();
    for (const Ref<ui::Root>& window : ui::Root::Windows()) _windowsSeen.insert(window->node().name());
}

void Monkey::TapControl() {
    std::vector<Ref<Node>> controls;
    for (const Ref<ui::Root>& window : ui::Root::Windows()) CollectControls(window->node(), controls);

    // Of two controls within reach, the less tapped one: pure chance would close most panels before trying them.
    std::vector<std::pair<std::string, Vec2>> choices;
    while (!controls.empty() && choices.size() < 2) {
        std::swap(controls[Below(controls.size())], controls.back());
        if (const auto point = ui::TouchPoint(*controls.back())) choices.emplace_back(controls.back()->path(), *point);
        controls.pop_back();
    }
    if (choices.empty()) return Wait();

    const auto [path, point] =
        std::ranges::min(choices, {}, [this](const auto& choice) { return _tapsByControl[choice.first]; });
    ++_tapsByControl[path];
    _lastAction = "tap " + path;
    _host.Tap(point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    _lastAction = fmt::format("tap at {}, {}", point.x, point.y);
    _host.Tap(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _lastAction = fmt::format("drag from {}, {} to {}, {}", from.x, from.y, to.x, to.y);
    _host.Drag(from, to);
}

void Monkey::Type() {
    static constexpr std::string_view kTexts[] = {
        "0", "7", "-1", "99999999999999999999", "Mei", " ", "玉兔", "😀", "[ff0000]{0}[-", "#e001#e999", "\xFF\xC3",
    };
    const std::string_view text = kTexts[Below(std::size(kTexts))];
    _lastAction = fmt::format("type \"{}\"", text);
    if (Below(2) == 0) _host.Press(Key::Backspace);
    _host.Type(text);
    if (Below(2) == 0) _host.Press(Key::Enter);
}

void Monkey::Wait() {
    constexpr u32 kLongest = 2000;
    _lastAction = "wait";
    _host.StepFor(Below(kLongest));
}

void Monkey::DropLink() {
    _lastAction = "drop";
    _server.Drop();
}

void Monkey::Kick() {
    _lastAction = "kick";
    _server.Kick();
}

void Monkey::SwitchUser() {
    _lastAction = "switch user";
    sys::PlatformSdk::Find()->Call("SwitchAccount");
}

void Monkey::SleepTillTomorrow() {
    _lastAction = "sleep till tomorrow";
    sys::Environment::Advance(std::chrono::milliseconds(std::chrono::days(1)).count());
}

void Monkey::PushGarbledFrame() {
    constexpr u32 kMainProtocols = 10;
    constexpr u32 kLongestBody = 120;
    // Mostly zeros and small numbers make lists that end and ids that exist, and so get further into a handler.
    constexpr u32 kByteRanges[] = {2, 4, 16, 256};

    u8 main = 0;
    u8 sub = 0;
    for (int tries = 0; tries < 1000 && !IsRegistered(main, sub); ++tries) {
        main = Below(kMainProtocols);
        sub = Below(256);
    }
    std::vector<u8> frame{0, 0, main, sub};
    const u32 range = kByteRanges[Below(std::size(kByteRanges))];
    for (u32 left = Below(kLongestBody); left > 0; --left) frame.push_back(Below(range));
    frame[1] = frame.size();

    _lastAction = "push " + ToHex(frame);
    _server.Push(frame);
}

Vec2 Monkey::AnyPoint() {
    const u32 x = Below(Screen::kWidth);
    return {x, Below(Screen::kHeight)};
}

}  // namespace ombrix::drive
