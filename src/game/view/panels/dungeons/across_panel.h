#pragma once

#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TeamComponent;

/// The cross-server hub: the team dungeon of the servers with its team rooms, the cross-server boss, and the chapters
/// of the tribulations. Argument: the `AcrossTabType`, else the team dungeon. Each page is made on its tab's first
/// showing and kept while the hub is open.
class AcrossPanel final : public OmbrixUIPanel<AcrossPanel> {
private:
    // The frame (across_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    static bool CheckOpenFunc(AcrossTabType tab, bool broadcast);
    void OnChangeTab(AcrossTabType tab);
    void ShowTab();
    void OnShowRuleTips();
    void OnOpenMallPanel();

    // The team dungeon and the boss (across_panel_team.cpp)

    void InitAcrossPassPanel();
    void ShowCrossTeam();
    void OnSelectCrossTeam(u16 index);
    void InitAcrossBossPanel();

    // The tribulations (across_panel_tribulation.cpp)

    void InitBaShiYiNanPanel();
    void ShowBaShiYiNanPanel();
    void OnEnterBaShiYiNan(u16 index);
    void OnShowBaShiYiNanRecord(u16 index);

    TabBar<AcrossTabType> _tabs;
    std::vector<Ref<Node>> _modelList;  // the bosses of the cards

    ui::View _acrossPassPanel;
    ui::View _acrossBossPanel;
    ui::View _baShiYiNanGrid;
    Ref<TeamComponent> _teamComponent;

    u16 _selectCopymapIdx = 0;  // 0 for none
    Row _selectCopymapItem;
};

}  // namespace ombrix
