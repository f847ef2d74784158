#pragma once

#include "game/player/task_data.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCItem;
struct DCMonster;

/// Announces an achievement goal that has just been reached, with its rewards, and claims them at once. A goal that
/// unlocks a monster, an item or a growth line's stage shows it on the activate page; any other the achieve page.
/// Argument: the goal's `TaskPtr`.
class AchievePanel final : public OmbrixUIPanel<AchievePanel> {
public:
    static void Describe(ClassBuilder<AchievePanel> type);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitAchievePanel();
    void ShowAchievePanel();
    void InitActivatePanel();
    void ShowActivatePanel();
    /// Fills the name and the rewards that both pages have, and makes both buttons claim.
    void ShowGoal(ui::View page);
    void ShowItem(const DCItem& item);
    void ShowGrowth();
    void ShowTitle(std::string_view sprite);

    void OnTripleReward();
    void OnGetReward();
    using IOmbrixUIPanel::OnClosePanel;
    /// Any confirmed reward ends the announcement.
    void OnClosePanel(u32 taskID);
    void DestroyShowModel();

    TaskPtr _data;
    TaskTargetType _type = TaskTargetType::None;
    const DCMonster* _monster = nullptr;
    const DCItem* _item = nullptr;
    u32 _targetSubtype = 0;  // of a growth target, the line's `NumericalType`
    ui::View _achievePage;
    ui::View _activatePage;
    ModelPreview _showModel;
};

}  // namespace ombrix
