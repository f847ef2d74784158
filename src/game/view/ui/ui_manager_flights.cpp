/*
 * Sends items flying across the UI and rolls the digits of a number, mostly by setting up tweens
 * that then run without further calls. Timers toss coins into a group on the ceiling panel, where
 * each one hops, waits and then flies to the money icon. Coins and other flying items share one
 * helper that passes the item to `ClearItem` when its flight finishes, so a caller gives the item
 * away. The digit display instead keeps the strips already in its grid and rolls them on from
 * their current heights.
 */
#include "game/view/ui/ui_manager.h"

#include "engine/core/random.h"
#include "game/data/game_res_manager.h"
#include "game/view/ui/red_packets_fly_component.h"
#include "game/view/ui/rows.h"
#include "host/ui/widgets.h"

namespace ombrix {
namespace {

constexpr u32 kCoinsPerShower = 15;
// Tested once before a shower: with 39 children in the group another 15 coins may follow, with 40
// none.
constexpr int kMostCoinsInFlight = 39;
constexpr u32 kCoinIntervalMilliseconds = 50;
constexpr u32 kCoinHoverMilliseconds = 150;
constexpr float kCoinFlightSeconds = 0.8f;
constexpr i32 kCoinSpreadX = 150;
constexpr i32 kCoinSpreadY = 80;
const Vec3 kCoinHop{20, 20, 0};

constexpr float kItemScaleSeconds = 1;
constexpr float kItemFlightSeconds = 0.6f;
constexpr float kFunctionIconEndScale = 0.3f;

/// A digit strip shows 0 when it hangs this many lines below its place.
constexpr int kDigitStripOffset = 5;

void FlyAndVanish(Ref<Node> item, Vec3 target, float seconds, ui::Curve curve = ui::Curve::EaseInOut()) {
    const Ref<ui::TweenPosition> flight = ui::TweenPosition::Begin(item, seconds, target);
    flight->SetCurve(std::move(curve));
    flight->SetFinishCallback(item, [item] { UIManager::ClearItem(item); });
}

void TossCoin(Ref<Node> group, Vec3 target) {
    // Coins come from the welfare hall's money tree, and vanish with the hall.
    const Ref<Node> coin =
        GameResManager::Inst().LoadUIComponent("FlyMoneyItem", UIPrefabType::Item, PanelEnum::WelfareHallPanel);
    if (!coin) return;
    // Drawn in a statement of its own because C++ leaves the order of calls within one argument
    // list open; y is thus drawn before x.
    const i32 y = OmbrixRandom::Range(-kCoinSpreadY, kCoinSpreadY);
    const Vec3 start(OmbrixRandom::Range(-kCoinSpreadX, kCoinSpreadX), y, 0);
    coin->SetParent(group);
    coin->SetLocalScale(0);
    coin->SetLocalPosition(start);
    // This tween comes with the template and is used unchecked, so the template must carry one. A
    // start of (-150, 80) hops to (-130, 100).
    const Ref<ui::TweenPosition> hop = coin->Get<ui::TweenPosition>();
    hop->SetFrom(start);
    hop->SetTo(start + kCoinHop);

    const auto fly = [coin, target] { FlyAndVanish(coin, target, kCoinFlightSeconds); };
    TimerManager::Inst().AddListener({Owner(coin), fly}, kCoinHoverMilliseconds, 1);
}

}  // namespace

void UIManager::FlyMoney() {
    if (!HasPanelOpened(PanelEnum::CeilingLayerPanel)) OpenPanel(PanelEnum::CeilingLayerPanel);
    const Ref<Node> group = ui::View(GetPanelObject(PanelEnum::CeilingLayerPanel)).Find("Panel/FlyGroup");
    if (!group || group->childCount() > kMostCoinsInFlight) return;

    // The result is in the main panel's local space but serves as a target below `FlyGroup`, so
    // the two spaces must line up. A missing icon gives zero.
    const Vec3 purse = GetIconLocalPos(PanelEnum::MainPanel, "Panel/PlayerGroup/Money/MoneyIcon");
    const auto toss = [group, purse] { TossCoin(group, purse); };
    for (u32 coin = 0; coin < kCoinsPerShower; ++coin) {
        // The first coin is due at once, the last after 14 * 50 = 700 ms; that one leaves at about
        // 850 ms and lands at about 1650 ms.
        TimerManager::Inst().AddListener({Owner(group), toss}, coin * kCoinIntervalMilliseconds, 1);
    }
}

void UIManager::FlyRedPackage(u32 redID, std::string redName) {
    const Row packet = AddRow(ui::View(GetBroadcastPanel())["Panel/RedPackageGroup"], "RedPacketsFlyItem");
    if (packet) packet->Get<RedPacketsFlyComponent>()->Init(redID, std::move(redName));
}

// With `isScal` the item starts at `scale` and reaches 1 just as its one-second flight ends.
// Otherwise it heads for `scale`, and the 0.6-second flight ends before the scaling does.
void UIManager::FlyItem(Ref<Node> item, Vec3 srcPos, Vec3 targetPos, float scale, bool isScal) {
    if (!item) return;
    item->SetPosition(srcPos);
    item->SetActive(true);
    if (isScal) {
        item->SetLocalScale(scale);
        ui::TweenScale::Begin(item, kItemScaleSeconds, Vec3(1))->SetCurve(ui::Curve::EaseInOut());
    } else if (scale != 1) {
        ui::TweenScale::Begin(item, kItemScaleSeconds, Vec3(scale));
    }
    FlyAndVanish(item, targetPos, isScal ? kItemScaleSeconds : kItemFlightSeconds);
}

// `flyTime` only shapes the end of the easing curve; the flight takes `kItemFlightSeconds`
// whatever its value.
void UIManager::FunctionOpenFlyItem(Ref<Node> item, Vec3 startPos, Vec3 targetPos, u32 flyTime) {
    if (!item) return;
    item->SetPosition(startPos);
    item->SetActive(true);
    ui::TweenScale::Begin(item, kItemScaleSeconds, Vec3(kFunctionIconEndScale));
    const auto end = static_cast<float>(flyTime);
    FlyAndVanish(item, targetPos, kItemFlightSeconds, ui::Curve::EaseInOut(0, 0, end, end));
}

// Each strip shows one digit by its height, the first strip the leading digit. At font size 30,
// digit 7 rests at (7 - 5) * 30 = 60 and digit 0 at -150.
void UIManager::DynamicFightPower(Ref<ui::Grid> grid, u32 power, PanelEnum panel, std::string_view componentName,
                                  int fontSize, float speed) {
    if (!grid) return;
    Node& strips = grid->node();
    const std::string digits = std::to_string(power);
    const auto heightOf = [fontSize](int digit) { return static_cast<float>((digit - kDigitStripOffset) * fontSize); };

    // Read before strips come, go or are laid out anew. The resize drops the heights of surplus
    // strips and lets new ones start at 0.
    std::vector<float> startHeights;
    for (const Ref<Node>& strip : strips.children()) startHeights.push_back(strip->localPosition().y);
    startHeights.resize(digits.size(), heightOf(0));

    while (strips.childCount() < Count(digits)) {
        const Ref<Node> strip = GameResManager::Inst().LoadUIComponent(componentName, UIPrefabType::Item, panel);
        if (!strip) return;
        grid->AddChild(strip);
    }
    while (strips.childCount() > Count(digits)) {
        // The loop counts the children again after each removal, so the strip must leave the grid
        // at once.
        GameResManager::Inst().DestroyObject(strips.Child(Count(digits)), /*imm=*/true);
    }
    grid->Reposition();  // the tweens keep each strip's x

    ForEachRow(grid, [&](Row strip, int index) {
        const float x = strip->localPosition().x;
        strip->Get<ui::Label>()->SetFontSize(fontSize);
        const Vec3 end(x, heightOf(digits[index] - '0'), 0);
        strip->GetOrAdd<ui::TweenPosition>()->Play({x, startHeights[index], 0}, end, speed);
    });
}

}  // namespace ombrix
