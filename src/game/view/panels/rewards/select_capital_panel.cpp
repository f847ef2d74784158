/*
 * Lets the player choose units from stacks of material and previews the experience and level they
 * bring. Each grid row has its `Stack` in `_stacks` under the same index; the minus and plus
 * handlers change that stack and `_list`, then redraw the row and the totals. Confirming either
 * upgrades at once with the chosen counts or sends `_list` out in an event.
 */
#include "game/view/panels/rewards/select_capital_panel.h"

#include "game/data/capital_conditions.h"
#include "game/net/records/common_records.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kExpGiven{546};
constexpr TextId kLevels{547};
constexpr TextId kSummary{548};
constexpr TextId kTooMany{549};
constexpr int kMostChosen = 5;

/// Nothing when the experience would last beyond the top level.
std::optional<u32> LevelReached(u16 starLordID, u32 level, i64 exp) {
    // Each level's need is read from the row of the level after it. From level 3 with 250
    // experience and needs of 100 and 200, 150 is left at level 4, then the next need is not
    // covered and 4 is returned.
    while (const auto* next =
               DataConfigExtraFactory::GetNumericalEx(NumericalType::XingJunLevel, starLordID, level + 1)) {
        exp -= FirstCount(next->needValues);
        if (exp <= 0) return level;
        ++level;
    }
    return std::nullopt;
}

}  // namespace

u64 SelectCapitalPanel::Stack::exp() const {
    // Widened before multiplying, so a large stack does not wrap at 32 bits.
    return u64{chosen} * FirstCount(item->itemCfgEx()->useAffects);
}

void SelectCapitalPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _targetID = args.Get<u16>(0);
    _isUse = args.Get<bool>(1);
    _list = args[2].AsRecord<std::vector<u32>>();
    // An empty list stands in for a missing one, so the handlers can use `_list` without a test.
    if (!_list) _list = std::make_shared<std::vector<u32>>();

    ShowMaterialScorll();
    ShowExp();
    OnClick("Panel/ConfirmBtn", &SelectCapitalPanel::OnConfirm);
}

void SelectCapitalPanel::ShowMaterialScorll() {
    const ItemList materials = MainPlayer()->itemContainer().GetItemList(ItemType::Item, ItemSubType::XingJunMaterial);
    FillRows(panel()["ScrollView/Grid"], "SelectCapitalItem", materials,
             [this](Row row, const ItemPtr& item, int index) {
                 // An immediate upgrade starts from the whole stack. Otherwise the opener's list
                 // decides: with 7, 7, 9 in it, the stack of item 7 starts at 2.
                 const u32 chosen = _isUse ? item->count() : std::ranges::count(*_list, item->id());
                 // Appended in row order, which keeps the handlers' `index` valid. Filling the
                 // grid a second time would need `_stacks` emptied first.
                 ShowItem(_stacks.emplace_back(Stack{row, item, chosen}));
                 row.OnClick("SubBtn", this, [this, index] { SubOne(index); });
                 row.OnClick("AddBtn", this, [this, index] { AddOne(index); });
             });
}

void SelectCapitalPanel::ShowItem(const Stack& stack) {
    ShowItemIcon(stack.row["IconItem"], stack.item->id());
    stack.row.Text("IconItem/Count", stack.item->count())
        .Text("BagNumLab", stack.chosen)
        .Text("ExpLab", TextOf(kExpGiven, stack.exp()));
}

void SelectCapitalPanel::ShowExp() {
    u64 units = 0;
    u64 exp = 0;
    for (const Stack& stack : _stacks) {
        units += stack.chosen;
        exp += stack.exp();
    }
    const u32 level = MainNumerical(NumericalType::XingJunLevel, _targetID);
    panel().Text("CurrentLevel", TextPart(kLevels, 0, level)).Text("ConsumeLab", TextOf(kSummary, units, exp));

    // Signed, because `LevelReached` subtracts until the value reaches zero or less.
    const i64 total = SaturateCast<i64>(exp + MainNumerical(NumericalType::XingJunExp, _targetID));
    // Past the top level there is no result, and the label keeps its text.
    if (const auto reached = LevelReached(_targetID, level, total)) panel().Text("NextLevel", *reached);
}

void SelectCapitalPanel::SubOne(size_t index) {
    Stack& stack = _stacks[index];
    if (stack.chosen == 0) return;
    // Removes one unit only. In an immediate upgrade the starting units were never put in the
    // list, so the id may not be found.
    if (const auto unit = std::ranges::find(*_list, stack.item->id()); unit != _list->end()) _list->erase(unit);
    --stack.chosen;
    ShowItem(stack);
    ShowExp();
}

void SelectCapitalPanel::AddOne(size_t index) {
    Stack& stack = _stacks[index];
    if (stack.chosen >= stack.item->count()) return;
    // The limit of 5 counts the units of all stacks together and does not apply to an immediate
    // upgrade.
    if (!_isUse && Count(*_list) >= kMostChosen) return AddBroadcast(TextOf(kTooMany, kMostChosen));
    _list->push_back(stack.item->id());
    ++stack.chosen;
    ShowItem(stack);
    ShowExp();
}

void SelectCapitalPanel::OnConfirm() {
    if (_isUse) {
        std::vector<StUseItem> uses;
        // The request's count has 16 bits, so 70000 chosen units are sent as 65535.
        for (const Stack& stack : _stacks) uses.push_back({stack.item->sn(), SaturateCast<u16>(stack.chosen)});
        MainPlayer()->UpgradeXingJun(_targetID, uses.size(), uses);
    } else {
        Dispatch<EventTypes::XingJunSelectMaterial>(*_list);
    }
    Close();
}

}  // namespace ombrix
