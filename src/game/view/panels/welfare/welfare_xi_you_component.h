#pragma once

#include <map>
#include <string>

#include "game/player/task_data.h"
#include "game/types/social_enums.h"
#include "game/types/table_enums.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// The welfare hall's pilgrims' page: the three highest players of the server with their looks, the world level, the
/// day's activation with its boxes to pick and claim, and the gift that the world level and the player's level earn.
/// The hall loads the template "WelfareXiYouPanelComponent" and calls `Init` whenever the tab shows.
class WelfareXiYouComponent final : public UIComponent {
public:
    void Init();
    /// The hall drops the models whenever its tab changes.
    void DestroyShowModel();

private:
    void ShowPanel();
    void ShowPlayers();
    void ShowBoxItem();
    void ShowRewardItem(u32 worldLevel);
    /// The look of a weapon or wings id: the item's shape, else that of the UI configuration row; empty when neither.
    static std::string GetShapeResName(UIConfigType type, u32 id);

    void OnSelectItem(Ref<Node> box);
    void OnGetReward();
    static void OnLink();
    static void OnShowTips();
    void SuccessTaskReward(u32 taskID);
    void UpdateRankList(RankListArea area, RankListType type);
    void Destroy() override { DestroyShowModel(); }

    bool _isInit = false;
    std::map<int, Ref<Node>> _shapeDic;  // by the player's slot
    TaskPtr _task;                       // whose progress is the activation
    Ref<Node> _selectBoxItem;
};

}  // namespace ombrix
