// The guild's members: the list, one member's card, and donations.
#include "game/view/panels/guild/troops_member_list_panel.h"

#include "game/player/display_player.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/troops_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/recycling_list.h"

namespace ombrix {
namespace {

using Job = TroopsMemberJobEnum;

// Each title is picked by the member's job, so the parts of this text must keep the order of the
// job enum.
constexpr TextId kJobTitles{258};
constexpr TextId kOwnJob{262};
constexpr TextId kOwnContribution{263};
constexpr TextId kGain{288};
constexpr TextId kHeld{289};
constexpr TextId kDailyLimit{290};
constexpr TextId kLimitNote{4051};
constexpr TextId kChangeJobCaptions{782};
constexpr TextId kJobLine{783};
constexpr TextId kLeaveQuestion{895};

// These three pick a part of CommonText::kProfileLines by position and must follow any change in
// the order of that text.
constexpr int kLevelDetail = 2;
constexpr int kSexDetail = 4;
constexpr int kContributionDetail = 7;
// Positions within kChangeJobCaptions, for the one button that both appoints and demotes.
constexpr int kAppoint = 0;
constexpr int kDemote = 1;

// Rows of this table are keyed by kind from 1 up. The first capital of a row is the item given,
// the second the gain shown for it.
constexpr DynamicDataType kDonations = DynamicDataType::TroopsDonate;

/// A member's power; the player's own is the hero's of now, which the guild's record, taken when the guild's data
/// last came, may lag behind.
u32 ShownPower(const TroopsMemberData& member) {
    // Without a main player the recorded power is used, for every member.
    const Ref<PlayerUnit> player = MainPlayer();
    return player && member.playerID == player->playerID() ? player->fightPower() : member.fightPower;
}

void FillMember(Row row, const TroopsMemberData& member) {
    row.Sprite("HeadIcon", GameHelper::GetHeadIconRes(member.sex, member.job))
        .Text("NameLab", member.name)
        .Text("JobLab", Format("【{0}】", TextPart(kJobTitles, member.troopsJob)))
        .Text("ContributionLab", member.contribution)
        .Text("PowerLab", ShownPower(member))
        .Text("StatusLab", TroopsStatusText(member.status == GameStatus::Online, member.offLineTime));
}

// Null both when the table has no such kind and when its row names no item, so callers need a
// single check.
const ConfigCapital* DonatedItem(u32 kind) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(kDonations), kind);
    return row ? row->firstCapitals.GetCapital() : nullptr;
}

}  // namespace

// The member list.

void TroopsMemberListPanel::OnStart(const Args&) {
    _sortType = TroopsMemberSortEnum::FightPower;
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // Without a guild nothing is drawn and no button or event is bound.
    if (!guild) return;
    // Old rows are cleared only here; later calls of ShowMembers refill the rows that exist.
    ClearRows(panel()["ScrollView/Grid"]);
    ShowMembers();
    // If the guild has no record of the player, the two labels are left untouched.
    if (const TroopsMemberPtr self = guild->GetMemberData(MainPlayer()->playerID())) {
        panel()
            .Text("OwnJobLab", TextOf(kOwnJob, TextPart(kJobTitles, self->troopsJob)))
            .Text("OwnContributionLab", TextOf(kOwnContribution, self->contribution));
    }
    OnClick("Panel/FightSortBtn", &TroopsMemberListPanel::OnSort, TroopsMemberSortEnum::FightPower);
    OnClick("Panel/ContributionSortBtn", &TroopsMemberListPanel::OnSort, TroopsMemberSortEnum::Contribution);
    OnClick("Panel/ExitBtn", &TroopsMemberListPanel::OnExit);
    Listen<EventTypes::TroopsEvent>(&TroopsMemberListPanel::OnTroopsEvent);
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subtype) {
        if (type == NumericalType::FightPower && subtype == 0) ShowMembers();  // the player's own row
    });
}

void TroopsMemberListPanel::OnTroopsEvent(TroopsEventEnum event) {
    using enum TroopsEventEnum;
    // A change of job alters no sort key, but the title in the row has to be drawn again.
    if (event == UpdateMember || event == TroopsChangeJob) ShowMembers();
    if (event == ExitTroops || event == DismissTroops) UIManager::Inst().CloseAllPanel();
}

