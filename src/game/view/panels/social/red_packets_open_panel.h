#pragma once

#include <string>

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A red packet that another player's recharge scattered, before and after the grab.
/// Arguments: the packet's id (u32) and the name of the player who paid for it.
class RedPacketsOpenPanel final : public OmbrixUIPanel<RedPacketsOpenPanel> {
private:
    void OnStart(const Args& args) override;

    void OnRob();
    void UpdateRedPackage(u16 moneyCount);

    u32 _redPackageID = 0;
    std::string _redPackageName;
};

}  // namespace ombrix
