#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/datacfg/config_data.h"
#include "game/types/item_enums.h"
#include "game/types/item_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class OmbrixDataFunc;

/// The god equipment of the ten red slots: refining (re-rolling the refined part of a piece's attributes, and the
/// first piece of an empty slot by exchange), infusion, weapon souls and the suit. Arguments: the `GodEquipTabType`
/// and the first slot of the equipment page that opened it, which the panel hands back on closing.
class GodEquipPanel final : public OmbrixUIPanel<GodEquipPanel> {
public:
    /// The red slots, from `RedWeapon` on.
    static constexpr int kSlotCount = ToNumber(EquipType::RedEquipMax) - ToNumber(EquipType::RedWeapon);

    static void Describe(ClassBuilder<GodEquipPanel> type);

    void OnClosePanel() override;
    /// The overlay with the infusion totals and the complete-set bonus.
    void ShowQuenchingTips();

private:
    // The frame: tabs, slot list, the current piece and the events (god_equip_panel.cpp)

    void OnStart(const Args& args) override;
    /// Whether any slot holds a piece; if not the player is told.
    static bool CheckEquip();
    void ShowTab();
    void ShowRedEquip();
    void OnSelectRedEquip(EquipType slot);
    /// Moves the selection mark to the row of `_selectType`.
    void MarkSelectedSlot();
    void ShowCurrentRedEquip(u32 itemID);
    ItemPtr SelectedPiece() const;
    /// The material of the next level of infusion or of the set, beside the button that spends it.
    static void ShowLevelCost(ui::View group, const ConfigCapital& material);

    void UpdateItem(ItemUpdateType type, u32 sn);
    void UpdateEquipItem(EquipType type, bool equip);
    void UpdateEquipBaptize(EquipType type);
    void UpdateNumerical(NumericalType type, u32 subType);

    // Refining (god_equip_panel_refine.cpp)

    void InitCuilianPanel();
    void ShowCuilianEquip();
    void ShowExchange();
    void UpdateEquipBaptizeAttr();
    void ShowCuilianMaterial();
    void OnCuilian();
    void OnHighCuilian();
    void OnSaveCuilian();
    void OnExchange();
    void OnOpenAwakePanel();
    void OnOpenResolve();

    // Infusion and its tips (god_equip_panel_infuse.cpp)

    void InitZhulingPanel();
    void ShowZhulingPanel();
    void ShowZhulingAtr();
    void ShowZhulingExp();
    void ShowZhulingMaterial();
    void OnUpgradeZhuling();
    void ShowInfuseTotals(ui::View tips);
    void ShowCompleteSet(ui::View tips);

    // Weapon souls (god_equip_panel_soul.cpp)

    void InitBinghunPanel();
    void ShowBinghunPanel();
    void InitBinghunEquips();
    void ShowBinghunEquipItem(Row row, EquipType slot);
    void OnSelectBinghunItem(EquipType slot);
    void ShowBinghunCurrentItem();
    void ShowBinghunAttr();
    void OnActiveBinghun();

    // The suit (god_equip_panel_suit.cpp)

    void InitTaozhuangPanel();
    void ShowTaozhuangPanel();
    void ShowSuitAttr();
    void ShowSuitLevel(EquipType slot, u32 level);
    void ShowSuitMaterial();
    void OnActiveSuit();

    TabBar<GodEquipTabType> _tabs;
    EquipType _equipType = EquipType::Weapon;
    EquipType _selectType = EquipType::RedWeapon;
    EquipType _selectBinhunType = EquipType::RedWeapon;
    Row _selectItem;
    u32 _showItemID = 0;
    const ConfigCapital* _cuilianMaterial = nullptr;
    const ConfigCapital* _cuilianHighMaterial = nullptr;
    u32 _zhulingMaterialID = 0;
    u32 _suitMaterialID = 0;

    // Each page is empty until its tab is first shown; the overlay until it is first asked for.
    ui::View _cuilianPanel;
    ui::View _zhulingPanel;
    ui::View _binghunPanel;
    ui::View _taozhuangPanel;
    ui::View _quenchingTips;
};

/// Attribute `i` of `attrs` on child `i` of `grid`, in the child's label at `label`, worded by `text`; a child
/// without an attribute has that label hidden.
void ShowAttrSlots(ui::View grid, const OmbrixDataFunc& attrs,
                   const std::function<std::string(const ConfigAttribute&)>& text, std::string_view label = {});

/// Whether the piece can be awakened into its next form now: the form exists, the role's level is high enough and
/// the bag holds the material less what the piece itself is worth. False for null.
bool AwakePrompt(const ItemData* piece);

/// The awakening material of the piece that `next` awakens from, with the refund of `worn` taken off its count; null
/// when the next form has no exchange row or that row no material.
std::optional<ConfigCapital> AwakeNeed(u32 next, const ItemData* worn);

}  // namespace ombrix