// Draws the guild's members in the current order. Opening, sorting, member events and a change of
// the player's own power all come through here.
void TroopsMemberListPanel::ShowMembers() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    std::vector<TroopsMemberPtr> members = guild->GetMemberListSort(_sortType);
    // With an empty list the rows and _memberList stay as last drawn.
    if (members.empty()) return;
    if (_sortType == TroopsMemberSortEnum::FightPower) {
        // The guild's order rests on recorded powers, while the rows show ShownPower. If the
        // player is recorded at 900 but now has 1200, a member at 1000 would stand above the
        // player's row; this sort puts 1200 first. Being stable, it keeps the guild's order among
        // equal powers.
        std::ranges::stable_sort(members, std::greater{},
                                 [](const TroopsMemberPtr& member) { return ShownPower(*member); });
    }
    // Stored before the rows are filled, because the scroll callback below looks members up in
    // _memberList by index.
    _memberList = std::move(members);
    const ui::View grid = panel()["ScrollView/Grid"];
    const int count = static_cast<int>(_memberList.size());
    const Ref<ui::RecyclingList> recycled = grid.Find<ui::RecyclingList>("");
    // Indices run from 0 to count - 1, so 30 members give 0 to 29. The upper end is at least 1, so
    // a single member still gives 0 to 1, and index 1 has no member behind it.
    recycled->SetIndexRange(0, std::max(1, count - 1));
    recycled->SetOnFillItem(this, [this](Ref<Node> row, int, int index) {
        // Checks against the list as it is when the row scrolls, not as it was when the callback
        // was set, so an index without a member leaves the row alone.
        if (index >= 0 && index < static_cast<int>(_memberList.size())) FillRow(row, _memberList[index]);
    });
    FillRows(grid, "TroopsMemberListItem", _memberList, [this](Row row, const TroopsMemberPtr& member) {
        FillRow(row, member);
    });
}

void TroopsMemberListPanel::FillRow(Row row, const TroopsMemberPtr& member) {
    FillMember(row, *member);
    // The player's own row has no detail button. The handler holds the record itself rather than
    // an index, so it still opens the right member after a redraw has replaced _memberList.
    row.Show("DetailBtn", member->playerID != MainPlayer()->playerID()).OnClick("DetailBtn", this, [member] {
        OpenPanel(PanelEnum::TroopsMemberMsgPanel, {std::shared_ptr<const TroopsMemberData>(member)});
    });
}

void TroopsMemberListPanel::OnSort(TroopsMemberSortEnum sortType) {
    // The exchange stores the new order and yields the old one, so pressing the button of the
    // current order redraws nothing.
    if (std::exchange(_sortType, sortType) != sortType) ShowMembers();
}

void TroopsMemberListPanel::OnExit() {
    if (!TroopsManager::Inst().GetMainTroopsData()) return;
    // Only the request is made here; the panels close when ExitTroops reaches OnTroopsEvent.
    Confirm(TextOf(kLeaveQuestion), [] { TroopsManager::Inst().QuitTroops(); });
}

// One member.

void TroopsMemberMsgPanel::OnStart(const Args& args) {
    OnClick("Panel/ChatBtn", &TroopsMemberMsgPanel::OnChat);
    OnClick("Panel/FollowBtn", &TroopsMemberMsgPanel::OnFollow);
    OnClick("Panel/ChangeJobBtn", &TroopsMemberMsgPanel::OnChangeJob);
    OnClick("Panel/KickBtn", &TroopsMemberMsgPanel::OnKick);
    OnClick("Panel/MonthCardBtn", &TroopsMemberMsgPanel::OnOpenMonthCard);
    OnClick("Panel/VipBtn", &TroopsMemberMsgPanel::OnOpenVip);
    _memberData = args.Get<std::shared_ptr<const TroopsMemberData>>(0);
    // The other methods read _memberData without a check, so a card opened without a record closes
    // before it queries or listens.
    if (!_memberData) return Close();

    // A smaller job number is a higher rank, and Job::Max stands for a member without office.
    // Between two deputies the numbers are equal, so neither gets the kick button.
    const Job ownJob = TroopsManager::Inst().GetMemberJob(MainPlayer()->playerID());
    // The buttons are settled now from the guild's record; labels, model and chat target wait for
    // this query's answer in OnQueryPlayer.
    PlayerManager::Inst().QueryPlayer(_memberData->playerID, _memberData->name, QueryPlayerType::QueryTroopsPlayer);
    // A commander may remove deputies and members, a deputy only members.
    const bool mayKick = ownJob < Job::Max && _memberData->troopsJob != Job::Commander &&
                         ToNumber(ownJob) < ToNumber(_memberData->troopsJob);
    panel().Show("ChangeJobBtn", ownJob == Job::Commander).Show("KickBtn", mayKick);
    // Only the holder is set up here, since the character's job and sex come with the answer.
    _showModel = ModelPreview(panel()["ModelShow"]);
    Listen<EventTypes::SuccessQueryPlayer>(&TroopsMemberMsgPanel::OnQueryPlayer);
}

