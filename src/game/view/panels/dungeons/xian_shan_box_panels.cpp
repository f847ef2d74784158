/*
 * Shows a newly won box and sends the player's decision about it. The select panel compares the
 * held box with the pending one, both read from the player's numericals, and hands over to the
 * reward panel when no box is held. Taking and giving up go out through one numerical,
 * `XianShanAcquared`, whose value on arrival is the pending box and whose value on sending is the
 * choice. A repeating timer keeps the held box's unlock time current until it runs out or the
 * panel is destroyed.
 */
#include "game/view/panels/dungeons/xian_shan_box_panels.h"

#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/view/panels/dungeons/boss_rules.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using boss::Misc;

constexpr TextId kChoiceQuestions{541};  // give up; replace
constexpr u32 kTickMs = 1000;
constexpr u32 kTake = 0;
constexpr u32 kGiveUp = 1;

void SendChoice(u32 choice) {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::XianShanAcquared, choice);
    }
}

}  // namespace

void XianShanBoxRewardPanel::OnStart(const Args& args) {
    if (!MainPlayer() || args.empty()) return;
    boss::ShowBox(panel()["BoxName"], panel()["BoxShape"], args.Get<u32>(0));
    panel().OnClick("BtnOpen", this, [this] {
        SendChoice(kTake);
        Close();
    });
}

void XianShanBoxSelectPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    panel()
        .OnClick("CurrentBoxItem/OpenBtn", this, [] { boss::OpenHeldBox(); })
        .OnClick("WaiveBtn", this, [this] { OnWaive(); })
        .OnClick("CloseBtn", this, [this] { OnWaive(); })
        .OnClick("ReplaceBtn", this, [this] { OnReplace(); });
    Listen<EventTypes::UpdateNumerical>(&XianShanBoxSelectPanel::UpdateNumerical);
    Draw();
}

void XianShanBoxSelectPanel::Destroy() {
    CancelTimer(_timerObj);
}

void XianShanBoxSelectPanel::Draw() {
    const u32 held = Misc(MiscType::XianShanBox);
    const u32 pending = Misc(MiscType::XianShanAcquared);
    if (held == 0) {
        // Nothing to weigh the new box against: it is simply won, never given up unasked.
        Close();
        if (pending != 0) OpenPanel(PanelEnum::XianShanBoxRewardPanel, {pending});
        return;
    }
    if (pending == 0) {
        SendChoice(kGiveUp);
        return Close();
    }
    const ui::View current = panel()["CurrentBoxItem"];
    boss::ShowBox(current["BoxName"], current["BoxShape"], held);
    const u32 end = Misc(MiscType::XianShanBoxTime);
    // The old timer goes first, so that drawing again leaves a single one running.
    CancelTimer(_timerObj);
    _timerObj = Every(kTickMs, &XianShanBoxSelectPanel::TickUnlock, end);
    // Called after the timer is stored: if the box is already unlocked, this call cancels that
    // timer at once. It also fills the label without waiting a second.
    TickUnlock(end);
    boss::ShowBox(panel()["NewBoxItem/BoxName"], panel()["NewBoxItem/BoxShape"], pending);
}

void XianShanBoxSelectPanel::TickUnlock(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    // The end time itself counts as unlocked: with an end of 100, the box is locked at 99 and open
    // at 100.
    const bool locked = now < endTime;
    panel().Show("CurrentBoxItem/UnLockTime", locked);
    if (locked) {
        panel().Text("CurrentBoxItem/UnLockTime", GameHelper::GetDateStr(now, endTime, DurationStyle::TotalClock));
    } else {
        CancelTimer(_timerObj);
    }
}

void XianShanBoxSelectPanel::OnWaive() {
    // Nothing is sent until the question is confirmed; declining leaves both boxes and the panel
    // as they are.
    Confirm(this, TextPart(kChoiceQuestions, 0), [this] {
        SendChoice(kGiveUp);
        Close();
    });
}

void XianShanBoxSelectPanel::OnReplace() {
    Confirm(this, TextPart(kChoiceQuestions, 1), [this] {
        SendChoice(kTake);
        Close();
    });
}

void XianShanBoxSelectPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // The held box was opened: the new one is won in the dialog that the server's answer opens.
    if (type == NumericalType::MiscNumerical && subType == MiscType::XianShanBox && Misc(MiscType::XianShanBox) == 0) {
        Close();
    }
}

}  // namespace ombrix
