#pragma once

#include "game/player/player_unit.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

namespace ui {
class TextInput;
}

/// Lets a new player choose a sex and a name. When its countdown runs out, it creates the role as it stands.
class CreateRolePanel : public OmbrixUIPanel<CreateRolePanel> {
public:
    static void Describe(ClassBuilder<CreateRolePanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitJobBtns();
    void ShowSelectJob();
    void UpdateTime();

    void OnRandomName();
    void OnSelectSex(SexType sex);
    void OnSelectJob(JobType job);
    void OnSelectLeft() { OnSelectSex(otherSex()); }
    void OnSelectRight() { OnSelectSex(otherSex()); }
    void OnEnterGame();

    SexType otherSex() const { return _sex == SexType::Male ? SexType::Female : SexType::Male; }

    ui::View _topGroup;
    Ref<ui::TextInput> _nameInput;
    ModelPreview _showModel;
    /// Only builds the model; no manager knows it.
    PlayerUnit _player;
    SexType _sex = SexType::Female;
    JobType _job = JobType::RenZu;
    u32 _autoTime = 0;
    TimerHandle _timer;
};

}  // namespace ombrix
