/*
 * Shows a player's card, either the main player's own or that of another player fetched from the
 * server. `OnStart` takes one of two paths: the own card is built by `OwnProfile` and redrawn as
 * level and power change, while another's waits for `SuccessQueryPlayer`, which stores the answer
 * in `_disPlayer`. Both end in `ShowProfile`, so the two cards are laid out alike. The social
 * actions work on `_disPlayer`, and the labels for following and blocking are refreshed by friend
 * events rather than by the clicks.
 */
#include "game/view/panels/role/role_msg_panel.h"

#include "game/player/display_player.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/input/clipboard.h"
#include "host/ui/button.h"

namespace ombrix {
namespace {

constexpr int kUnfollowPart = 2;
// Positions of the lines within the `kProfileLines` text, so the numbers have to match the order
// of its parts.
enum ProfileLine { kLevelLine = 2, kGenderLine = 4, kGuildLine = 5, kSpouseLine = 6 };
constexpr TextId kBlacklistActions{818};
constexpr TextId kNameCopied{928};
constexpr u32 kMentorLevelLead = 3;
// The name stands further left when no rank picture is in front of it.
constexpr float kNameX = -90;
constexpr float kNameAfterRankX = -6;

/// The main player, as the server would describe it to others.
DisplayPlayer OwnProfile() {
    // The player id is not filled in: `ShowProfile` does not need it, and the social buttons that
    // do are hidden on the own card.
    const Ref<PlayerUnit> player = MainPlayer();
    DisplayPlayer profile;
    profile.name = player->name();
    profile.job = player->job();
    profile.sex = player->sex();
    profile.level = player->level();
    profile.vipLevel = player->vipLevel();
    profile.fightPower = player->fightPower();
    if (const auto guild = TroopsManager::Inst().GetTroopsData(player->troopsID()))
        profile.troopsName = guild->troopsName;
    if (const auto& spouse = player->marriageTargetPlayer()) profile.partnerName = spouse->name;
    // These are the two numericals that `ShowProfile` reads; another one shown there has to be
    // added here too.
    for (const NumericalType type : {NumericalType::PlayerXianWei, NumericalType::MonthCard}) {
        profile.numericals[NumericalKey(type, 0)] = player->GetNumerical(type);
    }
    return profile;
}

ChatTargetData ChatTargetOf(const DisplayPlayer& profile) {
    return {.id = profile.playerID,
            .name = profile.name,
            .job = profile.job,
            .sex = profile.sex,
            .level = profile.level,
            .vipLv = profile.vipLevel,
            .troopsName = profile.troopsName,
            .power = profile.fightPower};
}

std::string LineIfAny(ProfileLine line, const std::string& name) {
    // Without a guild or spouse the whole line is blank, rather than a caption with no name behind
    // it.
    return name.empty() ? "" : TextPart(CommonText::kProfileLines, line, name);
}

void ShowRank(ui::View card, u32 rank) {
    card.Show("RoleType", rank != 0);
    // The rank is part of the picture's name: rank 3 shows `ImgGrade3`.
    if (rank != 0) card.Sprite("RoleType", Format("ImgGrade{0}", rank));
    // The position is copied and only its x replaced, so the name keeps its height in the layout.
    Vec3 position = card["Name"]->localPosition();
    position.x = rank != 0 ? kNameAfterRankX : kNameX;
    card["Name"]->SetLocalPosition(position);
}

void OpenAlone(PanelEnum panel, Args args = {}) {
    // This closes the card as well. `args` is held by value, so it does not depend on the panel it
    // was built from.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(panel, std::move(args));
}

}  // namespace

void RoleMsgPanel::Describe(ClassBuilder<RoleMsgPanel> type) {
    OmbrixUIPanel::Describe(type);
    // `BindButtons` does not bind this action; it is reached through the name registered here.
    type.Handler("OpenMonthCard", &RoleMsgPanel::OpenMonthCard);
}

void RoleMsgPanel::OnStart(const Args& args) {
    // The first argument tells whether the card is the player's own, and defaults to another's.
    // The second and third are the id and name to query.
    const bool isMainPlayer = args.Get(0, false);
    _showModel = ModelPreview(panel()["ModelShow"]);
    BindButtons(isMainPlayer);
    if (isMainPlayer) {
        ShowProfile(OwnProfile());
        _showModel.ShowMainPlayer();
        // The field's waves go on behind the card: its level and power follow the hero's.
        Listen<EventTypes::UpdateLevel>([this] { ShowProfile(OwnProfile()); });
        Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subtype) {
            // Numericals change for many reasons, and only the total fight power, subtype 0,
            // appears on the card.
            if (type == NumericalType::FightPower && subtype == 0u) ShowProfile(OwnProfile());
        });
        // The own card leaves before the query listeners are set, so `_disPlayer` stays empty for
        // it.
        return;
    }
    // The listeners are in place before the query goes out, so its answer cannot be missed. With
    // fewer than three arguments nothing is queried.
    Listen<EventTypes::SuccessQueryPlayer>(&RoleMsgPanel::SuccessQueryPlayer);
    Listen<EventTypes::AddFriend>(&RoleMsgPanel::AddFriend);
    Listen<EventTypes::DeleteFriend>(&RoleMsgPanel::DeleteFriend);
    if (args.size() >= 3) PlayerManager::Inst().QueryPlayer(args.Get<u32>(1), args.Get<std::string>(2), {});
}

