/*
 * Shows the rewards a pack offers, keeps one choice and a count, and uses that many packs on
 * confirmation. The count buttons and the text input all go through `SetCount`, which limits the
 * number and writes it back to the input. That input is looked up in `OnCreate`, which therefore
 * has to run before any of them.
 */
#include "game/view/panels/rewards/select_reward_item_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

void SelectRewardItemPanel::Describe(ClassBuilder<SelectRewardItemPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSubMin", &SelectRewardItemPanel::OnSubMin)
        .Handler("OnSubOne", &SelectRewardItemPanel::OnSubOne)
        .Handler("OnAddOne", &SelectRewardItemPanel::OnAddOne)
        .Handler("OnAddMax", &SelectRewardItemPanel::OnAddMax)
        .Handler("OnReward", &SelectRewardItemPanel::OnReward);
}

void SelectRewardItemPanel::OnCreate() {
    _countInput = Find<ui::TextInput>("Panel/SelectCountComponent/Label");
    _countInput->SetOnChange(this, [this] { OnChange(); });
}

void SelectRewardItemPanel::OnStart(const Args& args) {
    _itemID = args.Get<u32>(0);
    _itemData = args.Get<ItemPtr>(1);
    // The other methods use the item without a test, so the panel does not stay open without one.
    if (!_itemData) return Close();
    ShowOptions();
}

void SelectRewardItemPanel::Destroy() {
    GuideManager::Inst().FinishGuide();
}

void SelectRewardItemPanel::ShowOptions() {
    const OmbrixDataFunc& options = _itemData->itemCfgEx()->useAffects;
    for (int index = 0; index < options.count(); ++index) {
        const ConfigCapital* option = options.GetCapital(index);
        // A missing option gets no row but keeps its index. If option 1 is missing, the second row
        // selects 2, so the choice names the place in the table and not the row.
        if (!option) continue;
        const Row row = AddRow(panel()["ScrollView/Grid"], "SelectRewardItem");
        GameHelper::ShowItemData(row["IconItem"], *option);
        row.Text("Name", GameHelper::GetItemName(*option, /*needColor=*/true))
            .Checked("", std::cmp_equal(index, _select))
            .OnClick(this, [this, index] { OnChangeSelect(index); });
    }
}

u32 SelectRewardItemPanel::Owned() const {
    return GameHelper::GetMaterialCount(_itemID, 0, CapitalType::Item);
}

void SelectRewardItemPanel::SetCount(u32 count) {
    // Typing 99 while owning 12 gives 12. Owning none gives 0, and `OnReward` then sends no
    // request.
    _selectUseCount = std::min(count, Owned());
    _countInput->SetValue(std::to_string(_selectUseCount));
}

void SelectRewardItemPanel::OnChange() {
    SetCount(StringExtension::ToUInt32(_countInput->value()));
}

void SelectRewardItemPanel::OnReward() {
    // The request's count field carries the choice, so each pack takes a request of its own.
    for (u32 opened = 0; opened < _selectUseCount; ++opened) {
        MainPlayer()->itemContainer().UseItem(_itemData->sn(), _select);
    }
    Close();
}

}  // namespace ombrix
