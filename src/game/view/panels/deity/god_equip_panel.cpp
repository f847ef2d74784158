/*
 * Runs the frame around four tabs: the slot grid, the current piece and the reactions to game
 * events, while the Init and Show methods of each page draw its contents. ShowTab sets what is
 * visible, then prepares the page and fills it. Refining, infusion and the suit share the slot in
 * _selectType; weapon souls hide the grid and keep a selection of their own. The event handlers
 * look at the current tab first and redraw just the parts that the change touches, because a
 * page's view is empty until its tab has been shown.
 */
#include "game/view/panels/deity/god_equip_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/god_equip_prompts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3006};
constexpr TextId kNoGodEquip{102};
constexpr Subtype kEmptySlotPictures{103};

// In the order of the toggles: child 2 gets the GodEquipBingHunTab dot. A fifth toggle would make
// the `at` in OnStart throw, so the two have to grow together.
constexpr std::array kTabDots{PromptType::GodEquipCuiLianTab, PromptType::GodEquipZhuLingTab,
                              PromptType::GodEquipBingHunTab, PromptType::TaoZhuangTab};

// The way back from SlotOf: RedWeapon gives 0, the slot after it 1. Slots before RedWeapon would
// give a negative index.
int IndexOf(EquipType slot) {
    return ToNumber(slot) - ToNumber(EquipType::RedWeapon);
}

/// The suit level of a slot, as a mark beside every picture of its piece.
void ShowSuitMark(Row view, EquipType slot) {
    const u32 level = MainNumerical(NumericalType::RedEquipLevel, slot);
    // At level 0 both labels are hidden and the old number stays in the text, unseen.
    view.Show("SuitLab", level != 0).Show("LevelLab", level != 0);
    if (level != 0) view.Text("LevelLab", level);
}

}  // namespace

void ShowAttrSlots(ui::View grid, const OmbrixDataFunc& attrs,
                   const std::function<std::string(const ConfigAttribute&)>& text, std::string_view label) {
    // The children of the grid set the limit: with four children and six attributes, the last two
    // are not shown.
    ForEachRow(grid, [&](Row line, int index) {
        const ConfigAttribute* attr = attrs.GetAttribute(index);
        line.Show(label, attr != nullptr);
        if (attr) line.Text(label, text(*attr));
    });
}

void GodEquipPanel::Describe(ClassBuilder<GodEquipPanel> type) {
    OmbrixUIPanel::Describe(type);
    // The method is registered under this string, so the name must stay as it is for whoever calls
    // it by name.
    type.Handler("ShowQuenchingTips", &GodEquipPanel::ShowQuenchingTips);
}

void GodEquipPanel::OnStart(const Args& args) {
    // This is the slot to return to on closing, not the one selected here; the selection starts at
    // RedWeapon.
    _equipType = args.Get(1, EquipType::Weapon);
    _selectType = _selectBinhunType = EquipType::RedWeapon;

    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, args.Get(0, GodEquipTabType::CuiLian), [this] { ShowTab(); });
    // Refining stays open to a player without god equipment, since the first piece of a slot is
    // exchanged for there. The other three tabs need at least one worn piece.
    _tabs.SetGuard([](GodEquipTabType tab) { return tab == GodEquipTabType::CuiLian || CheckEquip(); });
    ShowTab();

    ForEachRow(toggles, [this](Row tab, int index) { AddPromptPoint(kTabDots.at(index), tab, 0, 0); });
    Listen<EventTypes::UpdateItem>(&GodEquipPanel::UpdateItem);
    Listen<EventTypes::UpdateEquipItem>(&GodEquipPanel::UpdateEquipItem);
    Listen<EventTypes::UpdateNumerical>(&GodEquipPanel::UpdateNumerical);
    Listen<EventTypes::UpdateEquipBaptizeAttr>(&GodEquipPanel::UpdateEquipBaptize);
}

void GodEquipPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::PlayerPanel, {PlayerTabType::Role, _equipType});
}

// Stops at the first piece found. The broadcast makes this unsuitable as a silent test.
bool GodEquipPanel::CheckEquip() {
    for (int index = 0; index < kSlotCount; ++index) {
        if (MainPlayer()->GetEquip(SlotOf(EquipType::RedWeapon, index))) return true;
    }
    AddBroadcast(TextOf(kNoGodEquip));
    return false;
}

// Null while the selected slot is empty, which refining allows.
ItemPtr GodEquipPanel::SelectedPiece() const {
    return MainPlayer()->GetEquip(_selectType);
}

