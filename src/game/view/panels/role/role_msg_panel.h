#pragma once

#include <memory>

#include "game/types/social_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class DisplayPlayer;

/// A player's card. Arguments: (true) for the main player's own, or (false, id, name) for another's, which stays empty
/// until the server has described that player. The id is 0 where only the name is known.
class RoleMsgPanel final : public OmbrixUIPanel<RoleMsgPanel> {
public:
    static void Describe(ClassBuilder<RoleMsgPanel> type);

private:
    void OnStart(const Args& args) override;

    ui::View card() const { return panel()["TopGroup/RoleMsgGroup"]; }
    void BindButtons(bool isMainPlayer);
    void ShowProfile(const DisplayPlayer& profile);
    void ShowMonthCard(bool hasCard);
    void ShowBlacklistLabel(bool isListed);
    void ShowFollowLabel(bool isFollowed);

    void OnChat();
    void OnAttention();
    void OnShouTu();
    void OnLaHei();
    void OnCopyName();
    void OpenMonthCard();

    void SuccessQueryPlayer(std::shared_ptr<DisplayPlayer> profile);
    void AddFriend(FriendType type, u32 playerID);
    void DeleteFriend(u32 playerID);

    std::shared_ptr<DisplayPlayer> _disPlayer;  // null on the own card
    ModelPreview _showModel;
};

}  // namespace ombrix
