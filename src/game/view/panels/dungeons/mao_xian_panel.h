#pragma once

#include <array>

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The adventure hall: the expedition's road, the exploration errands, the mine contest and the ancient spirits, one
/// tab each. Argument: the `MaoXianTabType` to show, the expedition by default.
///
/// The pages are loaded when their tab is first shown and kept. The road's three figures (the blessing spirits of
/// stages 4 and 9 and the scholar of stage 7) are made again at each drawing of the map and go with the hall.
class MaoXianPanel final : public OmbrixUIPanel<MaoXianPanel> {
private:
    // The frame (mao_xian_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    void ShowTab();
    void OnShowRuleTips();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateExpeditionData();
    static u32 Misc(MiscType type);

    // The exploration errands and the two pages that only show their layout (mao_xian_panel.cpp)

    void ShowTanXianPanel();
    void OnSelectTanXianPage(int page);
    void ShowTanXianTasks();
    void ShowKuangShanPanel();
    void ShowShengLingPanel();

    // The expedition's road (mao_xian_panel_expedition.cpp)

    void ShowYuanZhengPanel();
    void ShowMap();
    void ShowMapItem(Row item, int index);
    void ShowChest(Row item, int index);
    void ScrollToStage(u32 passed);
    void ShowModel(size_t slot, Row item);
    void ShowShuShengModel();
    void ShowResetLabel();
    void ShowLookTeamPrompt();
    void ShowChests();
    /// Whether a chest of a stage that has been won is still closed.
    static bool IsRewardPending();

    void OnClickStage(u32 stage);
    void OnClickChest(u32 stage);
    void OnClaimAll();
    void OnClickZhuFu(u32 stage, bool first);
    void OnClickShuSheng(u32 stage);
    void OnOpenReset();
    void OnConfirmReset();
    void OnOpenBuffTips();

    MaoXianTabType _tabType = MaoXianTabType::YuanZheng;
    TabBar<MaoXianTabType> _tabs;
    /// The blessing spirit of stage 4, the scholar, the blessing spirit of stage 9.
    std::array<ModelPreview, 3> _listShowModel;
    int _tanXianTabType = 0;
    TabBar<int> _tanXianTabs;

    ui::View _yuanZhengPanel;
    ui::View _tanXianPanel;
    ui::View _kuangShanPanel;
    ui::View _shengLingPanel;
};

}  // namespace ombrix
