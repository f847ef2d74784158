/*
 * Lists the outfits, keeps one of them selected, and shows its power, attributes, upgrade cost,
 * skill and model. Opening the page clears the selection, fills the rows, which also picks an
 * outfit, and then draws the details for that pick. The selected id and its row are shared by the
 * list and the detail view and have to change together. The buttons hand the activation, the raise
 * or the change of look to the player, and the page redraws when a matching numerical event
 * arrives.
 */
#include "game/view/panels/pets/saintess_wardrobe_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAllPower{725};
constexpr TextId kActiveCount{726};
constexpr auto kActiveColor = TextColor::kEnough;
constexpr auto kInactiveColor = TextColor::kInactive;

const std::vector<u32>& OutfitIDs() {
    return MainPlayer()->GetAllItemDatas(ItemType::Item, ToNumber(ItemSubType::XuanNv));
}

// Level 0 stands for an outfit not yet activated.
u32 LevelOf(u32 outfit) {
    return MainNumerical(XuanNvSkin, outfit);
}

const DCNumericalEx* RowOf(u32 outfit, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(XuanNvSkin, static_cast<u16>(outfit), static_cast<u16>(level));
}

/// The monster whose look the outfit gives.
u16 LookOf(const DCItem& outfit) {
    // The item's `shape` is text holding the number of a monster; both monster tables are looked
    // up with it.
    return StringExtension::ToUInt16(outfit.shape);
}

}  // namespace

void SaintessLingZhuangPanel::OnStart(const Args&) {
    // Has to be 0 before ShowTapInfo runs, because that method picks an outfit only while nothing
    // is selected.
    _curSelectID = 0;
    _curShapeID = MainNumerical(ShowSkin, ToNumber(XuanNvLevel));
    _selectItem = {};
    bottom()
        .OnClick("NotActiveGroup/UpBtn", this, [this] { OnActive(); })
        .OnClick("ShapeBtn", this, [this] { OnMetamorphose(); });
    // The order matters: ShowTapInfo chooses the outfit that ShowData then describes.
    ShowTapInfo();
    ShowData();
    Listen<EventTypes::UpdateNumerical>(&SaintessLingZhuangPanel::UpdateNumerical);
}

void SaintessLingZhuangPanel::Destroy() {
    _showModel.Clear();
}

// Leaving the wardrobe leads back to the saintess panel, so closing also opens that one.
void SaintessLingZhuangPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::SaintessPanel);
}

// Fills one row per outfit and settles the initial selection: the first outfit whose next level is
// affordable, or else the first row.
void SaintessLingZhuangPanel::ShowTapInfo() {
    const std::vector<u32>& outfits = OutfitIDs();
    if (outfits.empty()) return;
    const ui::View grid = bottom()["Tabs/Grid"];
    const ItemContainer& bag = MainPlayer()->itemContainer();
    int index = 0;
    for (const u32 outfit : outfits) {
        // Outfits without an item row are skipped before `index` advances, so the rows stay
        // contiguous.
        if (!DataConfigFactory::GetItem(outfit)) continue;
        const Row row = ReuseRow(grid, index++, "LingZhuangItem");
        row.Text("Name", GameHelper::GetItemName(outfit, 0, CapitalType::Item, /*needColor=*/true)).Hide("Opt");
        // The first outfit that can be activated or raised now is the one to show.
        const DCNumericalEx* next = RowOf(outfit, LevelOf(outfit) + 1);
        // Once a pick is made the id is no longer 0, so a second affordable outfit doesn't replace
        // it.
        if (_curSelectID == 0 && next && bag.CheckItemByList(next->materials, /*isPrompt=*/false)) {
            row.Show("Opt");
            _selectItem = row;
            _curSelectID = outfit;
        }
        OmbrixParamBinder::BindParams(row, {outfit});
        row.OnClick(this, [this, row] { OnSelectSkin(row); });
    }
    // Rows are reused, so any beyond the present number of outfits would otherwise still show old
    // ones.
    HideRowsFrom(grid, index);
    if (_curSelectID == 0 && index > 0) {
        _selectItem = ui::View(grid).Child(0);
        // The id is read from the row's binding, which the loop above has already set.
        _curSelectID = OmbrixParamBinder::GetParam<u32>(_selectItem);
    }
    ShowTotals();
}

// Sums power and counts activated outfits over the same items that get a row. An outfit at level 0
// adds the power of its level 0 row but is not counted: levels 0, 1 and 3 make two activated.
void SaintessLingZhuangPanel::ShowTotals() {
    i64 power = 0;
    int activated = 0;
    for (const u32 outfit : OutfitIDs()) {
        if (!DataConfigFactory::GetItem(outfit)) continue;
        const u32 level = LevelOf(outfit);
        power += PowerOf(RowOf(outfit, level));
        if (level > 0) ++activated;
    }
    bottom().Text("AllPowerLab", TextOf(kAllPower, power)).Text("ActiveCountLab", TextOf(kActiveCount, activated));
}