// Joins two sources: name, power, contribution and job come from the guild's record, while level,
// month card and model come from the answer.
void TroopsMemberMsgPanel::OnQueryPlayer(const std::shared_ptr<DisplayPlayer>& player) {
    // The answer about some other player, asked for elsewhere, is not this card's.
    if (!player || player->playerID != _memberData->playerID) return;
    const TroopsMemberData& member = *_memberData;
    // A member without office gets the appoint caption and anyone else the demote caption,
    // matching what OnChangeJob will ask for.
    panel()
        .Sprite("HeadIcon", GameHelper::GetHeadIconRes(member.sex, member.job))
        .Text("ChangeJobBtn", TextPart(kChangeJobCaptions, member.troopsJob != Job::Max ? kDemote : kAppoint));
    panel()["InfoGroup"]
        .Text("NameLab", member.name)
        .Text("PowerLab", member.fightPower)
        .Text("SexLab", TextPart(CommonText::kProfileLines, kSexDetail, TextPart(CommonText::kGenders, member.sex)))
        .Text("ContributionLab", TextPart(CommonText::kProfileLines, kContributionDetail, member.contribution))
        .Text("JobLab", TextOf(kJobLine, TextPart(kJobTitles, member.troopsJob)))
        .Text("LevelLab", TextPart(CommonText::kProfileLines, kLevelDetail, player->level));

    const bool hasMonthCard = player->GetNumerical(NumericalType::MonthCard, 0) != 0;
    // Touching the icon leaves its colour as it is.
    GameHelper::EnableControl(panel().Find<ui::Sprite>("MonthCardBtn"), hasMonthCard);
    if (const Ref<ui::Button> button = panel().Find<ui::Button>("MonthCardBtn")) {
        const Color colour = GameHelper::GetEnableColor(hasMonthCard);
        using enum ui::ButtonState;
        for (const ui::ButtonState state : {Normal, Hover, Pressed, Disabled}) button->SetStateColor(state, colour);
    }
    // The model before goes first, so that each answer leaves one.
    _showModel.Clear();
    _showModel.Show(MainPlayer()->CreateShowModel(_showModel.holder(), player->job, player->sex, -1, -1, -1, 0));

    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // Kept for OnChat. The power here is the answer's, which may differ from the recorded one on
    // the label above.
    _targetData = ChatTargetData{.id = player->playerID,
                                 .name = player->name,
                                 .job = player->job,
                                 .sex = player->sex,
                                 .level = player->level,
                                 .vipLv = player->vipLevel,
                                 .troopsName = guild ? guild->troopsName : "",
                                 .power = player->fightPower};
}

void TroopsMemberMsgPanel::OnChat() {
    // Until the query is answered there is no chat target, and the button does nothing.
    if (!_targetData) return;
    ChatManager::Inst().AddTargetData(_targetData->id, *_targetData);
    // Closing has to come before opening, or the chat panel would be closed along with the rest.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(PanelEnum::PrivateChatPanel, {_memberData->playerID});
}

void TroopsMemberMsgPanel::OnFollow() {
    FriendManager::Inst().SendAddFriend(FriendType::Attention, _memberData->playerID);
    // Taken off the recommendations at once, without waiting for an answer to the request.
    FriendManager::Inst().RemoveRecommendList(_memberData->playerID);
}

// Switches between deputy and no office. For any other job no request is sent, but the card still
// closes.
void TroopsMemberMsgPanel::OnChangeJob() {
    if (_memberData->troopsJob == Job::ViceCommander) {
        TroopsManager::Inst().ChangeTroopsJob(_memberData->playerID, Job::Max);
    } else if (_memberData->troopsJob == Job::Max) {
        TroopsManager::Inst().ChangeTroopsJob(_memberData->playerID, Job::ViceCommander);
    }
    Close();
}

