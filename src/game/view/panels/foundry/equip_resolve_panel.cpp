/*
 * Lists the player's orange or red equipment with a decompose button on each row, beside the held
 * count of the material gained and links to that material's sources. OnStart settles the quality
 * and _materialID first, since the steps after it read them. A click leaves its row in place: the
 * row goes when the DecomposeItem event names its serial number, and the count is redrawn on
 * UpdateItem.
 */
#include "game/view/panels/foundry/equip_resolve_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Each has a part for orange and one for red.
constexpr TextId kTitles{103};
constexpr TextId kDescriptions{104};

constexpr u16 kWholeStack = 0;

void OnDecompose(u32 sn) {
    MainPlayer()->itemContainer().DecomposeItem(sn, kWholeStack);
}

// CloseAllPanel has to come first, or it would close the source's panel as well. The panel to
// return to is set once that one is open.
void OnSkipPanel(const OutputData& source) {
    UIManager::Inst().CloseAllPanel();
    OpenPanel(source.panel, {source.tabIndex});
    UIManager::Inst().SetNeedReturnPanel(source.panel, PanelEnum::EquipMallPanel);
}

}  // namespace

void EquipResolvePanel::OnStart(const Args& args) {
    // A quality other than orange is handled as red: part 1 of both texts, the red material and
    // the red list.
    const bool isOrange = args.Get(0, EquipQuality::Orange) == EquipQuality::Orange;
    const int part = isOrange ? 0 : 1;
    _materialID = GameConstant::GetValue(isOrange ? ConstantType::OrangeMaterialID : ConstantType::RedMaterialID);
    panel()
        .Text("TitleLab", TextPart(kTitles, part))
        .Text("Desc", TextPart(kDescriptions, part))
        .Sprite("MaterialIcon", GameHelper::GetItemIcon(_materialID, 0, CapitalType::Item, /*isSmall=*/true));

    ShowEquipList(isOrange);
    ShowCapital();
    ShowOutputs();
    Listen<EventTypes::UpdateItem>(&EquipResolvePanel::UpdateItem);
    Listen<EventTypes::DecomposeItem>(&EquipResolvePanel::DecomposeItem);
}

void EquipResolvePanel::ShowEquipList(bool isOrange) {
    const ItemContainer& items = MainPlayer()->itemContainer();
    for (const auto& [sn, item] : isOrange ? items.GetOrangeEquipDic() : items.GetRedEquipDic()) AddEquipRow(*item);
    panel().Find<ui::ScrollView>("EquipResolveListGroup/ScrollView")->ResetPosition();
}

void EquipResolvePanel::AddEquipRow(const ItemData& item) {
    const std::string name = GameHelper::GetItemName(item.id(), 0, CapitalType::Item, /*needColor=*/true);
    const Row row = AddRow(panel()["EquipResolveListGroup/ScrollView/Grid"], "EquipResolveItem");
    row.Sprite("IconItem", GameHelper::GetQualityRes(item.quality()))
        .Sprite("IconItem/Icon", item.itemCfg()->icon)
        .Text("IconItem/Count", "")
        .Text("IconName", Format("{0}[{1}](Lv.{2})[-]", name, TextColor::kNeutral, item.level()))
        .OnClick("YellowBtn", [sn = item.sn()] { OnDecompose(sn); });
    // Without a yield in the tables the label keeps the text of its prefab.
    if (const ConfigCapital* yield = item.itemCfgEx()->decomposeCapitals.GetCapital()) {
        row.Text("NeedNumLab", yield->count.value);
    }
    _rows[item.sn()] = row;
}

void EquipResolvePanel::ShowCapital() {
    panel().Text("MaterialNumLab", MainPlayer()->itemContainer().GetItemCount(_materialID));
}

void EquipResolvePanel::ShowOutputs() {
    const ui::View links = panel()["Grid"];
    ClearRows(links);
    const DCItemEx* material = DataConfigExtraFactory::GetItemEx(_materialID);
    if (!material) return;
    for (const OutputData& source : material->outputs) {
        // The handler keeps its own copy of the source, because it runs long after the loop has
        // ended.
        AddRow(links, "LinkLabel", UIPrefabType::Common).Text("", source.desc).OnClick([source] {
            OnSkipPanel(source);
        });
    }
}

void EquipResolvePanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // An item that is gone can no longer tell its id, so the count is redrawn then too; using up
    // the last of the material is such a case.
    if (!item || item->id() == _materialID) ShowCapital();
}

void EquipResolvePanel::DecomposeItem(u32 itemSN) {
    // Taking the entry out of the map hands over its row in the same step, so a repeated event, or
    // one for an item not listed here, finds nothing and does nothing.
    if (const auto entry = _rows.extract(itemSN)) UIManager::ClearItem(entry.mapped());
}

}  // namespace ombrix
