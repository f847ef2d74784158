#pragma once

#include "game/player/player_unit.h"
#include "game/player/task_data.h"
#include "game/types/relation_records.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/panels/social/mentor_parts.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_component.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct PanelData;

/// The player's mentor, apprentices and invitations, in three tabs. A host loads the template "ShiTuPanelComponent"
/// and calls `Init` once.
class ShiTuPanelComponent final : public UIComponent {
public:
    static void Describe(ClassBuilder<ShiTuPanelComponent> type);

    enum Tab : int { kMyMentor, kMyApprentices, kInvitations };

    void Init();

    void OnLookForMentor();
    void OnOpenMall();
    void OnOpenHelp() {}

private:
    void ShowTab();
    /// Switches to the invitations, as the empty apprentice places do.
    void ToInvitations();

    void ShowShifu();
    bool CanGraduate() const;
    void ShowGraduation();
    void OnGraduate(int index);
    void ShowMentorTaskGroup();

    void ShowTudi();
    void OnPopilTaskList(int tab);
    void ShowPupilDate();
    void ShowPopilTaskGroup();
    /// The apprentice whose tasks are shown, or none.
    MentorOrPupilPtr ShownPupil() const;

    void ShowYaoqing();
    void OnShoutu(const LookForMentorPtr& seeker);
    void OnTongyi(const RecruitNotifyPtr& invitation);
    void OnJujue(const RecruitNotifyPtr& invitation);

    void OnCancelRelation(const MentorOrPupilPtr& relation);
    void OnWorkMask(u32 id);
    void OnTaskReward(const TaskPtr& task);
    void OnGoPanel(const PanelData* target);

    /// Copies the ids and their records from the player.
    void ReadRelations();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateMentorOrPupilData(const MentorOrPupilPtr& data);
    void UpdatePupilDataTask(SyncPupilDataTask notice);
    void UpdateTask(TaskEventType kind, TaskType type, TaskSubType subType);

    TabBar<int> _tabs;
    int _tabType = kMyMentor;
    int _tab = 0;  // the apprentice shown: 0 the first, 1 the second
    MentorRelations _relations;
};

/// The frame of the mentor and apprentice pages, with the rules.
class ShiTuPanel final : public OmbrixUIPanel<ShiTuPanel> {
private:
    void OnStart(const Args& args) override;
};

}  // namespace ombrix
