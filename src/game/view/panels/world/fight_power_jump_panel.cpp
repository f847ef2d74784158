/*
 * Each change of power restarts a short wait while the digits roll to the new figure. When the
 * wait runs out undisturbed, the summed change floats up, then everything fades and the panel
 * closes. A change arriving in between goes through `Init`, which stops the timer and the tweens
 * before the sequence starts over.
 */
#include "game/view/panels/world/fight_power_jump_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr std::string_view kDigits = "ScrollView/Grid";
constexpr int kDigitHeight = 32;
constexpr int kDigitWidth = 20;

constexpr float kRollSeconds = 0.3f;
constexpr u32 kGatherMilliseconds = 500;
constexpr float kFloatSeconds = 0.6f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFloatFromY = 10;
constexpr float kFloatToY = 50;

// Widened before `abs`, since the lowest i32 has no positive counterpart in 32 bits.
u32 Magnitude(i32 power) {
    return static_cast<u32>(std::abs(i64{power}));
}

}  // namespace

void FightPowerJumpPanel::OnStart(const Args& args) {
    if (args.size() < 2) return;
    _fightItem = panel()["Item"];
    _newFightPower = args.Get<i32>(1);
    ShowFightPower(args.Get<i32>(0), _newFightPower);
    Listen<EventTypes::FightPowerJump>(&FightPowerJumpPanel::ShowFightPower);
}

void FightPowerJumpPanel::ShowFightPower(i32 oldPower, i32 newPower) {
    Init();
    // Sums up until shown: 100 to 150, then 150 to 130 within the wait, gives 50 - 20 = +30.
    _allAddCount += i64{newPower} - oldPower;
    _fightItem.Show("AddCount", _allAddCount > 0).Show("SubCount", _allAddCount < 0);
    UIManager::DynamicFightPower(_fightItem.Find<ui::Grid>(kDigits), Magnitude(newPower), panelType(),
                                 "FightPowerJumpFontItem", kDigitHeight, kRollSeconds);
    _timer = After(kGatherMilliseconds, &FightPowerJumpPanel::ShowAddCount);
}

void FightPowerJumpPanel::Init() {
    CancelTimer(_timer);
    for (const ui::View part : {_fightItem, _fightItem[kDigits], _fightItem["AddCount"], _fightItem["SubCount"]}) {
        // Tweens from the last run would go on moving or fading the parts that are reset here.
        if (const auto tween = part->Get<ui::Tween>()) tween->SetEnabled(false);
        part.Alpha("", 1);
    }
    for (const char* label : {"AddCount", "SubCount"}) {
        _fightItem[label].Text("", "")->SetLocalPosition({0, kFloatFromY, 0});
    }
}

void FightPowerJumpPanel::ShowAddCount() {
    // Taking the sum also clears it, so the next change starts a new figure.
    const i64 change = std::exchange(_allAddCount, 0);
    // Changes that cancel out float an empty label, so that the panel still closes.
    const ui::View label = _fightItem[change > 0 ? "AddCount" : "SubCount"].Show("");
    if (change != 0) label.Text("", Format(change > 0 ? "+{0}" : "-{0}", std::abs(change)));

    // Shifts the label by the digits after the first: 12345 has five, so x = 20 * 4 = 80.
    const int x = kDigitWidth * (Count(std::to_string(Magnitude(_newFightPower))) - 1);
    label->SetLocalX(x);
    ui::TweenPosition::Begin(label, kFloatSeconds, {x, kFloatToY, 0})->SetFinishCallback(this, [this] {
        TweenCallback();
    });
}

void FightPowerJumpPanel::TweenCallback() {
    ui::TweenAlpha::Begin(_fightItem[kDigits], kFadeSeconds, 0);
    ui::TweenAlpha::Begin(_fightItem, kFadeSeconds, 0)->SetFinishCallback(this, [this] { Close(); });
}

}  // namespace ombrix