void RoleMsgPanel::BindButtons(bool isMainPlayer) {
    card()
        .Show("ChangeNameBtn", isMainPlayer)
        .Show("SystemSettingBtn", isMainPlayer)
        .OnClick("ChangeNameBtn", [] { OpenAlone(PanelEnum::PlayChangeNamePanel); })
        .OnClick("SystemSettingBtn", [] { OpenPanel(PanelEnum::GameSettingPanel); })
        .OnClick("CopyName", this, [this] { OnCopyName(); });

    const auto bindSocial = [&](std::string_view button, void (RoleMsgPanel::*action)()) {
        card().Show(button, !isMainPlayer).OnClick(button, this, [this, action] {
            // Until the answer has arrived a click does nothing. The four actions rely on this
            // check and use `_disPlayer` without testing it again.
            if (_disPlayer) (this->*action)();
        });
    };
    bindSocial("ChatBtn", &RoleMsgPanel::OnChat);
    bindSocial("AttentionBtn", &RoleMsgPanel::OnAttention);
    bindSocial("ShouTuBtn", &RoleMsgPanel::OnShouTu);
    bindSocial("LaHeiBtn", &RoleMsgPanel::OnLaHei);
}

void RoleMsgPanel::ShowProfile(const DisplayPlayer& profile) {
    ShowPower(panel()["TopGroup/FightPowerComponent"], profile.fightPower);
    card()
        .Text("Name", profile.name)
        .Text("LevelLab", TextPart(CommonText::kProfileLines, kLevelLine, profile.level))
        .Text("GenderLab",
              TextPart(CommonText::kProfileLines, kGenderLine, TextPart(CommonText::kGenders, profile.sex)))
        .Text("VipBg/VipLevel", Format("v{0}", profile.vipLevel))
        .Text("TroopsLab", LineIfAny(kGuildLine, profile.troopsName))
        .Text("Partner", LineIfAny(kSpouseLine, profile.partnerName))
        .Sprite("IconItem/RoleIcon", GameHelper::GetHeadIconRes(profile.sex, profile.job));
    ShowRank(card(), profile.GetNumerical(NumericalType::PlayerXianWei));
    ShowMonthCard(profile.GetNumerical(NumericalType::MonthCard) != 0);
}

/// Lit and open for a holder of the card, greyed and inert for others; a touch changes nothing of its look.
void RoleMsgPanel::ShowMonthCard(bool hasCard) {
    const ui::View button = card()["WelfareBtn"];
    GameHelper::EnableControl(button.node(), hasCard);
    if (const auto states = button.Find<ui::Button>("")) {
        using enum ui::ButtonState;
        // All four states get the same colour, otherwise hovering or pressing would bring back the
        // button's own tint.
        for (const auto state : {Normal, Hover, Pressed, Disabled}) {
            states->SetStateColor(state, GameHelper::GetEnableColor(hasCard));
        }
    }
}

void RoleMsgPanel::ShowBlacklistLabel(bool isListed) {
    // The label names what a click would do: part 1 for a player already on the list, part 0 for
    // any other.
    card().Text("LaHeiBtn", TextPart(kBlacklistActions, isListed ? 1 : 0));
}

void RoleMsgPanel::ShowFollowLabel(bool isFollowed) {
    card().Text("AttentionBtn/Label",
                isFollowed ? TextPart(CommonText::kFriendActions, kUnfollowPart) : TextOf(CommonText::kFollow));
}

