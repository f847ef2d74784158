/*
 * Fills a card with the player passed in and, once confirmed, asks FriendManager to drop them. The
 * buttons are bound only after the player is known to be present, so OnConfirm can use _data
 * without checking it again.
 */
#include "game/view/panels/social/delete_friend_tips_panel.h"

#include "game/social/friend_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kStopFollowing{795};

}  // namespace

void DeleteFriendTipsPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _data = args.Get<FriendPtr>(0);
    if (!_data) return;
    OnClick("Panel/ConfirmBtn", &DeleteFriendTipsPanel::OnConfirm);
    OnClick("Panel/CancelBtn", &DeleteFriendTipsPanel::Close);
    panel()
        .Text("Card/Name", _data->name)
        .Text("Card/Level", TextOf(CommonText::kLevel, _data->level))
        .Text("Card/Troops", _data->troopsName())
        .Text("Question", TextOf(kStopFollowing, _data->name))
        .Sprite("Card/Head/Icon", GameHelper::GetHeadIconRes(_data->sex, _data->job));
}

void DeleteFriendTipsPanel::OnConfirm() {
    // _type keeps its initial value, Attention, so the request concerns the followed list.
    FriendManager::Inst().SendDeleteFriend(_type, _data->id);
    Close();
    // Asked from a player's card, which would go on offering to unfollow.
    if (HasPanelOpened(PanelEnum::RoleMsgPanel)) ClosePanel(PanelEnum::RoleMsgPanel, true);
}

}  // namespace ombrix
