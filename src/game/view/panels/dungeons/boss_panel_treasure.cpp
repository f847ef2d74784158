// The treasure hunt of the immortal mountain: its bosses, and the one box the player may hold, which unlocks in time
// or opens sooner for a price.

#include <memory>

#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/view/panels/dungeons/boss_panel.h"
#include "game/view/panels/dungeons/boss_rules.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using boss::Misc;

constexpr TextId kOpenLabels{535};  // locked; ready
constexpr TextId kUnlocksIn{536};
constexpr TextId kBuyQuestion{539};
constexpr TextId kReplaceQuestion{540};

constexpr u32 kTickMs = 1000;

}  // namespace

// The page is loaded on the first showing only, and both button handlers are bound along with it,
// so later calls just refresh the list and the box. Loading has to come first, since it also sets
// the view that the boss list is built in.
void BossPanel::ShowXianShanPage() {
    if (!_xianShanBossPanel) {
        _xianShanBossPanel = LoadPage(panel()["XianShanXunBaoGroup"], "XianShanPanelComponent");
        _xianShanBossView = _xianShanBossPanel["ScrollView"];
        _xianShanBossPanel.OnClick("UnLockBtn", this, [this] { OnOpenBox(); })
            .OnClick("BuyBoxBtn", this, [this] { OnBuyBox(); });
    }
    ShowXianShanBossList();
    ShowBoxArea();
}

void BossPanel::ShowXianShanBossList() {
    ShowSharedBossList(SceneRuleType::XianShanXunBao, _xianShanBossView, false);
}

// Redraws everything about the held box from two stored numbers: its kind, where 0 means that no
// box is held, and its unlock time. Does nothing until the page has been loaded.
void BossPanel::ShowBoxArea() {
    if (!_xianShanBossPanel) return;
    const ui::View page = _xianShanBossPanel;
    const u32 kind = Misc(MiscType::XianShanBox);
    page.Show("BoxName", kind != 0)
        .Show("BoxShape", kind != 0)
        .Show("UnLockTime", kind != 0)
        .Show("UnLockBtn/UnGet", kind == 0)
        .Show("UnLockBtn/Prompt", kind != 0);
    if (kind == 0) {
        page.Text("UnLockBtn/Label", TextPart(kOpenLabels, 0));
        // With no box there is nothing to count down to, and a timer left from an earlier box
        // would go on writing its time.
        return CancelTimer(_boxTimerObj);
    }
    boss::ShowBox(page["BoxName"], page["BoxShape"], kind);

    const u32 end = Misc(MiscType::XianShanBoxTime);
    // The end itself counts as unlocked: with an end of 1000 the box is locked at 999 and ready at
    // 1000.
    const bool ready = OmbrixTime::timestamp() >= end;
    page.Text("UnLockBtn/Label", TextPart(kOpenLabels, ready ? 1 : 0))
        .Show("UnLockBtn/Prompt", ready)
        .Show("UnLockTime", !ready);
    // A running timer still carries the end it was started with, so it is dropped before one with
    // the current end starts. The direct call below fills in the time at once instead of a second
    // later.
    CancelTimer(_boxTimerObj);
    if (!ready) {
        TickBoxTime(end);
        _boxTimerObj = Every(kTickMs, &BossPanel::TickBoxTime, end);
    }
}

void BossPanel::TickBoxTime(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    if (now < endTime) {
        _xianShanBossPanel.Text("UnLockTime",
                                TextOf(kUnlocksIn, GameHelper::GetDateStr(now, endTime, DurationStyle::TotalClock)));
        return;
    }
    // Cancelled before the redraw, because ShowBoxArea reads the unlock time afresh and may start
    // a new timer, which a later cancel would stop.
    CancelTimer(_boxTimerObj);
    ShowBoxArea();
}

void BossPanel::OnOpenBox() {
    boss::OpenHeldBox();
}

void BossPanel::OnBuyBox() {
    const DCDynamicEx* prices = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XianShanXunBao, 0);
    const ConfigCapital* price = prices ? prices->secondCapitals.GetCapital(0) : nullptr;
    if (!price) return;
    // The dialog and its confirm callback share this copy, which has to outlive the present call.
    auto cost = std::make_shared<ConfigCapital>();
    price->CloneInto(*cost);
    const bool holdsBox = Misc(MiscType::XianShanBox) != 0;
    // The server's answer names the new box, which opens the dialog that takes it or weighs it against the held one.
    Remind({.type = ReminderType::TwoButton,
            .msg = TextOf(holdsBox ? kReplaceQuestion : kBuyQuestion, cost->count.value),
            .func = cost,
            .confirmCallback = [cost](const Args&) {
                // Player and means are looked up at the moment of confirming, as both may have
                // changed while the dialog stood open.
                const Ref<PlayerUnit> player = MainPlayer();
                if (!player || !player->itemContainer().CheckItem(cost.get(), true)) return;
                player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::XianShanBox, 1);
            }});
}

void BossPanel::OnOpenBoxSelectPanel() {
    OpenPanel(PanelEnum::XianShanBoxSelectPanel);
}

}  // namespace ombrix
