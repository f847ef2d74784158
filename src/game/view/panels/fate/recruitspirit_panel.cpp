/*
 * Runs the summoning screen: it shows the prices, the count left and the featured strip, and sends
 * the player's draws. OnStart fills everything once and then listens for numerical changes. A tap
 * goes to OnZhaoHuan, which checks limit, cost and reminder before it sends the request. It
 * redraws nothing itself: UpdateNumerical refreshes the part concerned when the changed numbers
 * arrive. Destroy ends the voice and the strip's timer.
 */
#include "game/view/panels/fate/recruitspirit_panel.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/featured_strip.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

/// The ui-config rows of summoning: the pools (1 is the type itself), the featured children and the odds.
constexpr u16 kSummonConfig = 122;
constexpr u16 kFeatured = 2;
constexpr u16 kOdds = 3;

/// About as much of the way each half second as the strip moves.
constexpr float kStripStrength = 2;

// Used in three roles: the numerical subtype that tells whether the free draw is unused, the
// leading part of the price key, and the treasure type of the request.
constexpr MiscType kSummoning = MiscType::SummonSoulBoy;
constexpr Subtype kFirstReward = NumericalMaskSubType::FirstSummonSoulBoy;

const ConfigCapital* PriceOf(TreasureBtnType kind) {
    // Type and kind share one key, with the kind in the last two digits: a type of 7 and a kind of
    // 2 would give 702. Kinds must stay below 100 or they would run into the next type.
    const u32 subtype = ToNumber(kSummoning) * 100 + ToNumber(kind);
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::Treasure, subtype);
    return row ? row->firstCapitals.GetCapital() : nullptr;
}

bool IsFreeDrawAvailable() {
    return MainNumerical(MiscNumerical, kSummoning) == 0;
}

void ShowPrice(ui::View display, const ConfigCapital& price) {
    ShowCost(display, display["NeedCapitalLab"], AsMoney(price));
}

}  // namespace

i64 RecruitspiritPanel::SummonsLeft() {
    const i64 limit = GameConstant::GetValue(ConstantType::SummonSoulBoyMaxCount);
    // Signed arithmetic keeps a count past the limit from wrapping round: with a limit of 10 and a
    // count of 12 the difference is -2, which is raised to 0.
    return std::max<i64>(0, limit - i64{MainNumerical(MiscNumerical, MiscType::SummonSoulBoyCount)});
}

void RecruitspiritPanel::OnStart(const Args&) {
    // Without a player nothing is drawn or listened to, since the prices and counts depend on one.
    if (!MainPlayer()) return;
    ShowSkyGodHead();
    ShowSkyGodComing();
    SoundManager::Inst().PlayNpcSound(SoundType::Treasure);
    Listen<EventTypes::UpdateNumerical>(&RecruitspiritPanel::UpdateNumerical);
}

void RecruitspiritPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    CancelTimer(_timer);
}

void RecruitspiritPanel::ShowSkyGodHead() {
    const DCUiConfigEx* row = DataConfigExtraFactory::GetUiConfgEx(kSummonConfig, kFeatured);
    if (!row) return;
    ShowFeaturedStrip(this, panel()["HeadItemGroup"], row->resList, [this](u16 monsterID) { OnOpenTips(monsterID); });
    // The first step is taken at once, so that the strip does not stand still until the timer
    // first fires.
    MoveHeadItem();
    // The test keeps a repeated call from starting a second timer, which would move the strip
    // twice as often and leave one handle lost to Destroy.
    if (!_timer) _timer = Every(kFeaturedStripStep, &RecruitspiritPanel::MoveHeadItem);
}

void RecruitspiritPanel::MoveHeadItem() {
    StepFeaturedStrip(panel()["HeadItemGroup"], kStripStrength);
}

void RecruitspiritPanel::ShowSkyGodComing() {
    ShowNormalSummon();
    ShowNormalSummonCount();
    ShowDiamondSummon();
    ShowFirstRewards();
    panel()
        .OnClick("OrdinaryPreViewBtn", this, [this] { OnOpenYuLan(TreasurePreviewTabType::Normal); })
        .OnClick("IngotsPreViewBtn", this, [this] { OnOpenYuLan(TreasurePreviewTabType::Diamond); })
        .OnClick("ProbabilityBtn", this, [this] { ShowProbability(); });
}