void GodEquipPanel::ShowTab() {
    const GodEquipTabType tab = _tabs.current();
    panel()
        .Show("EquipGrid", tab != GodEquipTabType::BingHun)
        .Show("CurrentQuenchingItem", tab == GodEquipTabType::CuiLian || tab == GodEquipTabType::ZhuLing)
        .Text("TitleLab", TextPart(kTitles, tab));
    // The pages stand in the same order as kTabDots.
    _tabs.ShowPage(panel(), {"QuenchingPanelGroup", "FixsoulPanelGroup", "EquipsoulPanelGroup", "SuitPanelGroup"});

    switch (tab) {
        case GodEquipTabType::CuiLian:
            // Init comes before the Show calls in each case, as the page they fill is empty until
            // its tab is first shown.
            InitCuilianPanel();
            ShowRedEquip();
            ShowCuilianEquip();
            break;
        case GodEquipTabType::ZhuLing:
            InitZhulingPanel();
            ShowRedEquip();
            ShowZhulingPanel();
            break;
        case GodEquipTabType::BingHun:
            InitBinghunPanel();
            ShowBinghunPanel();
            break;
        case GodEquipTabType::TaoZhuang:
            InitTaozhuangPanel();
            ShowTaozhuangPanel();
            break;
    }
}

void GodEquipPanel::ShowRedEquip() {
    ForEachRow(panel()["EquipGrid"], [this](Row row, int index) {
        // Children of the grid beyond the red slots are left untouched.
        if (index >= kSlotCount) return;
        const EquipType slot = SlotOf(EquipType::RedWeapon, index);
        const ItemPtr piece = MainPlayer()->GetEquip(slot);
        row.Show("Bg", piece != nullptr)
            .Show("UnActive", piece == nullptr)
            .Show("ItemNameLab", piece != nullptr)
            .Show("ItemIcon", piece != nullptr);
        if (piece) {
            row.Text("ItemNameLab", Format("Lv.{0}", piece->level())).Sprite("ItemIcon", piece->itemCfg()->icon);
            ShowSuitMark(row, slot);
        } else {
            row.Sprite("UnActive", GameHelper::GetUIConfigRes(kEmptySlotPictures, 0, index))
                .Hide("SuitLab")
                .Hide("LevelLab");
        }
        // The dot depends on the tab as well as on the slot, so the grid has to be redrawn when
        // either the tab or the holdings change.
        row.Show("Prompt", prompt::GodEquipItem(slot, _tabs.current()))
            .Show("Opt", slot == _selectType)
            .OnClick(this, [this, slot] { OnSelectRedEquip(slot); });
        // Remembered so that MarkSelectedSlot can take the mark off this row later.
        if (slot == _selectType) _selectItem = row;
    });
}

void GodEquipPanel::OnSelectRedEquip(EquipType slot) {
    if (slot == _selectType) return;
    const GodEquipTabType tab = _tabs.current();
    // Only refining lets an empty slot be selected; elsewhere the old selection stays and the
    // player is told.
    if (tab != GodEquipTabType::CuiLian && !MainPlayer()->GetEquip(slot)) {
        AddBroadcast(TextOf(kNoGodEquip));
        return;
    }
    // Set before anything is redrawn, because the mark and the pages read the slot from this
    // field.
    _selectType = slot;
    MarkSelectedSlot();
    switch (tab) {
        case GodEquipTabType::CuiLian: ShowCuilianEquip(); break;
        case GodEquipTabType::ZhuLing: ShowZhulingPanel(); break;
        case GodEquipTabType::TaoZhuang:
            ShowSuitAttr();
            ShowSuitMaterial();
            break;
        case GodEquipTabType::BingHun: break;
    }
}

void GodEquipPanel::MarkSelectedSlot() {
    if (_selectItem) _selectItem.Hide("Opt");
    // If the grid has no such child, the remembered row becomes empty and no row carries the mark.
    _selectItem = panel()["EquipGrid"].Child(IndexOf(_selectType));
    if (_selectItem) _selectItem.Show("Opt");
}

void GodEquipPanel::ShowCurrentRedEquip(u32 itemID) {
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    if (!item || !DataConfigExtraFactory::GetItemEx(itemID)) return;
    const ui::View current = panel()["CurrentQuenchingItem"];
    current.Sprite("ItemIcon", item->icon)
        .Text("ItemNameLab", item->name)
        .Text("LevelLabel", Format("Lv.{0}", item->level));
    // The slot comes from the item's own subtype, so the mark also fits an item that is not worn.
    ShowSuitMark(current, Subtype(item->subType).As<EquipType>());
}

