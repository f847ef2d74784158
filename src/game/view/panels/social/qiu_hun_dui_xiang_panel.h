#pragma once

#include <vector>

#include "game/types/friend_data.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Whom the player may propose to: the mutual friends who are online and unmarried, the strongest first.
class QiuHunDuiXiangPanel final : public OmbrixUIPanel<QiuHunDuiXiangPanel> {
private:
    void OnStart(const Args& args) override;

    bool IsCandidate(const FriendData& friendData) const;
    void OnSelect(const FriendPtr& data);

    std::vector<FriendPtr> _list;
    std::vector<FriendPtr> _fansList;
};

}  // namespace ombrix