void RecruitspiritPanel::ShowNormalSummon() {
    const ConfigCapital* price = PriceOf(TreasureBtnType::MoneyTreasure);
    // Without a price row the button gets neither a price nor a handler.
    if (!price) return;
    ShowPrice(panel()["OrdinaryTreasureBtn"], *price);
    panel().OnClick("OrdinaryBuyBtn", this, [this, price] { OnZhaoHuan(TreasureBtnType::MoneyTreasure, *price); });
}

void RecruitspiritPanel::ShowNormalSummonCount() {
    panel().Text("OrdinaryDesc", TextOf(CommonText::kSummonsLeft, SummonsLeft()));
}

void RecruitspiritPanel::ShowDiamondSummon() {
    const ui::View buttons = panel()["IngotsTreasureBtn"];
    // Price displays and buttons are paired by position: index 0 is the single draw and index 1
    // the ten draws. A display without a button or a price is passed over.
    ForEachRow(panel()["IngotsTreasureMaterial"], [&](Row display, int index) {
        const bool isTen = index == 1;
        const ConfigCapital* price = PriceOf(isTen ? TreasureBtnType::Multiple : TreasureBtnType::Once);
        const Row button = buttons.Child(index);
        if (!price || !button) return;
        ShowPrice(display, *price);
        const TreasureBtnType kind = isTen ? TreasureBtnType::Multiple : TreasureBtnType::Once;
        button.OnClick(this, [this, kind, price] { OnZhaoHuan(kind, *price); });
        // Only the single draw can be free, so only its button swaps the price for the free label.
        if (index == 0) {
            const bool isFree = IsFreeDrawAvailable();
            button.Show("PayMoney", !isFree).Show("Gift", !isFree).Show("FreeLab", isFree);
        }
    });
}

void RecruitspiritPanel::ShowFirstRewards() {
    panel().Show("FirstRewardImg", MainNumerical(NumericalMask, kFirstReward) == 0);
}

// Each numerical redraws just the part that depends on it. The summoning numerical redraws the
// diamond buttons because it decides whether the single draw is free.
void RecruitspiritPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalMask && subType == kFirstReward) {
        ShowFirstRewards();
    } else if (type == MiscNumerical && subType == MiscType::SummonSoulBoyCount) {
        ShowNormalSummonCount();
    } else if (type == MiscNumerical && subType == kSummoning) {
        ShowDiamondSummon();
    }
}

void RecruitspiritPanel::OnZhaoHuan(TreasureBtnType kind, const ConfigCapital& price) {
    // Worked out at the tap, not when the button was drawn, so a free draw used up since then is
    // charged. A free draw skips both the limit and the cost check.
    const bool free = kind == TreasureBtnType::Once && IsFreeDrawAvailable();
    if (!free) {
        // The limit is the server's count; a count past it is for the server to refuse.
        if (kind == TreasureBtnType::MoneyTreasure &&
            i64{MainNumerical(MiscNumerical, MiscType::SummonSoulBoyCount)} ==
                GameConstant::GetValue(ConstantType::SummonSoulBoyMaxCount)) {
            AddBroadcast(TextOf(CommonText::kNoSummonsLeft));
            return;
        }
        if (!MainPlayer()->itemContainer().CheckItem(&price, true)) return;
    }
    // A true result ends the tap here, and no request is sent.
    if (GameHelper::TreasueReminderTips(IsTipsType::SummonSoulBoy, kind, price, free, kSummoning, 1)) return;
    PlayerManager::Inst().SetTreasureType(kSummoning, kind);
    // The value sent is the kind of draw, not a number of draws.
    MainPlayer()->UpdateNumerical(MiscNumerical, kSummoning, ToNumber(kind));
}

void RecruitspiritPanel::OnOpenYuLan(TreasurePreviewTabType tab) {
    // The preview comes back here when it closes.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::TreasurePreviewPanel, PanelEnum::RecruitspiritPanel);
    OpenPanel(PanelEnum::TreasurePreviewPanel, {u32{kSummonConfig}, u32{1}, tab, false});
    Close();
}

void RecruitspiritPanel::ShowProbability() {
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(kSummonConfig, kOdds);
    if (!row) return;
    Remind({.type = ReminderType::TreasureProbability, .msg = row->res});
}

void RecruitspiritPanel::OnOpenTips(u16 monsterID) {
    OpenPanel(PanelEnum::PetDetailedAttrPanel, {monsterID, /*isBestQuality=*/false, /*isSummoning=*/true});
}

}  // namespace ombrix
