/*
 * Two windows work on one gem slot of one unit, both named by the opening arguments: the first
 * lists gems for the slot and puts one in, the second shows the worn gem's level and raises it.
 * Neither keeps gem data of its own: a redraw reads the slot from the player again, and
 * UpdateYuhunData triggers one in both. Their buttons hand the action to the player object and
 * draw nothing, so the view changes when an event comes back.
 */
#include "game/view/panels/companions/yu_hun_panels.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Level rows are keyed in blocks of this size, one block for each slot: slot 2 at level 15 reads
// row 2 * 1000 + 15 = 2015. A level of 1000 or more would run into the next slot's block.
constexpr u32 kSlotFactor = 1000;
constexpr Vec3 kCurrentWithNext{-160, -70, 0};
constexpr Vec3 kCurrentAlone{0, -70, 0};

bool IsSoulGem(const ItemData& item) {
    return item.type() == ItemType::Item && item.subType() == ItemSubType::YuHun;
}

/// A gem's frame, picture, name and description, as both the list and the worn gem show them.
void ShowGem(Row row, const ItemData& gem) {
    // Paths are relative to the given row, so the list's rows and "Current/CurItem" must have
    // children of the same names.
    row.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(gem.quality())))
        .Sprite("IconItem/ItemIcon", gem.itemCfg()->icon)
        .Text("ItemName", GameHelper::GetQualityText(gem.itemCfg()->name, gem.quality()))
        .Text("AttrLab", gem.itemCfg()->desc);
}

/// The level row of the gem in a slot, `step` levels above the slot's.
const DCNumericalEx* GemRow(const YuhunData& slot, u32 index, u32 step) {
    // The worn gem is dereferenced here, so callers check `equipData` first. The key has to fit 16
    // bits, which holds up to slot 65 at level 535. A null result tells callers that the table has
    // no such level.
    return DataConfigExtraFactory::GetNumericalEx(SoulBoyYuHun, ToNumber(slot.equipData->quality()),
                                                  static_cast<u16>(index * kSlotFactor + slot.level + step));
}

/// The level, then its attribute and power; false when the row has no attribute to show.
bool ShowLevel(ui::View group, std::string_view prefix, u32 level, const DCNumericalEx& row) {
    // The level is written before the attribute is looked up, so a row without one still shows its
    // level and leaves the other two labels as they were.
    group.Text(Format("{0}Level/Label", prefix), Format("Lv.{0}", level));
    const ConfigAttribute* attribute = row.attributes.GetAttribute();
    if (!attribute) return false;
    group.Text(Format("{0}Attr/Label", prefix), GameHelper::GetAttrText(attribute, AttrSignType::Plus))
        .Text(Format("{0}FightPower/Label", prefix),
              TextOf(CommonText::kPower, GameHelper::CalculateFightPower(attribute)));
    return true;
}

}  // namespace

// Putting a gem in

void YuHunEquipPanel::OnStart(const Args& args) {
    if (args.size() < 2) return;
    _monsterID = args.Get<u16>(0);
    _index = args.Get<u32>(1);
    ShowEquipList();
    // Called here and not in ShowEquipList, so that a refill caused by an event does not send the
    // player back from where they had scrolled.
    panel().Find<ui::ScrollView>("ScrollView")->ResetPosition();
    // The event's unit and slot are not compared, so a change in another slot redraws this list as
    // well.
    Listen<EventTypes::UpdateYuhunData>([this](u16, u32) { ShowEquipList(); });
    Listen<EventTypes::UpdateItem>(&YuHunEquipPanel::OnItemUpdate);
}

void YuHunEquipPanel::ShowEquipList() {
    const Ref<PlayerUnit> player = MainPlayer();
    const ItemMap& gems = player->itemContainer().GetYuhunEquips(_index);
    const YuhunData& slot = player->GetYuhunData(_monsterID, _index);
    const bool any = gems.begin() != gems.end();
    // The worn gem's group goes with the list: when no gem fits the slot, the notice replaces
    // both, even if a gem is worn.
    panel().Show("ScrollView", any).Show("Current", any).Show("NullItem", !any);
    if (!any) return;
    panel().Show("Current/CurItem", slot.equipData != nullptr);

    // A row left over from a longer list keeps no serial, so no later update can reach it.
    FillRows(panel()["ScrollView/Grid"], "YuhunEquipItem", gems, Unbind("", "YellowBtn"),
             [this](Row row, const auto& entry) {
                 const auto& [sn, gem] = entry;
                 ShowGem(row, *gem);
                 row.Text("IconItem/Count", gem->count());
                 OmbrixParamBinder::BindParams(row["YellowBtn"], {sn});
                 OmbrixParamBinder::BindParams(row, {sn});
                 // The click keeps the serial and not the gem. OnEquip looks it up again, so a gem
                 // that has left the bag by then is passed over.
                 row.OnClick("YellowBtn", this, [this, sn] { OnEquip(sn); });
             });
    if (slot.equipData) ShowGem(panel()["Current/CurItem"], *slot.equipData);
}

