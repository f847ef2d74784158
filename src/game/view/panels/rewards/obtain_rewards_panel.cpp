/*
 * Shows what the last draw brought and offers to draw again. The start reads the draw's type and
 * button from the player manager, picks the button group that fits them, and lists the batch; each
 * `TreasureEvent` rebuilds that list. A press passes the cost check, the limit on coin summonings
 * and the reminder, in this order, before the draw is recorded and passed on to the main player.
 */
#include "game/view/panels/rewards/obtain_rewards_panel.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSummaries{524};  // of a descent; of a summoning

constexpr MiscType kDescent = MiscType::TianShenJiangLin;
constexpr MiscType kSummoning = MiscType::SummonSoulBoy;
constexpr std::string_view kSingleButton = "OneBtn/YellowTreasureBtn";

/// Of the summonings that are paid in coins.
i64 SummonsLeft() {
    const i64 limit = GameConstant::GetValue(ConstantType::SummonSoulBoyMaxCount);
    return limit - MainNumerical(NumericalType::MiscNumerical, MiscType::SummonSoulBoyCount);
}

// Null when the table has no row for this draw, so callers must test the result.
const ConfigCapital* CostOf(MiscType draw, TreasureBtnType button) {
    // Draw type and button share one key: type 7 with button 2 reads row 702. Button numbers must
    // stay below 100, or the keys of two types would overlap.
    const u32 key = ToNumber(draw) * 100 + ToNumber(button);
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::Treasure, key);
    return row ? row->firstCapitals.GetCapital() : nullptr;
}

}  // namespace

void ObtainRewardsPanel::OnStart(const Args&) {
    _type = PlayerManager::Inst().GetTreasureType();
    _subType = PlayerManager::Inst().GetTreasureBtnType();
    ShowButtons();
    UpdateTreasureReward();
    Listen<EventTypes::TreasureEvent>(&ObtainRewardsPanel::UpdateTreasureReward);
    Listen<EventTypes::UpdateNumerical>(&ObtainRewardsPanel::UpdateNumerical);
}

void ObtainRewardsPanel::ShowButtons() {
    const bool forCoins = _subType == TreasureBtnType::MoneyTreasure;
    if (_type == kDescent) {
        // A descent has one button: coins and `Once` draw a single time, any other button ten
        // times.
        const bool once = forCoins || _subType == TreasureBtnType::Once;
        ShowSingleButton(once ? 1 : 10, once ? "GiveOne" : "GiveTen");
    } else if (_type == kSummoning && forCoins) {
        panel().Show("OneLingTongDesc");
        ShowSummonsLeft();
        ShowSingleButton(10, "GiveOne");
    } else if (_type == kSummoning) {
        ForEachRow(panel()["TwoBtns"].Show(""), [this](Row group, int index) {
            // The second group, index 1, draws several times; the first draws once.
            BindDraw(group, index == 1 ? TreasureBtnType::Multiple : TreasureBtnType::Once);
        });
    }
}

void ObtainRewardsPanel::ShowSingleButton(int draws, std::string_view gift) {
    const ui::View group = panel()[kSingleButton].Show("");
    if (!BindDraw(group, _subType)) return;
    group.Text("BuyBtn/PayMoney", TextOf(CommonText::kDrawTimes, draws)).SnappedSprite("BuyBtn/Gift", gift);
}

bool ObtainRewardsPanel::BindDraw(ui::View group, TreasureBtnType button) {
    const ConfigCapital* cost = CostOf(_type, button);
    if (!cost) return false;
    ShowCost(group["NeedCapitalIcon"], group["NeedCapitalLab"], *cost);
    // The handler keeps the pointer to the table's entry, not a copy, so the table must stay
    // loaded while the button can be pressed.
    group.OnClick("BuyBtn", this, [this, button, cost] { OnTreasure(button, *cost); });
    return true;
}

void ObtainRewardsPanel::ShowSummonsLeft() {
    // A counter above the limit would give a negative number, so the label stops at 0.
    panel().Text("OneLingTongDesc", TextOf(CommonText::kSummonsLeft, std::max<i64>(0, SummonsLeft())));
}

void ObtainRewardsPanel::UpdateTreasureReward() {
    const ui::View grid = panel()["ObtainGroup"];
    // Cleared before the empty check, so an empty batch leaves no cells of the previous one.
    ClearRows(grid);
    const auto& gains = PlayerManager::Inst().GetSameBatchItems();
    if (gains.empty()) return;

    // What every draw gives gets no cell; it is summed up in words.
    const u32 hiddenID = StringExtension::ToUInt32(GameConstant::GetStr(ConstantType::TransureNoShowItem, 1));
    std::string name;
    u64 sum = 0;
    for (const auto& gain : gains) {
        // For both draw types, whatever is not an item is summed. Two gains of 500 coins and one
        // item give one cell and a sum of 1000.
        const bool isSummed = gain->type != CapitalType::Item && (_type == kDescent || _type == kSummoning);
        if (isSummed || gain->id == hiddenID) {
            // Each summed gain overwrites the name while the counts add up, so the text suits
            // gains of one kind.
            name = GameHelper::GetItemName(*gain, /*needColor=*/true);
            sum += gain->count;
        } else {
            GameHelper::ShowItemData(AddRow(grid, "IconItem"), *gain);
        }
    }
    if (_type == kDescent) panel().Text("Desc", TextPart(kSummaries, 0, sum));
    if (_type == kSummoning) panel().Text("Desc", TextPart(kSummaries, 1, name, sum));
}

void ObtainRewardsPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::MiscNumerical && subType == MiscType::SummonSoulBoyCount) ShowSummonsLeft();
}

void ObtainRewardsPanel::OnTreasure(TreasureBtnType button, const ConfigCapital& cost) {
    if (!MainPlayer()->itemContainer().CheckItem(&cost, /*isPrompt=*/true)) return;
    if (_type == kSummoning && button == TreasureBtnType::MoneyTreasure && SummonsLeft() == 0) {
        return AddBroadcast(TextOf(CommonText::kNoSummonsLeft));
    }
    const IsTipsType tips = _type == kDescent ? IsTipsType::TianShenJiangLin : IsTipsType::SummonSoulBoy;
    // A true result ends the press here, before anything is recorded.
    if (GameHelper::TreasueReminderTips(tips, button, cost, /*isFree=*/false, _type, 1)) return;

    // Stored first because this panel's `OnStart` reads the type and button back from the player
    // manager.
    PlayerManager::Inst().SetTreasureType(_type, button);
    MainPlayer()->UpdateNumerical(NumericalType::MiscNumerical, _type, ToNumber(button));
}

}  // namespace ombrix