void GodEquipPanel::ShowLevelCost(ui::View group, const ConfigCapital& material) {
    group.Sprite("IconItem/ItemIcon", GameHelper::GetItemIcon(material.id, 0, CapitalType::Item))
        .Text("NeedCapital",
              Format("{0}[009500]* {1}[-]", GameHelper::GetItemName(material.id, 0, CapitalType::Item, true),
                     material.count.value))
        .Text("HaveCapital/Label", MainPlayer()->itemContainer().GetItemCount(material.id));
    GameHelper::SetOutputLink(group.Find<ui::Label>("Source/LinkLabel"), material.id);
}

void GodEquipPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemContainer& bags = MainPlayer()->itemContainer();
    // Null when the stack is used up. Its id can then no longer be compared, so the cases below
    // refresh on null and skip only an item known to be a different one.
    const ItemPtr item = bags.GetItem(sn, ItemContainerType::ItemBag);
    switch (_tabs.current()) {
        case GodEquipTabType::ZhuLing:
            if (item && item->id() != _zhulingMaterialID) return;
            ShowZhulingMaterial();
            ShowRedEquip();
            break;
        case GodEquipTabType::CuiLian: {
            const u32 material = GameConstant::GetValue(ConstantType::RedMaterialID);
            if (item && item->id() != material) return;
            // A stack that is gone leaves the others: the label counts the whole bag.
            _cuilianPanel.Text("ExchangeGroup/HaveCapital/Label", bags.GetItemCount(material));
            ShowRedEquip();
            break;
        }
        case GodEquipTabType::TaoZhuang:
            if (item && item->id() != _suitMaterialID) return;
            ShowSuitMaterial();
            ShowRedEquip();
            break;
        case GodEquipTabType::BingHun: break;
    }
}

void GodEquipPanel::UpdateEquipItem(EquipType type, bool equip) {
    // Taking a piece off is ignored, as are changes in slots other than the selected one.
    if (!equip || type != _selectType || _tabs.current() != GodEquipTabType::CuiLian) return;
    ShowRedEquip();
    ShowCuilianEquip();
}

void GodEquipPanel::UpdateEquipBaptize(EquipType type) {
    // A re-roll changes the attributes alone, so the grid and the piece's picture are left as they
    // are.
    if (_tabs.current() == GodEquipTabType::CuiLian && type == _selectType) UpdateEquipBaptizeAttr();
}

void GodEquipPanel::UpdateNumerical(NumericalType type, u32 subType) {
    using enum NumericalType;
    const GodEquipTabType tab = _tabs.current();
    switch (type) {
        case RedEquipInfuseSoul:
            if (tab != GodEquipTabType::ZhuLing) return;
            // The whole grid is redrawn, whichever slot was infused, while the page follows only
            // the selected slot.
            ShowRedEquip();
            if (subType == ToNumber(_selectType)) ShowZhulingPanel();
            break;
        case RedEquipInfuseSoulExp:
            if (tab == GodEquipTabType::ZhuLing) ShowZhulingExp();
            break;
        case ClientUseUpdate:
            // For this event the subtype names the numerical that changed, not a slot, so the rows
            // of all worn pieces are refreshed.
            if (subType == ToNumber(RedEquipSoul) && tab == GodEquipTabType::BingHun) {
                ShowBinghunAttr();
                // Counts rows apart from slots because empty slots have no row: with pieces in
                // slots 0, 2 and 5, slot 5 is row 2. This holds as long as the list is built in
                // slot order.
                int row = 0;
                for (int index = 0; index < kSlotCount; ++index) {
                    const EquipType slot = SlotOf(EquipType::RedWeapon, index);
                    if (MainPlayer()->GetEquip(slot))
                        ShowBinghunEquipItem(_binghunPanel["ScrollView/Grid"].Child(row++), slot);
                }
            }
            break;
        case RedEquipLevel: {
            if (tab != GodEquipTabType::TaoZhuang) return;
            const auto slot = static_cast<EquipType>(subType);
            // The row is found from the slot in the event, so a slot that is not selected gets its
            // new mark too.
            ShowSuitMark(panel()["EquipGrid"].Child(IndexOf(slot)), slot);
            ShowSuitLevel(slot, MainNumerical(type, subType));
            // The cost shown is that of the level after the new one.
            if (slot == _selectType) ShowSuitMaterial();
            break;
        }
        case RedEquipSuit:
            if (tab == GodEquipTabType::TaoZhuang) ShowSuitAttr();
            break;
        default: break;
    }
}

}  // namespace ombrix
