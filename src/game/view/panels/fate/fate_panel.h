#pragma once

#include <memory>
#include <vector>

#include "game/player/item_data.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class RecordData;

/// The fate stones: the twelve fate slots with their stones and upgrades, and the draw that brings stones (defying
/// fate). Arguments: the `FateTabType`.
class FatePanel final : public OmbrixUIPanel<FatePanel> {
private:
    // The frame and the events (fate_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;
    /// Defying fate has a function of its own, which may still be locked.
    static bool CheckOpenFunc(FateTabType tab, bool broadcast);
    void ShowTab();
    void OnGetMingGe();
    void OnShowRuleTips();

    void UpdateMingGeLevel(EquipType slot);
    void UpdateEquipItem(EquipType slot, bool equipped);
    void UpdateNumerical(NumericalType type, Subtype subtype);
    void UpdateItem(ItemUpdateType kind, u32 sn);
    void QueryRecord(RecordType type, Subtype subtype);
    void AddRecord(RecordType type, Subtype subtype, const std::shared_ptr<RecordData>& record);

    // The slots (fate_panel_slots.cpp)

    void CommonMingGe();
    void InitFatePanel();
    bool IsGoldenShown() const;
    ui::View ShownGroup() const;
    void CanEquipList();
    void ShowFatePanel();
    void ShowFatePower();
    void ShowSlot(Row slot, EquipType type);
    void ShowSelectFate();
    void OnSelectCommonFate(EquipType slot);
    void OnSwitchMingGeType();
    void OnUpgradeMingGe();
    void OnEquipFate();
    void OPenllAllAttr();
    void OnOpenIllustrationPanel();
    void OnOpenResolvePanel();
    void OnOpenSynthesisePanel();
    void OnOpenStrengthenPanel();
    void OnOpenAwakePanel();
    void OnOpenConversionPanel();

    // Defying fate (fate_panel_draw.cpp)

    void InitRebelliousPanel();
    void ShowNiMingPanel();
    /// The stage that the draw is at; the server may count beyond the last.
    static u32 Stage();
    void ShowStages();
    /// False when the stage has no price.
    bool ShowDrawCost();
    void ShowRecords();
    void AddTwistedRecord(const RecordData& record);
    void ShowIncomes();
    void OnNiMing(u32 count);
    void OnActiveHunYuan();

    TabBar<FateTabType> _tabs;
    EquipType _selectFateType = EquipType::MingGe1;
    /// The common stones as they were when the panel opened.
    std::vector<ItemPtr> _mingGeDic;
    std::vector<ItemPtr> _equipList;

    // Each page is empty until its tab is first shown.
    ui::View _fatePanel;
    ui::View _rebelliousPanel;
};

}  // namespace ombrix
