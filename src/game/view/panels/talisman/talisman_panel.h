#pragma once

#include <set>

#include "game/player/item_container.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The four talisman slots and the talisman bag, with pages to raise a slot, to forge and to decompose.
/// A level belongs to the slot; what it is worth depends on the talisman worn there. Arguments: a `TalismanTabType`.
class TalismanPanel final : public OmbrixUIPanel<TalismanPanel> {
private:
    /// The subtype of `NumericalType::Talisman` under which the server counts perfect forges.
    static constexpr u32 kPerfectForges = 100;

    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitRedPoint();
    void DestroyShowModel() { _showModel.Clear(); }
    void ShowTab();
    void ShowFightPower();

    void UpdateNumerical(NumericalType type, Subtype subtype);
    void UpdateItem(ItemUpdateType type, u32 sn);
    void UpdateEquipItem(EquipType slot, bool isWorn);
    void TalismanMake(const ItemPtr& talisman);
    void DecomposeComplete();

    // The slots and the bag (talisman_panel_slots.cpp).
    static EquipType SlotAt(int index);
    static u32 LevelOf(EquipType slot);
    static ItemList BagTalismans();
    EquipType selectedSlot() const { return SlotAt(_gridIdx); }
    ui::View slotRow() const { return panel()["FabaoGroup/TopGroup/TalismanItemGroup"]; }
    ui::View bagGrid() const { return panel()["TalismanBagGroup/ScrollView/Grid"]; }

    void ShowFabaoGrid();
    void ShowFabaoGridItem(int index);
    void ShowSelection();
    void OnSelectGrid(int index);
    void ShowTalismanBag();
    /// Refills the "ScrollView" below `parent` with the bag's talismans.
    void ListBag(ui::View parent);
    /// Fills `bagItem`, or without one a new row of the grid. With `sort` the grid is laid out at once.
    void AddBagItem(const ItemPtr& data, Row bagItem, ui::View grid, bool sort);
    void RemoveBagItem(u32 sn);
    void OnOpenFabaoTips(const ItemPtr& talisman, bool isWorn);
    void OnLock(Row row, u32 sn);

    // Raising a slot (talisman_panel_upgrade.cpp).
    void InitShengjiPanel();
    /// The upgrade page, or for an empty slot the bag to fill it from.
    void ShowUpgradeOrBag();
    void ShowShengjiPanel();
    void OnUpgrade();
    void OnAutoBuy();

    // Forging (talisman_panel_forge.cpp).
    void InitDazaoPanel();
    void ShowDazaoPanel();
    void ShowMakeMaterials();
    void ShowMaterialCounts();
    void ShowPerfectCount();
    void OnGetMaterial(const ConfigCapital& material);
    void OnCommonMake();
    void OnPerfectMake();
    void OnAutoBuyMakeMaterial();
    void OnOpenIllustrationPanel();

    // Decomposing (talisman_panel_resolve.cpp).
    void InitFenjiePanel();
    void ShowResolvePanel();
    void ShowResolveCount();
    void OnChangeQuality(Row button, EquipQuality quality);
    void OnResolve();

    TabBar<TalismanTabType> _tabs;
    ModelPreview _showModel;
    int _gridIdx = 0;

    // The pages are empty until they are first needed.
    ui::View _upgradePage;
    ui::View _makePage;
    ui::View _resolvePage;

    // What each page last asked the auto-buy switch to be. Its tick shows what the server has stored.
    bool _isAutoBuy = false;
    bool _isAutoBuyMake = false;

    bool _initMakeMaterial = false;
    std::set<EquipQuality> _resolveSelectDic;
};

}  // namespace ombrix