void RoleMsgPanel::OnChat() {
    // The chat panel is given just the id, so the target's data has to be registered before it
    // opens.
    ChatManager::Inst().AddTargetData(_disPlayer->playerID, ChatTargetOf(*_disPlayer));
    OpenAlone(PanelEnum::PrivateChatPanel, {_disPlayer->playerID});
}

void RoleMsgPanel::OnAttention() {
    FriendManager& friends = FriendManager::Inst();
    const u32 id = _disPlayer->playerID;
    // Unfollowing is left to a separate panel, which gets the friend entry; following is requested
    // right away if `IsAddFriend` allows it.
    if (const FriendPtr followed = friends.GetFriendData(FriendType::Attention, id)) {
        OpenPanel(PanelEnum::DeleteFriendTipsPanel, {followed});
    } else if (friends.IsAddFriend(id)) {
        friends.SendAddFriend(FriendType::Attention, id);
        friends.RemoveRecommendList(id);
    }
}

void RoleMsgPanel::OnShouTu() {
    const Ref<PlayerUnit> player = MainPlayer();
    // The main player must be at least 3 levels ahead: against level 40, level 42 is refused and
    // 43 passes. The sum is made in 64 bits, so it cannot wrap.
    if (player->level() < u64{_disPlayer->level} + kMentorLevelLead)
        return AddBroadcast(TextOf(CommonText::kTooFewLevels));
    const DCNumericalEx* terms = DataConfigExtraFactory::GetNumericalEx(NumericalType::MentorAndPupilData, 0, 0);
    // The materials are checked before the notice, so nothing is announced or sent when they are
    // lacking.
    if (!terms || !player->itemContainer().CheckItemByList(terms->materials, true)) return;
    AddBroadcast(TextOf(CommonText::kInvitationSent));
    player->OnRecruitNotify(_disPlayer->playerID);
}

void RoleMsgPanel::OnLaHei() {
    FriendManager& friends = FriendManager::Inst();
    // The button toggles, and the list decides the direction at the click, not the label.
    if (friends.IsFriend(FriendType::Black, _disPlayer->playerID)) {
        friends.SendDeleteFriend(FriendType::Black, _disPlayer->playerID);
    } else {
        friends.SendAddFriend(FriendType::Black, _disPlayer->playerID);
    }
}

void RoleMsgPanel::OnCopyName() {
    // Read from the label and not from `_disPlayer`, so that it works on the own card too.
    Clipboard::SetText(card().Find<ui::Label>("Name")->text());
    AddBroadcast(TextOf(kNameCopied));
}

void RoleMsgPanel::OpenMonthCard() {
    OpenAlone(PanelEnum::WelfareHallPanel, {WelfareTabType::MonthCard});
}

void RoleMsgPanel::SuccessQueryPlayer(std::shared_ptr<DisplayPlayer> profile) {
    if (!profile) return;
    // From here on the social buttons respond, since they wait for this pointer.
    _disPlayer = profile;
    ShowProfile(*profile);
    // The three looks are subtypes of the same `ShowSkin` numerical.
    const auto look = [&](NumericalType line) {
        return static_cast<i32>(profile->GetNumerical(NumericalType::ShowSkin, line));
    };
    _showModel.Show(MainPlayer()->CreateShowModel(_showModel.holder(), profile->job, profile->sex,
                                                  look(NumericalType::GodWeaponLevel), look(NumericalType::WingLevel),
                                                  look(NumericalType::FashionLevel), 0));
    // Both labels need a first state here, as the friend events only report later changes.
    ShowBlacklistLabel(FriendManager::Inst().IsFriend(FriendType::Black, profile->playerID));
    ShowFollowLabel(FriendManager::Inst().IsFriend(FriendType::Attention, profile->playerID));
}

void RoleMsgPanel::AddFriend(FriendType type, u32 playerID) {
    // Events about other players, or ones that come before the profile, do not concern this card.
    if (!_disPlayer || playerID != _disPlayer->playerID) return;
    if (type == FriendType::Attention) ShowFollowLabel(true);
    // The list is asked rather than the event's type, so following someone does not mark them as
    // blocked.
    ShowBlacklistLabel(FriendManager::Inst().IsFriend(FriendType::Black, playerID));
}

void RoleMsgPanel::DeleteFriend(u32 playerID) {
    if (_disPlayer && playerID == _disPlayer->playerID) ShowBlacklistLabel(false);
}

}  // namespace ombrix