void SaintessLingZhuangPanel::ShowData() {
    // Cleared before the early returns, so that an outfit that can't be shown doesn't leave the
    // former one's model standing.
    _showModel.Clear();
    if (_curSelectID == 0) return;
    _curShapeID = MainNumerical(ShowSkin, ToNumber(XuanNvLevel));
    const u32 level = LevelOf(_curSelectID);
    const DCNumericalEx* current = RowOf(_curSelectID, level);
    const DCNumericalEx* next = RowOf(_curSelectID, level + 1);
    const DCItem* item = DataConfigFactory::GetItem(_curSelectID);
    if (!item || !DataConfigExtraFactory::GetItemEx(_curSelectID)) return;
    const DCMonster* look = DataConfigFactory::GetMonster(LookOf(*item));
    const DCMonsterEx* lookEx = DataConfigExtraFactory::GetMonsterEx(LookOf(*item));
    // At least one of the two level rows must exist, since `shown` below dereferences `next` when
    // `current` is null.
    if (!look || !lookEx || (!current && !next)) return;

    const ui::View group = bottom();
    const bool activated = level > 0;
    const bool worn = _curShapeID == look->id;
    // Before activation the outfit shows what its first level gives.
    const DCNumericalEx& shown = current ? *current : *next;
    const bool affordable = next && MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/false);
    // The button group is always there before activation, affordable or not, and afterwards only
    // while the next level can be paid. An activated outfit at its top level has no next row, so
    // the group is hidden. The wear button needs an activated outfit that isn't already worn.
    group.Show("NotActive", !activated)
        .Show("ImgYiHuanHua", worn)
        .Text("FightPowerComponent/PowerValue", Format("z{0}", PowerOf(&shown)))
        .Show("ShapeBtn", activated && !worn)
        .Show("NotActiveGroup", !activated || affordable)
        .Text("NotActiveGroup/UpBtn/Label", TextPart(CommonText::kActivateOrRaise, activated ? 1 : 0));
    GameHelper::SetOutputLink(group.Find<ui::Label>("SourceLab"), _curSelectID);

    const ConfigCapital* cost = next ? next->materials.GetCapital() : nullptr;
    if (cost) {
        GameHelper::ShowItemData(group["NotActiveGroup/IconItem"], *cost,
                                 {.isShowName = false, .isShowCount = false, .isShowTips = true});
        // The cost is captured by value, so the text function doesn't depend on the local pointer
        // after this method has returned.
        FollowHoldings(group["NotActiveGroup/NeedCapital"], [material = *cost] {
            return Format("{0}({1}/{2})", GameHelper::GetItemName(material.id, material.subType, material.type, false),
                          HeldCount(material.id), material.count.value);
        });
    }

    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.ShowMonster(look->id);

    const std::vector<const ConfigAttribute*> attrs = shown.attributes.attributes();
    // Lines beyond the number of attributes are hidden, as they may hold text from the outfit
    // shown before.
    ForEachRow(group["AttrGrid"], [&](Row line, int index) {
        const bool has = index < static_cast<int>(attrs.size());
        line.Show("", has);
        if (!has) return;
        const auto type = static_cast<AttributeType>(attrs[index]->type);
        line.Text("", Format("{0}+{1}", GameHelper::GetAttrName(type),
                             GameHelper::GetAttrValueString(type, attrs[index]->value.value, true)));
        GameHelper::SetTextColor(line.Find<ui::Label>(""), activated ? kActiveColor : kInactiveColor);
    });

    // The last skill in the list is the one shown. The check is needed because back() on an empty
    // vector is undefined.
    if (!lookEx->skillList.empty()) {
        GameHelper::ShowPetSkillInitiativeItem(group["SkillItem"], lookEx->skillList.back(),
                                               {.showName = false, .showDesc = false, .isLock = false,
                                                .isShowTips = true, .level = 1, .isBeast = false});
    }
}

void SaintessLingZhuangPanel::OnSelectSkin(Row row) {
    const u32 outfit = OmbrixParamBinder::GetParam<u32>(row);
    // A click on the selected row ends here, which spares a rebuild of the model.
    if (outfit == _curSelectID) return;
    // The mark moves from the old row to the new one, so it must be hidden before _selectItem is
    // overwritten.
    if (_selectItem) _selectItem.Hide("Opt");
    _selectItem = row;
    row.Show("Opt");
    _curSelectID = outfit;
    ShowData();
}

// Serves activation and raising alike, because both ask for the next level of the selected outfit.
void SaintessLingZhuangPanel::OnActive() {
    MainPlayer()->ExecNumericalOperator(XuanNvSkin, _curSelectID, 0, /*isPrompt=*/true);
}

void SaintessLingZhuangPanel::OnMetamorphose() {
    const DCItem* item = DataConfigFactory::GetItem(_curSelectID);
    if (!item || LevelOf(_curSelectID) == 0) return;
    const DCMonster* look = DataConfigFactory::GetMonster(LookOf(*item));
    // What is worn is recorded as the monster's id and not the outfit's, matching the comparison
    // with look->id in ShowData.
    if (look) MainPlayer()->UpdateNumerical(ShowSkin, ToNumber(XuanNvLevel), look->id);
}

void SaintessLingZhuangPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // A changed outfit level arrives with ClientUseUpdate as the type and the outfit kind as the
    // subtype. It affects details and totals, while a changed look affects the details alone.
    if (type == ClientUseUpdate && subType == ToNumber(XuanNvSkin)) {
        ShowData();
        ShowTotals();  // the rows themselves stay as they are
    } else if (type == ShowSkin && subType == ToNumber(XuanNvLevel)) {
        ShowData();
    }
}

}  // namespace ombrix