void TroopsMemberMsgPanel::OnKick() {
    // Sent on the first click, without a question such as OnExit asks.
    TroopsManager::Inst().SendKickMember(_memberData->playerID);
    Close();
}

void TroopsMemberMsgPanel::OnOpenMonthCard() {
    OpenPanel(PanelEnum::WelfareHallPanel, {WelfareTabType::MonthCard});
    Close();
}

void TroopsMemberMsgPanel::OnOpenVip() {
    OpenPanel(PanelEnum::VipPanel);
    Close();
}

// Donations.

void TroopsContributionPanel::OnStart(const Args&) {
    panel().Text("LimitLab", TextOf(kLimitNote, GameConstant::GetValue<u32>(ConstantType::DonateMaxCount)));
    ShowDonations();
    panel().OnClick("CopymapBtn", this, [] {
        UIManager::Inst().CloseAllPanel();
        OpenPanel(PanelEnum::TroopsPanel, {TroopsTabType::Pass});
    });
    panel().OnClick("MapBtn", this,
                    [] { SceneManager::Inst().RequestSceneRule(SceneRuleType::TroopsMap, 1, /*checkConfig=*/true); });
    Listen<EventTypes::UpdateItem>(&TroopsContributionPanel::UpdateItem);
}

void TroopsContributionPanel::ShowDonations() {
    const ui::View grid = panel()["ScrollView/Grid"];
    ClearRows(grid);
    // Stops at the first kind without a row, so kinds must run on without gaps: with 1, 2 and 4 in
    // the table, only 1 and 2 are listed.
    for (u32 kind = 1; const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(kDonations), kind); ++kind) {
        // The row is added before its item is checked. A kind without an item thus still takes its
        // place, and UpdateItem can go on deriving the kind from the row's index.
        const Row donation = AddRow(grid, "ContributionItem");
        const ConfigCapital* item = row->firstCapitals.GetCapital();
        if (!item) continue;
        GameHelper::ShowItemData(donation["Item"], *item, {.isShowCount = false});
        donation.Text("NameLab", GameHelper::GetItemName(item->id, 0, CapitalType::Item, /*needColor=*/false))
            .Text("HeldLab", TextOf(kHeld, MainPlayer()->itemContainer().GetItemCount(item->id)))
            .OnClick("DonateBtn", this, [this, kind] { OnDonate(kind); });
        if (const ConfigCapital* gain = row->secondCapitals.GetCapital()) {
            donation.Text("DescLab", TextOf(kGain, gain->count.value));
        }
    }
}

void TroopsContributionPanel::UpdateItem(ItemUpdateType, u32 sn) {
    // Null when the container has no item under this number; there is then no id to compare, and
    // every donation with an item is recounted.
    const ItemPtr changed = MainPlayer()->itemContainer().GetItem(sn);
    ForEachRow(panel()["ScrollView/Grid"], [&](Row donation, int index) {
        // Rows count from 0 and kinds from 1, so the row at index 2 is kind 3.
        const ConfigCapital* item = DonatedItem(index + 1);
        if (!item || (changed && changed->id() != item->id)) return;
        donation.Text("HeldLab", TextOf(kHeld, MainPlayer()->itemContainer().GetItemCount(item->id)));
    });
}

void TroopsContributionPanel::OnDonate(u32 kind) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(kDonations), kind);
    // Items are checked before the daily limit, so a player short of both sees the prompt about
    // items.
    if (!row || !MainPlayer()->itemContainer().CheckItemByList(row->firstCapitals, /*isPrompt=*/true)) return;
    const u32 limit = GameConstant::GetValue<u32>(ConstantType::DonateMaxCount);
    // The count is of donations already made: with a limit of 5, a count of 4 still passes and 5
    // is refused.
    if (MainNumerical(NumericalType::TroopsRelated, TroopsRelatedType::DonateCount) >= limit) {
        return AddBroadcast(TextOf(kDailyLimit, limit));
    }
    // The value passed is the kind donated, not a new count. The held numbers are redrawn when
    // UpdateItem events arrive.
    MainPlayer()->UpdateNumerical(NumericalType::TroopsRelated, TroopsRelatedType::DonateCount, kind);
}

}  // namespace ombrix
