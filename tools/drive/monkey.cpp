/*
 * Plays the game at random, with touches, keys, clock jumps and trouble from the server, to bring
 * faults to light. Act draws one action by its odds, while OpenNextOfAll works through the
 * registered panels in shuffled order; the driver calls them in turn and reads the last action for
 * its log. Both run at least a frame per move and then note the open panels, from which Report and
 * NeverOpened are made. An action that cannot be done falls back on TapControl, and that on Stall,
 * which reports a hang in the end.
 */
#include "drive/monkey.h"

#include "drive/script.h"
#include "engine/network/net_packet_pool.h"
#include "game/net/messages/login_messages.h"
#include "game/net/messages/sync_messages.h"
#include "game/view/ui/ui_manager.h"
#include "game/view/ui/ui_panel.h"
#include "host/application.h"
#include "host/base/log.h"
#include "host/render/screen.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/platform_sdk.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "host/ui/ui_system.h"

namespace ombrix::drive {
namespace {

// An inactive node ends the walk, so nothing beneath it is collected, even if it is active itself.
void CollectControls(Node& node, std::vector<Ref<Node>>& controls) {
    if (!node.active()) return;
    if (ui::IsControl(node)) controls.emplace_back(node);
    for (Node* child : node.childList()) CollectControls(*child, controls);
}

// Takes in covered and scrolled-out controls as well; whether a touch reaches them is left to the
// callers.
std::vector<Ref<Node>> ShownControls() {
    std::vector<Ref<Node>> controls;
    for (const Ref<ui::Root>& window : ui::Root::Windows()) CollectControls(window->node(), controls);
    return controls;
}

const std::string& WindowName(const Node& node) {
    // Climbs to the topmost node. The name is returned by reference and lives only as long as that
    // node.
    return node.parent() ? WindowName(*node.parent()) : node.name();
}

/// Where a touch reaches the control, if anywhere.
std::optional<Vec2> PointOf(const Node& control) {
    const Rect visible = ui::VisibleRect(control);
    if (visible.empty()) return std::nullopt;
    // Most controls lie under another window, which one probe tells.
    const Ref<Node> taker = ui::HitTest(visible.center());
    // A centre that nothing takes does not rule the control out: TouchPoint then decides.
    if (taker && WindowName(*taker) != WindowName(control)) return std::nullopt;
    return ui::TouchPoint(control);
}

/// Any registered message but those that set the clock. Game time never runs back, so one date far ahead would stop
/// every timer for good, and the rest of the run would try nothing.
bool MayGarble(u8 main, u8 sub) {
    const u16 key = OmbrixNetHeader::BuildKey(main, sub);
    if (key == S2CPlayerLoginMsg::kKey || key == S2CSyncServerTimeMsg::kKey) return false;
    const NetHandler* handler = nullptr;
    // The message is built only to learn whether the pair is registered, and is dropped again.
    return OmbrixNetPacketPool::BuildNetMessage(main, sub, handler) != nullptr;
}

/// Those that only the course of the game opens and closes.
bool IsSpared(PanelEnum panel) {
    static constexpr PanelEnum kSpared[] = {
        PanelEnum::LoginPanel,        PanelEnum::SelectServerPanel,  PanelEnum::CreateRolePanel,
        PanelEnum::LoadingPanel,      PanelEnum::NetDisconnectPanel, PanelEnum::BattlePanel,
        PanelEnum::BattleResultPanel,
    };
    return std::ranges::count(kSpared, panel) != 0;
}

}  // namespace

std::string PanelNames(const std::vector<PanelEnum>& panels) {
    std::vector<std::string> names;
    for (const PanelEnum panel : panels) names.emplace_back(EnumName(panel));
    return fmt::format("{}", fmt::join(names, " "));
}

const std::vector<PanelEnum>& RegisteredPanels() {
    // Collected on the first call and kept for good, so that call has to come after the panels are
    // registered.
    static const std::vector<PanelEnum> panels = [] {
        std::vector<PanelEnum> all;
        for (auto number = ToNumber(PanelEnum::None); number < ToNumber(PanelEnum::Max); ++number) {
            const auto panel = static_cast<PanelEnum>(number);
            if (PanelClasses::Find(panel)) all.push_back(panel);
        }
        return all;
    }();
    return panels;
}

std::vector<PanelEnum> JumpTargets() {
    std::vector<PanelEnum> panels;
    std::ranges::copy_if(RegisteredPanels(), std::back_inserter(panels),
                         [](PanelEnum panel) { return !IsSpared(panel); });
    return panels;
}

Monkey::Monkey(Host& host, sandbox::GameServer& server, u32 seed, PanelArguments arguments)
    : _host(host), _server(server), _random(seed), _arguments(std::move(arguments)) {}

void Monkey::Act() {
    // Out of 1,000. What ends a visit is rare, so that the monkey gets deep into the panels in between.
    static constexpr std::pair<u32, void (Monkey::*)()> kOdds[] = {
        {800, &Monkey::TapControl}, {40, &Monkey::TapAnywhere},
        {15, &Monkey::Drag},        {25, &Monkey::ScrollToControl},
        {30, &Monkey::Type},        {24, &Monkey::Wait},
        {20, &Monkey::JumpToPanel}, {40, &Monkey::PushGarbledFrame},
        {2, &Monkey::DropLink},     {2, &Monkey::SleepTillTomorrow},
        {1, &Monkey::SwitchUser},   {1, &Monkey::Kick},
    };
    const auto frame = Scene::Inst().frameCount();
    // The odds must add up to 1,000, or high draws would do nothing. A draw of 845 passes
    // TapControl (45 left) and TapAnywhere (5 left) and lands on Drag, as 5 is below 15.
    u32 draw = Below(1000);
    for (const auto& [odds, action] : kOdds) {
        if (draw < odds) {
            (this->*action)();
            break;
        }
        draw -= odds;
    }
    // An action that ran no frame itself gets one here, so that its effects show before the log
    // puts them down to the next action.
    if (Scene::Inst().frameCount() == frame) _host.Step();
    // Enters each window with no taps and leaves existing counts alone, so the report also names
    // windows that were never tapped.
    for (const Ref<ui::Root>& window : ui::Root::Windows()) _tapsByWindow.try_emplace(window->node().name());
    NoteOpenPanels();
}

// Makes one move of the tour: either a panel is dealt with or, away from the main screen, one tap
// is spent on getting back. Both return true; false means that the tour is used up.
bool Monkey::OpenNextOfAll() {
    // A flag of its own, since an empty tour may also be a finished one, which must not be drawn
    // again.
    if (!_tourDrawn) {
        _tour = RegisteredPanels();
        std::ranges::shuffle(_tour, _random);
        _tourDrawn = true;
    }
    if (_tour.empty()) return false;
    // The panels are opened from the game, never over the sign-in that a kick or a user switch left.
    if (!HasPanelOpened(PanelEnum::MainPanel)) {
        constexpr int kMostTapsBackIn = 1000;
        // Counts the calls in a row that find the main panel closed; a single one that finds it
        // open sets it back to 0.
        if (++_tapsOutOfGame > kMostTapsBackIn) console::Fault("the game does not get back from the sign-in");
        const auto frame = Scene::Inst().frameCount();
        TapControl();
        if (Scene::Inst().frameCount() == frame) _host.Step();
        NoteOpenPanels();
        return true;
    }
    _tapsOutOfGame = 0;
    const PanelEnum panel = _tour.back();
    // Taken off before it is opened, so each panel gets one turn, however it goes.
    _tour.pop_back();

    if (!IsSpared(panel)) {
        OpenByValue(panel, ArgumentsOf(panel));
    } else if (_opened.contains(panel)) {
        // A spared panel that play has already brought up needs no forced opening.
        _lastAction = fmt::format("leave {}, which has been on show", EnumName(panel));
    } else {
        OpenByValue(panel, ArgumentsOf(panel));
        // Lets the panel live for a frame, then closes it, since it would otherwise stand in the
        // way of the play that follows.
        _host.Step();
        _lastAction += " and close it";
        ClosePanel(panel);
    }
    _host.Step();
    NoteOpenPanels();
    return true;
}

Args Monkey::ArgumentsOf(PanelEnum panel) const {
    return _arguments ? _arguments(panel) : Args{};
}

void Monkey::OpenByValue(PanelEnum panel, Args args) {
    // Written before the panel opens, so that a fault during the opening is put down to it, and
    // before `args` is moved from, since its size is read here.
    _lastAction = fmt::format("open {} with {} arguments", EnumName(panel), args.size());
    OpenPanel(panel, std::move(args));
    // Noted at once, before a frame can close the panel again.
    NoteOpenPanels();
}

void Monkey::NoteOpenPanels() {
    for (const PanelEnum panel : RegisteredPanels()) {
        if (HasPanelOpened(panel)) _opened.insert(panel);
    }
}

std::vector<PanelEnum> Monkey::NeverOpened() const {
    std::vector<PanelEnum> panels;
    std::ranges::copy_if(RegisteredPanels(), std::back_inserter(panels),
                         [this](PanelEnum panel) { return !_opened.contains(panel); });
    return panels;
}

void Monkey::TapControl() {
    constexpr size_t kChoices = 4;
    constexpr int kBoredomOfADeadEnd = 4;

    // Of a few controls within reach, the least boring: pure chance would close most panels before trying them, and
    // spend half of its taps on the main screen.
    std::vector<Ref<Node>> controls = ShownControls();
    std::vector<std::pair<std::string, Vec2>> choices;
    // The drawn control is swapped to the back and popped, so none is probed twice. Drawing ends
    // at four that can be reached, which spares the hit tests for the rest.
    while (!controls.empty() && choices.size() < kChoices) {
        std::swap(controls[Below(controls.size())], controls.back());
        // Path and point are kept as values, because the tap may destroy the control.
        if (const auto point = PointOf(*controls.back())) choices.emplace_back(controls.back()->path(), *point);
        controls.pop_back();
    }
    if (choices.empty()) return Stall();
    _stalls = 0;

    // A path not met before gets a boredom of 0 and so goes first. Ties go to the one drawn
    // earliest.
    const auto [path, point] = std::ranges::min(choices, {}, [this](const auto& one) { return _boredom[one.first]; });
    const size_t windowsBefore = ui::Root::Windows().size();
    _lastAction = "tap " + path;
    _host.Tap(point);
    // A tap that adds a window costs 1, any other 4. After one tap each, a control that opens
    // windows stands at 1 and a dead end at 4, so the first wins the next three times they meet.
    _boredom[path] += ui::Root::Windows().size() > windowsBefore ? 1 : kBoredomOfADeadEnd;
    // The first step of a path is the window's name, the same key that Act enters.
    ++_tapsByWindow[path.substr(0, path.find('/'))];
}

void Monkey::Stall() {
    constexpr int kMostStalls = 90;  // of a second each, on average
    // Only stalls in a row count, since TapControl sets them back once something can be tapped.
    // The 91st is the first to raise the fault.
    if (++_stalls <= kMostStalls) return Wait();
    // Whatever lies at the middle of the screen is named as the likely cover.
    const Ref<Node> cover = ui::HitTest(Screen::size() / 2.0f);
    console::Fault(fmt::format("the game hangs: nothing can be tapped behind {}", cover ? cover->path() : "no window"));
}

void Monkey::ScrollToControl() {
    std::vector<Ref<Node>> controls = ShownControls();
    // Keeps only the controls that are out of view. If there are none, the turn goes to a tap
    // instead.
    std::erase_if(controls, [](const Ref<Node>& control) { return !ui::VisibleRect(*control).empty(); });
    if (controls.empty()) return TapControl();

    const Ref<Node> control = controls[Below(controls.size())];
    _lastAction = "scroll to " + control->path();
    // Only brings the control into view; tapping it is left to a later draw.
    ui::ScrollIntoView(*control);
}

void Monkey::JumpToPanel() {
    constexpr u32 kTabs = 5;
    if (!HasPanelOpened(PanelEnum::MainPanel)) return TapControl();

    // The shuffled list is used up before it is drawn anew, so every target gets its turn before
    // one comes round again.
    if (_jumps.empty()) {
        _jumps = JumpTargets();
        std::ranges::shuffle(_jumps, _random);
    }
    const PanelEnum panel = _jumps.back();
    _jumps.pop_back();
    // A link passes a tab at most, so a panel that shows a record or a text is opened with it, as its openers do.
    Args args = ArgumentsOf(panel);
    // One argument that is not a number settles it. With numbers only, or no arguments at all, the
    // coin decides between opening and jumping.
    const bool showsValue = std::ranges::any_of(args, [](const Value& value) { return !value.isNumber(); });
    if (showsValue || Below(2) == 0) return OpenByValue(panel, std::move(args));

    // The tab runs from 0 to 4, whether or not the panel has that many.
    const PanelData target{.panel = panel, .tabIndex = static_cast<i32>(Below(kTabs))};
    _lastAction = fmt::format("jump to {}, tab {}", EnumName(target.panel), target.tabIndex);
    UIManager::Inst().SkipPanel(target);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    _lastAction = fmt::format("tap at {}, {}", point.x, point.y);
    _host.Tap(point);
}

void Monkey::Drag() {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and a seed would not replay the same drag everywhere.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _lastAction = fmt::format("drag from {}, {} to {}, {}", from.x, from.y, to.x, to.y);
    _host.Drag(from, to);
}

void Monkey::Type() {
    static constexpr std::string_view kTexts[] = {
        "0", "7", "-1", "99999999999999999999", "Mei", " ", "玉兔", "😀", "[ff0000]{0}[-", "#e001#e999", "\xFF\xC3",
    };
    // Among the texts are a number too large for 64 bits, markup, and bytes that are not valid
    // UTF-8.
    const std::string_view text = kTexts[Below(std::size(kTexts))];
    _lastAction = fmt::format("type \"{}\"", text);
    // No field is tapped first: the keys go to whatever has the focus, if anything. Backspace and
    // Enter are drawn apart, so all four combinations occur.
    if (Below(2) == 0) _host.Press(Key::Backspace);
    _host.Type(text);
    if (Below(2) == 0) _host.Press(Key::Enter);
}

void Monkey::Wait() {
    constexpr u32 kLongest = 2000;
    constexpr int kStutteringFrameRate = 4;
    _lastAction = "wait";

    // Long frames try the catching up, and let the time pass at a fraction of the cost.
    const int frameRate = Application::targetFrameRate();
    // At 4 frames a second a wait of 1,000 ms takes about four frames. The former rate is put back
    // afterwards, so that the other actions run at the usual pace.
    Application::SetTargetFrameRate(kStutteringFrameRate);
    // From 0 to 1,999 ms, which is where Stall gets its second on average.
    _host.StepFor(Below(kLongest));
    Application::SetTargetFrameRate(frameRate);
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
    // The clock moves by 86,400,000 ms in one go, without playing the frames in between.
    sys::Environment::Advance(std::chrono::milliseconds(std::chrono::days(1)).count());
}

void Monkey::PushGarbledFrame() {
    constexpr u32 kMainProtocols = 10;
    constexpr u32 kLongestBody = 120;
    // Mostly zeros and small numbers make lists that end and ids that exist, and so get further into a handler.
    constexpr u32 kByteRanges[] = {2, 4, 16, 256};

    u8 main = 0;
    u8 sub = 0;
    // Draws until the pair names a message that may be garbled. The bound on the tries keeps the
    // search from running on for ever.
    for (int tries = 0; tries < 1000 && !MayGarble(main, sub); ++tries) {
        main = Below(kMainProtocols);
        sub = Below(256);
    }
    std::vector<u8> frame{0, 0, main, sub};
    // One range serves the whole body: with 2 it holds only zeros and ones, with 256 any byte.
    const u32 range = kByteRanges[Below(std::size(kByteRanges))];
    for (u32 left = Below(kLongestBody); left > 0; --left) frame.push_back(Below(range));
    // The length counts the four bytes of the header too: a body of 20 gives 24. The longest frame
    // is 119 + 4 = 123, so one byte holds it and frame[0] stays 0; a kLongestBody above 252 would
    // break that.
    frame[1] = frame.size();

    // The log gets the frame byte for byte, so a fault can be traced to its exact content.
    _lastAction = "push " + ToHex(frame);
    _server.Push(frame);
}

std::string Monkey::Report() const {
    std::string report = fmt::format("the monkey saw {} windows; its taps:", _tapsByWindow.size());
    for (const auto& [window, taps] : _tapsByWindow) report += fmt::format(" {}={}", window, taps);
    report += fmt::format("\nit opened {} of {} panels: {}", _opened.size(), RegisteredPanels().size(),
                          PanelNames({_opened.begin(), _opened.end()}));
    if (const std::vector<PanelEnum> never = NeverOpened(); !never.empty()) {
        report += fmt::format("\nnever on show: {}", PanelNames(never));
    }
    return report;
}

Vec2 Monkey::AnyPoint() {
    // Points run from 0 up to one less than the screen's width and height, so they lie on the
    // screen.
    const u32 x = Below(Screen::kWidth);
    return {x, Below(Screen::kHeight)};
}

}  // namespace ombrix::drive
