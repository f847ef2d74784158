/*
 * Draws the sign-in page from the player's reward masks and sends claims back. `Init` binds a mask
 * subtype and a row to each button, so one click handler, `OnGetReward`, serves them all. Claiming
 * redraws nothing itself: the change comes back as an `UpdateNumerical` event, which picks the
 * half of the page to draw again. The masks are read afresh at every draw and click, so no copy of
 * a state is kept between them.
 */
#include "game/view/panels/welfare/every_sign_in_component.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

using enum NumericalMaskSubType;

constexpr int kClaimPart = 0;
constexpr TextId kLoginDays{318};
constexpr TextId kLoginStep{608};
constexpr TextId kRechargeFirst{542};

constexpr std::string_view kUsable = TextColor::kUsable;
constexpr std::string_view kUnusable = TextColor::kClaimed;

// The daily rows of the template: the VIP login and the day's recharge; every other one is a plain login.
constexpr int kVipRow = 1;
constexpr int kRechargeRow = 2;
constexpr u32 kWeek = 7;

u32 RewardState(NumericalMaskSubType subType) {
    return MainNumerical(NumericalType::NumericalMask, subType);
}

// Row 0 and rows past 2 fall to the plain login, so a further row in the template would share that
// reward's state and its claim.
NumericalMaskSubType DailySubtype(int row) {
    switch (row) {
        case kVipRow: return VipLogin;
        case kRechargeRow: return DailyPayReward;
        default: return DailyLogin;
    }
}

/// The day's rewards turn with the server's week: its first day shows the first row.
u32 RewardDay() {
    // Day 1 gives 0, day 7 gives 6 and day 8 gives 0 again; the result is the subtype looked up
    // among the `DailyLoginReward` rows.
    return (PlayerManager::Inst().GetServerOpenDay() - 1u) % kWeek;
}

}  // namespace

OMBRIX_COMPONENT(EverySignInComponent);

void EverySignInComponent::Init() {
    // `Init` runs again each time the tab shows. Handlers and the listener are attached on the
    // first call only, while the two draws below run on every call.
    if (!_isInit) {
        _isInit = true;
        ForEachRow(view("Grid"), [this](Row row, int index) {
            const Row button = row["ObtainBtn"];
            // The order matters: `OnGetReward` reads the subtype at 0 and the row at 1.
            OmbrixParamBinder::BindParams(button, {DailySubtype(index), index});
            button.OnClick(this, [this](Ref<Node> clicked) { OnGetReward(clicked); });
        });
        const ui::View login = view("ObtainBtn");
        // The row is a filler here, as `OnGetReward` leaves for `AddUpLogin` before it compares
        // rows.
        OmbrixParamBinder::BindParams(login, {AddUpLogin, 0});
        login.OnClick(this, [this](Ref<Node> clicked) { OnGetReward(clicked); });
        Listen<EventTypes::UpdateNumerical>(&EverySignInComponent::UpdateNumerical);
    }
    ShowLoginRewards();
    ShowEveryDayRewards();
}

void EverySignInComponent::ShowLoginRewards() {
    const u32 days = MainNumerical(NumericalType::MiscNumerical, MiscType::LoginDays);
    const u32 state = RewardState(AddUpLogin);
    view().Text("SginInDay", TextOf(kLoginDays, days));
    // Once the step is claimed, the next one is on show.
    const u32 step = state == ToNumber(RewardMask::Reward) ? days + 1 : days;
    view().Text("AllDay", TextOf(kLoginStep, step));

    const bool isClaimable = state == ToNumber(RewardMask::CanReward);
    GameHelper::EnableControl(Ref<Node>(view("ObtainBtn")), isClaimable);
    GameHelper::SetTextColor(view().Find<ui::Label>("ObtainBtn/Label"), isClaimable ? kUsable : kUnusable,
                             TextPart(CommonText::kClaimGoNotYet, kClaimPart));

    // Subtypes count from 0 and steps from 1. At 5 login days the lookup uses 4, and once that
    // reward is claimed the step is 6 and the lookup uses 5. If a lookup gives nothing, the icon
    // keeps what it had.
    const DCDynamic* row = PlayerManager::Inst().GetDynamicData(DynamicDataType::AddUpLoginReward, step - 1u);
    const DCDynamicEx* parsed = row ? DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype) : nullptr;
    const ConfigCapital* reward = parsed ? parsed->firstCapitals.GetCapital() : nullptr;
    if (reward) GameHelper::ShowItemData(view("IconItem"), *reward);
}

void EverySignInComponent::ShowEveryDayRewards() {
    if (!_isInit) return;
    const DCDynamicEx* rewards = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::DailyLoginReward, RewardDay());
    if (!rewards) return;
    ForEachRow(view("Grid"), [rewards](Row row, int index) {
        GameHelper::ShowCapitalData(row["RewardGroup"], rewards->firstCapitals, {.isShowName = false});
        const u32 state = RewardState(DailySubtype(index));
        // A claimed row swaps its button for the finish image. An unfinished one keeps the button,
        // without the red dot, so that a click can still tell the player what is needed.
        row.Show("ObtainBtn", state != ToNumber(RewardMask::Reward))
            .Show("ObtainBtn/RedPoint", state == ToNumber(RewardMask::CanReward))
            .Show("FinishImg", state == ToNumber(RewardMask::Reward));
    });
}

void EverySignInComponent::OnGetReward(Ref<Node> button) {
    const Args* params = OmbrixParamBinder::GetParams(button);
    if (!params) return;
    const auto subType = params->Get<NumericalMaskSubType>(0);
    const int row = params->Get<int>(1);
    const u32 state = RewardState(subType);
    if (state == ToNumber(RewardMask::Reward)) return;
    // Claimed rewards have left above, so whatever is not `UnComplete` here is sent as a claim.
    if (state != ToNumber(RewardMask::UnComplete)) {
        if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(NumericalType::NumericalMask, subType, 0);
        return;
    }
    // From here on the reward is not yet earned: the recharge row offers to open the recharge, the
    // VIP row says the level is too low, and the others stay silent.
    if (subType == AddUpLogin) return;
    if (row == kRechargeRow) return Confirm(TextOf(kRechargeFirst), OpenRecharge);
    if (row == kVipRow) AddBroadcast(TextOf(CommonText::kVipTooLow));
}

void EverySignInComponent::UpdateNumerical(NumericalType type, Subtype subType) {
    // The login count and the cumulative mask both decide the step on show, so either one redraws
    // the upper part.
    if ((type == NumericalType::MiscNumerical && subType == MiscType::LoginDays) ||
        (type == NumericalType::NumericalMask && subType == AddUpLogin)) {
        return ShowLoginRewards();
    }
    if (type == NumericalType::NumericalMask &&
        (subType == DailyLogin || subType == VipLogin || subType == DailyPayReward)) {
        ShowEveryDayRewards();
    }
}

}  // namespace ombrix
