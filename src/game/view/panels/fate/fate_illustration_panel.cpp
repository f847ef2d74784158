/*
 * Collects the crimson stones of the item table and lays them out as rows, one per stone, when the
 * panel opens. Nothing is kept afterwards.
 */
#include "game/view/panels/fate/fate_illustration_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Puts two spaces after each attribute, the last one included, so the row is a single line of
// text.
std::string AttrRow(const OmbrixDataFunc& attributes) {
    std::string row;
    for (const ConfigAttribute* attr : attributes.attributes()) row += GameHelper::GetAttrText(attr, AttrSignType::Plus) + "  ";
    return row;
}

}  // namespace

void FateIllustrationPanel::ShowList() {
    std::vector<const DCItem*> crimson;
    for (const u32 id : MainPlayer()->GetAllItemDatas(ItemType::MingGe, 0)) {
        const DCItem* item = DataConfigFactory::GetItem(id);
        if (item && item->quality == EquipQuality::Red) crimson.push_back(item);
    }
    FillRows(panel()["ScrollView/Grid"], "MinggetujianItem", crimson, [](Row row, const DCItem* item) {
        row.Sprite("Icon", item->icon).Text("Name", item->name);
        const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, item->id, 1);
        // A stone with no row for level 1 keeps its icon and name, and both labels are set to
        // empty text.
        row.Text("FightPower", first ? TextOf(CommonText::kPower, PowerOf(first)) : "")
            .Text("AttrLabel", first ? AttrRow(first->attributes) : "");
    });
}

}  // namespace ombrix