void YuHunEquipPanel::OnItemUpdate(ItemUpdateType type, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // A null item has no kind to test and must pass: after a removal the serial may find nothing,
    // yet the list still has to be rebuilt.
    if (item && !IsSoulGem(*item)) return;
    // Adding or removing changes which rows exist, so the list is filled anew; other updates just
    // rewrite the count in the row bound to this serial. A gem for another slot has no such row,
    // and the loop ends without a change.
    if (type == ItemUpdateType::AddType || type == ItemUpdateType::RemoveType) return ShowEquipList();
    if (!item) return;
    const ui::View grid = panel()["ScrollView/Grid"];
    for (int index = 0; index < static_cast<int>(grid->childCount()); ++index) {
        if (OmbrixParamBinder::GetParam<u32>(grid.Child(index)) != sn) continue;
        grid.Child(index).Text("IconItem/Count", item->count());
        return;
    }
}

void YuHunEquipPanel::OnEquip(u32 sn) const {
    const Ref<PlayerUnit> player = MainPlayer();
    const ItemPtr gem = player->itemContainer().GetItem(sn);
    if (!gem) return;
    const ItemPtr worn = player->GetYuhunData(_monsterID, _index).equipData;
    // Config ids are compared, not serials, so a second copy of the worn gem counts as the same
    // one.
    if (worn && worn->itemCfg()->id == gem->itemCfg()->id) return;  // the same gem again changes nothing
    player->itemContainer().EquipYuhunItem(_monsterID, sn);
}

// Raising the gem in a slot

void YuHunUpgradePanel::OnStart(const Args& args) {
    if (args.size() < 2) return;
    _selectPetID = args.Get<u16>(0);
    _index = args.Get<u32>(1);
    panel()
        .OnClick("BtnChange", this, [this] { OnReplace(); })
        .OnClick("BtnUpgrade", this, [this] { OnUpgrade(); })
        .OnClick("Resource/LinkLabel", this, [] {});
    ShowData();
    Listen<EventTypes::UpdateYuhunData>([this](u16, u32) { ShowData(); });
}

void YuHunUpgradePanel::ShowData() {
    const YuhunData& slot = MainPlayer()->GetYuhunData(_selectPetID, _index);
    if (!slot.equipData) return;
    const ItemData& gem = *slot.equipData;
    panel()
        .Sprite("Icon", gem.itemCfg()->icon)
        .Text("NameLabel", GameHelper::GetQualityText(gem.itemCfg()->name, gem.quality()));

    const DCNumericalEx* cur = GemRow(slot, _index, 0);
    if (!cur) return;
    // The top level is recognised by the missing row, not by a stored limit: at level 10 without a
    // row for 11, the button and cost are hidden and MaxLabel appears.
    const DCNumericalEx* next = GemRow(slot, _index, 1);
    panel()
        .Show("BtnUpgrade", next != nullptr)
        .Show("MaterialLabel", next != nullptr)
        .Show("NextAttrGroup", next != nullptr)
        .Show("MaxLabel", !next);
    panel()["CurAttrGroup"]->SetLocalPosition(next ? kCurrentWithNext : kCurrentAlone);
    // The current level is written before `next` is tested, so that it is filled in at the top
    // level too.
    if (!ShowLevel(panel()["CurAttrGroup"], "Cur", slot.level, *cur) || !next) return;
    if (!ShowLevel(panel()["NextAttrGroup"], "Next", slot.level + 1, *next)) return;

    // The cost stands in the row of the level to be reached, the same row whose materials
    // OnUpgrade checks.
    const ConfigCapital* cost = next->materials.GetCapital();
    if (!cost || cost->type != CapitalType::Item) return;
    panel().Text("MaterialLabel",
                 TextOf(CommonText::kNeeds, GameHelper::GetItemName(cost->id, 0, CapitalType::Item, true),
                        GameHelper::GetMaterialStr(cost->count.value, cost->id, 0, CapitalType::Item)));
}

void YuHunUpgradePanel::OnUpgrade() const {
    const Ref<PlayerUnit> player = MainPlayer();
    const YuhunData& slot = player->GetYuhunData(_selectPetID, _index);
    if (!slot.equipData) return;
    // The row is looked up again at the click, since the slot may have changed after the last
    // redraw. At the top level it is null and nothing happens.
    const DCNumericalEx* next = GemRow(slot, _index, 1);
    if (next && player->itemContainer().CheckItemByList(next->materials, true)) {
        player->UpdateNumerical(SoulBoyYuHun, _selectPetID, _index);
    }
}

void YuHunUpgradePanel::OnReplace() const {
    OpenPanel(PanelEnum::YuHunEquipPanel, {_selectPetID, _index});
}

}  // namespace ombrix
