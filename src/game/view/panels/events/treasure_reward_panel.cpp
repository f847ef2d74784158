/*
 * Shows the prizes of the latest draw and a button that repeats it. The draw kind and button are
 * taken from the player manager on opening; the prizes are read from its batch at each refresh.
 * `RuleOf` turns the kind into a reminder type and a free flag, which `InitBtn` uses for the
 * button's look and `OnTreasure` for the next draw. A repeated draw reports back through
 * `TreasureEvent`, which refreshes the open panel.
 */
#include "engine/core/string_extension.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/events/treasure_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Serves only the text of the button; the draw itself is requested by button type.
constexpr int kMultipleDraws = 10;
constexpr std::string_view kButton = "TreasureBtn";

}  // namespace

TreasureRewardPanel::DrawRule TreasureRewardPanel::RuleOf(MiscType kind) {
    // A counter of 0 means that the one free draw of this kind is still there. It is a lambda so
    // that the counter is read only for kinds that have such a draw.
    const auto unused = [kind] { return MainNumerical(NumericalType::MiscNumerical, kind) == 0; };
    switch (kind) {
        case MiscType::ShenShouJiangLin: return {IsTipsType::ShenShouJiangLin, false};
        case MiscType::XingJunLinShi: return {IsTipsType::XingJunLinShi, unused()};
        case MiscType::Treasure: return {IsTipsType::Treasure, unused()};
        case MiscType::GodEquipTreasure: return {IsTipsType::GodEquipTreasure, false};
        case MiscType::TotemTreasure: return {IsTipsType::TotemTreasure, false};
        // The wheel of awakening has no free turn, like its two siblings.
        case MiscType::AwakenTreasure: return {IsTipsType::AwakenTreasure, false};
        case MiscType::ZhanWenNingJu: return {IsTipsType::ZhanWenNingJu, unused()};
        case MiscType::FaBaoTreasure: return {IsTipsType::FaBaoTreasure, unused()};
        // This kind can have several free picks, so the counter is compared with a limit: with a
        // limit of 3, counts 0, 1 and 2 are free and 3 is not.
        case MiscType::PeentoTreasure: {
            const i64 picks = MainNumerical(NumericalType::MiscNumerical, kind);
            return {IsTipsType::ActivationTreasure, picks < GameConstant::GetValue<i64>(ConstantType::PanTaoFreeCount)};
        }
        default: return {IsTipsType::ActivationTreasure, unused()};
    }
}

void TreasureRewardPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    // Kind and button must be known first: `OnIsFree` derives the rule from the kind, and
    // `InitBtn` needs both as well as the rule.
    _type = PlayerManager::Inst().GetTreasureType();
    _subType = PlayerManager::Inst().GetTreasureBtnType();
    OnIsFree();
    InitBtn();
    UpdateTreasureReward();
    panel().OnClick(Format("{0}/BuyBtn", kButton), this, [this] { OnTreasure(); });
    Listen<EventTypes::TreasureEvent>(&TreasureRewardPanel::UpdateShowPanel);
}

void TreasureRewardPanel::OnIsFree() {
    const DrawRule rule = RuleOf(_type);
    _tipsType = rule.tips;
    _isFree = rule.isFree;
}

void TreasureRewardPanel::InitBtn() {
    const ConfigCapital* cost = descent::DrawCost(_type, _subType);
    // Without a cost the button keeps its template look, and `OnTreasure` ignores clicks for the
    // same reason.
    if (!cost) return;
    // A free draw left for the kind is not enough; the button must also be the single draw, so a
    // ten draw shows its price even then.
    const bool free = IsRepeatFree();
    // Only the ten draw draws ten; a coin draw is a single one, whatever its price.
    const bool once = _subType != TreasureBtnType::Multiple;
    const ui::View group = panel()[kButton];
    ShowCost(group["NeedcapitalIcon"], group["NeedCapitalLab"], *cost);
    group.Show("NeedcapitalIcon", !free)
        .Show("NeedCapitalLab", !free)
        .Show("Free", free)
        .Text("BuyBtn/PayMoney", TextOf(CommonText::kDrawTimes, once ? 1 : kMultipleDraws))
        .SnappedSprite("BuyBtn/Gift", once ? "GiveOne" : "GiveTen");
}

void TreasureRewardPanel::UpdateTreasureReward() {
    const ui::View grid = panel()["RewardsGroup"];
    // Cleared before the batch is checked, so an empty batch leaves no prizes of the previous draw
    // behind.
    ClearRows(grid);
    const auto& batch = PlayerManager::Inst().GetSameBatchItems();
    if (batch.empty()) return;
    // What every draw adds is left out, whatever its kind; so are coins and treasure stars.
    const u32 hiddenID = StringExtension::ToUInt32(GameConstant::GetStr(ConstantType::TransureNoShowItem, 0));
    for (const auto& capital : batch) {
        if (!capital || capital->id == hiddenID) continue;
        // Only these two kinds of money are dropped; any other kind is listed like an item.
        const bool isPlainMoney = capital->type == CapitalType::Money &&
                                  (capital->subType == ToNumber(MoneyType::Money) || capital->subType == ToNumber(MoneyType::Treasure));
        if (isPlainMoney) continue;
        GameHelper::ShowItemData(AddRow(grid, "IconItem"), *capital, {.isShowName = true, .nameBrief = true});
    }
}

// The draw just made may have used up the free one, so the rule is worked out before the button is
// drawn from it. Kind and button are not read again.
void TreasureRewardPanel::UpdateShowPanel() {
    OnIsFree();
    InitBtn();
    UpdateTreasureReward();
}

void TreasureRewardPanel::OnTreasure() {
    const ConfigCapital* cost = descent::DrawCost(_type, _subType);
    if (!cost) return;
    // The free flag comes from the last `OnIsFree`, so the draw matches what the button shows.
    descent::Draw({_type, _tipsType, 0}, _subType, *cost, IsRepeatFree());
}

}  // namespace ombrix
