#pragma once

#include <vector>

#include "engine/time/timer_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TeamComponent;
class TroopsData;
struct DCNumericalEx;

/// The guild hub of a member: the hall with the guild's card and the doors to every guild feature, the guild
/// dungeons with their team rooms, the guild skills and the peach orchard. Arguments: the `TroopsTabType`, else the
/// hall. Each page is loaded the first time its tab shows and kept while the hub is open.
class TroopsPanel final : public OmbrixUIPanel<TroopsPanel> {
private:
    // The frame (troops_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    void OnChangeTab(TroopsTabType tab);
    void ShowTab();
    void UpdateNumerical(NumericalType type, u32 subType);
    void OnTroopsEvent(TroopsEventEnum event);
    void OnTroopsRecord(TroopsRecordType type);
    bool isHall() const { return _tabs.current() == TroopsTabType::Hall; }

    // The hall (troops_panel_hall.cpp)

    void InitHallPanel();
    void ShowHallPanel();
    void ShowName(const TroopsData& guild);
    void ShowMemberCount(const TroopsData& guild);
    void ShowNotice(const TroopsData& guild);
    /// Opens `target` for a commander or a deputy only.
    void OpenForOfficers(PanelEnum target);
    void OnOpenTroopsBoss();
    void OnOpenTroopsWar();
    void OnRecruit();

    // The guild dungeons (troops_panel_pass.cpp)

    void InitCopymapPanel();
    void ShowCopymapPanel();
    void ShowSelectCopymap();
    void OnSelectCopymap(u16 index);

    // The guild skills (troops_panel_skill.cpp)

    void InitSkillPanel();
    void ShowSkillPanel();
    void ShowSkillDetail();
    void OnSwitchSkill();
    void OnShowUnlock(const DCNumericalEx* row);
    void OnUpgradeSkill();

    // The orchard (troops_panel_orchard.cpp)

    void InitOrchardPanel();
    void ShowOrchardPanel();
    void ShowPeachRecords();
    void OnUsePeach(u32 kind);
    void OnOpenBox(u32 box);

    TabBar<TroopsTabType> _tabs;
    std::vector<Ref<Node>> _modelList;  // the dungeon bosses
    bool _isRecruiting = false;
    TimerHandle _troopsRecruitTimer;

    ui::View _hallPanel;
    ui::View _copymapPanel;
    ui::View _skillPanel;
    ui::View _orchardPanel;

    u16 _selectCopymapIdx = 0;
    ui::View _selectCopymap;
    Ref<TeamComponent> _copymapTeamComponent;

    bool _beAdvanceSkill = false;
    u16 _selectSkillSubType = 0;
    std::vector<AttributeType> _skillAttrList;

    u32 _peachMaxValue = 0;
};

}  // namespace ombrix
