#pragma once

#include "game/types/friend_data.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Asks before a followed player is dropped. Arguments: that player's `FriendPtr`.
class DeleteFriendTipsPanel final : public OmbrixUIPanel<DeleteFriendTipsPanel> {
private:
    void OnStart(const Args& args) override;
    void OnConfirm();

    FriendPtr _data;
    FriendType _type = FriendType::Attention;
};

}  // namespace ombrix
