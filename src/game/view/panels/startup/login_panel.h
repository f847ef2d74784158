#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The title screen: signs the user in at the platform, shows the chosen server, and starts the login.
class LoginPanel : public OmbrixUIPanel<LoginPanel> {
public:
    static void Describe(ClassBuilder<LoginPanel> type);

private:
    void OnStart(const Args& args) override;

    void ShowVersions();
    void ShowLastEnteredServer();
    void ShowNewServer();
    void ShowSelectServer();
    /// False, with nothing changed, for a position outside the server list.
    bool ShowServer(i32 idx);

    void EnterGame();
    void OnSelectServer();
    void OnOpenBulletinPanel();

    i32 _curServerIdx = -1;
    u32 _loginTime = 0;
};

}  // namespace ombrix
