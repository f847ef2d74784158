#pragma once

#include <array>
#include <memory>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
class RecordData;

/// The lucky wheel: the wheels of arms, totems and awakening on tabs, each with its draw buttons, prize pool, recent
/// prizes and odds. The totem page serves the wheel of awakening too. Arguments: [the tab], optional.
class LuckyWheelPanel final : public OmbrixUIPanel<LuckyWheelPanel> {
public:
    /// Whether the tab's feature is open to the player. A locked wheel of arms moves the panel to the totems.
    bool CheckOpenFunc(LuckyWheeelTabType tab, bool notice);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void InitEquipTreasurePanel();
    void InitTotemTreasurePanel();
    void ShowPanel();
    void InitTreasureBtns();
    void UpdateTreasureShowItems();
    void ShowRecords();
    void ShowTreasureRecords(RecordType type, Subtype subType);
    void AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& record);
    void OnTreasure(TreasureBtnType kind, const ConfigCapital& cost);
    void OnShowProbability();
    void OnChangeTab();
    void UpdateNumerical(NumericalType type, Subtype subType);
    const descent::Records& records() const;

    LuckyWheeelTabType _tabType = LuckyWheeelTabType::GodEquip;
    MiscType _miscType = MiscType::GodEquipTreasure;
    TreasureSubtype _subType = TreasureSubtype::GodEquipTreasure;
    IsTipsType _tipsType = IsTipsType::GodEquipTreasure;
    u16 _uiconType = 123;
    TabBar<LuckyWheeelTabType> _tabs;
    ui::View _equipPage;
    ui::View _totemPage;
    // The widgets of the page of the tab being shown.
    ui::View _recordScrollView;
    ui::View _recordGrid;
    ui::View _itemGroup;
    ui::View _treasureBtnGroup;
    ui::View _btnProbability;
    // Each wheel asks for its recent prizes once, however often its tab is shown.
    std::array<descent::Records, 3> _records{descent::Records{TreasureSubtype::GodEquipTreasure, TextId{500}},
                                             descent::Records{TreasureSubtype::TotemTreasure, TextId{500}},
                                             descent::Records{TreasureSubtype::AwakenTreasure, TextId{500}}};
};

}  // namespace ombrix
