#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Says why the link is down; its argument is a `NetworkEventType`. A lost link is retried for a while, and the
/// network manager closes the panel when it is back. Otherwise the only way on is a new login.
class NetDisconnectPanel : public OmbrixUIPanel<NetDisconnectPanel> {
public:
    static void Describe(ClassBuilder<NetDisconnectPanel> type);

private:
    void OnStart(const Args& args) override;

    void StartReconnecting();
    static void OnReconnect();
    void ShowReLogin();
    void OnReLogin();
};

}  // namespace ombrix
