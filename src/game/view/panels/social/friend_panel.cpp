/*
 * Shows one contact list at a time, as a sorted copy cut into pages and drawn into a fixed set of
 * reused rows. A tab change or a new list goes through ShowTab, which rebuilds _list, returns to
 * the first page and redraws. Narrower events find their row through _rowIDs and refresh only its
 * gift or presence part. Clicks check the limits here, then send requests through FriendManager,
 * and the listeners bring the display up to date. _list does not follow the manager by itself, so
 * BuildList has to run before DrawPage when entries come or go.
 */
#include "game/view/panels/social/friend_panel.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/friend_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kGiftStates{33};  // sent, collected
// Positions of the captions within CommonText::kFriendActions.
constexpr int kGivePart = 0;
constexpr int kCollectPart = 1;
constexpr int kUnfollowPart = 2;
constexpr TextId kUnblock{35};
constexpr TextId kPresence{37};  // online, offline for a while
constexpr TextId kOneKeyCaptions{38};
constexpr TextId kGivenLine{39};
constexpr TextId kFollowedCount{40};
constexpr TextId kFansCount{41};
constexpr TextId kCollectedLine{42};
constexpr TextId kBlockedCount{43};
constexpr TextId kNoGiftsLeft{44};
constexpr TextId kFollowedListFull{47};
constexpr TextId kNothingLeftToCollect{53};
constexpr TextId kEndDeleting{806};

constexpr std::string_view kOnlineColor = TextColor::kEnough;
constexpr std::string_view kOfflineColor = TextColor::kRed;

/// Under `FriendCorrelation`.
constexpr Subtype kGiftsCollectedToday = 0;
constexpr Subtype kGiftsGivenToday = 1;

u32 Cap(ConstantType type) {
    return GameConstant::GetValue<u32>(type);
}

u32 GiftsGiven() {
    return MainNumerical(NumericalType::FriendCorrelation, kGiftsGivenToday);
}

u32 GiftsCollected() {
    return MainNumerical(NumericalType::FriendCorrelation, kGiftsCollectedToday);
}

u32 ListSize(FriendType type) {
    return static_cast<u32>(FriendManager::Inst().GetFriendList(type).size());
}

bool IsFollowed(u32 playerID) {
    return FriendManager::Inst().IsFriend(FriendType::Attention, playerID);
}

/// Online players first, the strongest first among each.
bool ComesFirst(const FriendPtr& a, const FriendPtr& b) {
    // An offlineTime of 0 marks an online player. Someone online with power 100 therefore precedes
    // someone offline with power 900; power decides only when both are online or both are offline.
    if ((a->offlineTime == 0) != (b->offlineTime == 0)) return a->offlineTime == 0;
    return a->power > b->power;
}

/// Online players first, then those away longest.
bool ComesFirstToDelete(const FriendPtr& a, const FriendPtr& b) {
    // offlineTime is a moment, not a duration, so the smaller value means the longer absence. The
    // 0 of an online player is the smallest of all.
    return a->offlineTime < b->offlineTime;
}

}  // namespace

void FriendPanel::Describe(ClassBuilder<FriendPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSelectNextPage", &FriendPanel::OnSelectNextPage)
        .Handler("OnSelectLastPage", &FriendPanel::OnSelectLastPage);
}

void FriendPanel::OnStart(const Args&) {
    _curPage = 1;
    // Asked for at opening whichever tab is shown. UpdateFriendList redraws the panel only if the
    // list it announces is the current one.
    FriendManager::Inst().SendSearchPlayer(FriendType::Recommend);

    _tabs.Bind(panel()["TogglesGroup"], _type, [this] { OnChangeTab(); });
    ShowTab();
    AddPromptPoint(PromptType::FansTab, _tabs.button(FriendType::Fans), 0, 0);

    OnClick("Panel/BottomGroup/OneKeyBtn", &FriendPanel::OnOneKey);
    OnClick("Panel/BottomGroup/MallBtn", &FriendPanel::OnOpenFriendMall);
    OnClick("Panel/BottomGroup/DeleteBtn", &FriendPanel::OnDeleteFriendPanel);

    Listen<EventTypes::DeleteFriend>(&FriendPanel::UpdateFriend);
    Listen<EventTypes::UpdateFriendGiveStatus>(&FriendPanel::UpdateFriendGiveStatus);
    Listen<EventTypes::UpdateFriendGameStatus>(&FriendPanel::UpdateFriendGameStatus);
    Listen<EventTypes::UpdateFriendList>(&FriendPanel::UpdateFriendList);
    Listen<EventTypes::UpdateNumerical>(&FriendPanel::UpdateNumerical);
    Listen<EventTypes::AddFriend>(&FriendPanel::AddFriend);
}

void FriendPanel::OnChangeTab() {
    _type = _tabs.current();
    if (_type == FriendType::Recommend) FriendManager::Inst().SendSearchPlayer(FriendType::Recommend);
    // Delete mode must end before ShowTab, because the bottom buttons and the rows drawn there
    // depend on the flag.
    _isDelete = false;
    ShowTab();
}

void FriendPanel::ShowTab() {
    // Comes first because DrawPage reads both _list and _totalPage.
    BuildList();
    _curPage = 1;
    DrawPage();

    const ui::View bottom = panel()["BottomGroup"];
    // The blocked list has no action for all its players at once, so the button is hidden there.
    // The caption is picked by the number of the tab's FriendType, so the parts of kOneKeyCaptions
    // must stand in the order of that enum.
    bottom.Show("OneKeyBtn", _type != FriendType::Black)
        .Text("OneKeyBtn", TextPart(kOneKeyCaptions, ToNumber(_type)))
        .Show("DeleteBtn", _type == FriendType::Attention && !_isDelete);
    ShowCounts();
}

void FriendPanel::BuildList() {
    const FriendMap& list = FriendManager::Inst().GetFriendList(_type);
    _list = list.Values();
    // Being stable, the sort leaves players who compare equal in the order the manager gave them.
    std::ranges::stable_sort(_list, ComesFirst);
    const int count = static_cast<int>(_list.size());
    // Rounds up: 12 entries give 17 / 6 = 2 pages and 13 give 18 / 6 = 3. An empty list still
    // counts as one page, so the page label never shows a total of 0.
    _totalPage = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
}

void FriendPanel::DrawPage() {
    _curPage = std::max(_curPage, 1);
    ForEachRow(rows(), [this](Row row, int index) {
        // Grid children beyond the sixth are hidden and skipped, which also keeps the index within
        // _rowIDs.
        if (index >= kRowsPerPage) return row->SetActive(false);
        // On page 3 the row with index 2 shows entry (3 - 1) * 6 + 2 = 14, counted from 0.
        const size_t entry = static_cast<size_t>((_curPage - 1) * kRowsPerPage + index);
        row->SetActive(entry < _list.size());
        // Has to be written on each drawing, since RowOf relies on it to match later events to
        // rows.
        _rowIDs[index] = entry < _list.size() ? _list[entry]->id : 0;
        if (entry < _list.size()) FillRow(row, _list[entry]);
    });
    panel().Text("PageGroup/PageLab", TextOf(CommonText::kOutOf, _curPage, _totalPage));
}

void FriendPanel::FillRow(Row row, const FriendPtr& entry) {
    const u32 id = entry->id;
    row.Text("Name", entry->name)
        .Text("Level", TextOf(CommonText::kLevel, entry->level))
        .Text("Power", entry->power)
        .Show("RankImg", entry->xianweiLevel != 0)
        .Sprite("HeadBtn/Icon", GameHelper::GetHeadIconRes(entry->sex, entry->job))
        .OnClick("HeadBtn", [id, name = entry->name] { OpenPanel(PanelEnum::RoleMsgPanel, {false, id, name}); })
        .OnClick("DeleteBtn", [entry] { OpenPanel(PanelEnum::DeleteFriendTipsPanel, {entry}); });
    // Level 3 uses the picture "ImgGrade3". At level 0 the picture was hidden above, so no name is
    // built for it.
    if (entry->xianweiLevel != 0) row.Sprite("RankImg", Format("ImgGrade{0}", entry->xianweiLevel));

    row.Show("DeleteBtn", _type == FriendType::Attention && !_isDelete)
        .Show("FlowerImg", _type == FriendType::Attention && !_isDelete);
    // Captions and click actions are set per tab here, while ShowGiftState below decides which of
    // the buttons are visible. That split lets a gift event refresh a row without binding its
    // clicks again.
    switch (_type) {
        case FriendType::Attention:
            row.Text("FirstBtn", TextPart(CommonText::kFriendActions, kGivePart))
                .OnClick("FirstBtn", this, [this, id] { OnGive(id); })
                .Text("SecondBtn", TextPart(CommonText::kFriendActions, kUnfollowPart))
                .OnClick("SecondBtn", [entry] { OpenPanel(PanelEnum::DeleteFriendTipsPanel, {entry}); })
                .Text("GiftLab", TextPart(kGiftStates, 0));
            break;
        case FriendType::Fans:
            row.Text("FirstBtn", TextPart(CommonText::kFriendActions, kCollectPart))
                .OnClick("FirstBtn", this, [this, id] { OnCollect(id); })
                .Text("SecondBtn", TextOf(CommonText::kFollow))
                .OnClick("SecondBtn", this, [this, id] { OnFollow(id); })
                .Text("GiftLab", TextPart(kGiftStates, 1));
            break;
        case FriendType::Black:
            row.Text("FirstBtn", TextOf(kUnblock)).OnClick("FirstBtn", [id] {
                FriendManager::Inst().SendDeleteFriend(FriendType::Black, id);
            });
            break;
        default:
            row.Text("FirstBtn", TextOf(CommonText::kFollow)).OnClick("FirstBtn", this, [this, id] { OnFollow(id); });
            break;
    }
    ShowGiftState(row, *entry);
    ShowStatus(row, *entry);
}

/// The buttons and the label that depend on the gift, and on whether the player is followed back.
void FriendPanel::ShowGiftState(Row row, const FriendData& entry) {
    using enum FriendGiveType;
    const FriendGiveType gift = entry.giveStatus;
    switch (_type) {
        case FriendType::Attention:
            // Outside delete mode a row offers the gift button or the label that replaces it,
            // depending on the status, and neither for any other status. In delete mode only the
            // unfollow button remains.
            row.Show("FirstBtn", gift == Give && !_isDelete)
                .Show("SecondBtn", _isDelete)
                .Show("GiftLab", gift == HasGive && !_isDelete);
            break;
        case FriendType::Fans:
            // The follow button disappears for a fan who is already followed.
            row.Show("FirstBtn", gift == CanGet).Show("SecondBtn", !IsFollowed(entry.id)).Show("GiftLab", gift == HasGet);
            break;
        case FriendType::Black:
            row.Show("FirstBtn").Hide("SecondBtn").Hide("GiftLab");
            break;
        default:
            row.Show("FirstBtn", !IsFollowed(entry.id)).Hide("SecondBtn").Hide("GiftLab");
            break;
    }
}

void FriendPanel::ShowStatus(Row row, const FriendData& entry) {
    const Ref<ui::Label> status = row.Find<ui::Label>("Status");
    if (entry.onlineStatus) return GameHelper::SetTextColor(status, kOnlineColor, TextPart(kPresence, 0));
    // The time away is measured from offlineTime to the current timestamp when the row is drawn;
    // it does not count on by itself.
    const std::string away = GameHelper::GetDateStr(entry.offlineTime, OmbrixTime::timestamp(), DurationStyle::LargestUnit);
    GameHelper::SetTextColor(status, kOfflineColor, TextPart(kPresence, 1, away));
}

void FriendPanel::ShowCounts() {
    const bool gifts = _type == FriendType::Attention || _type == FriendType::Fans;
    // The two lists with gifts need a label for the gifts and one for the list size; the others
    // show a single count in the centre.
    panel()["CountGroup"].Show("LeftLab", gifts).Show("RightLab", gifts).Show("CentreLab", !gifts);
    ShowGiftCount();
    ShowListSize();
}

void FriendPanel::ShowGiftCount() {
    const ui::View counts = panel()["CountGroup"];
    // The sides are swapped between the two tabs: gifts stand on the left for followed players and
    // on the right for fans, and ShowListSize takes the opposite side. Both methods must change
    // together, or one would overwrite the other's text.
    if (_type == FriendType::Attention) {
        counts.Text("LeftLab", TextOf(kGivenLine, GiftsGiven(), Cap(ConstantType::MaxGiveCount)));
    } else if (_type == FriendType::Fans) {
        counts.Text("RightLab", TextOf(kCollectedLine, GiftsCollected(), Cap(ConstantType::MaxGetCount)));
    }
}

void FriendPanel::ShowListSize() {
    const ui::View counts = panel()["CountGroup"];
    const std::string followed =
        TextOf(kFollowedCount, ListSize(FriendType::Attention), Cap(ConstantType::MaxAttentionCount));
    switch (_type) {
        case FriendType::Attention:
            counts.Text("RightLab", followed);
            break;
        case FriendType::Fans:
            counts.Text("LeftLab", TextOf(kFansCount, ListSize(FriendType::Fans), Cap(ConstantType::MaxFansCount)));
            break;
        case FriendType::Black:
            counts.Text("CentreLab",
                        TextOf(kBlockedCount, ListSize(FriendType::Black), Cap(ConstantType::MaxBlackCount)));
            break;
        default:
            // The suggestions show the followed count, because following someone from there uses
            // up that same limit.
            counts.Text("CentreLab", followed);
            break;
    }
}

Row FriendPanel::RowOf(u32 playerID) const {
    const auto found = std::ranges::find(_rowIDs, playerID);
    // Hidden rows hold 0, so a search for 0 would find one of them; it is refused along with
    // players who are not on this page. Callers test the empty row they get back.
    if (playerID == 0 || found == _rowIDs.end()) return {};
    // DrawPage fills _rowIDs by the same index as the grid's children, so the position found is
    // also the child's index.
    return rows().Child(static_cast<int>(found - _rowIDs.begin()));
}

void FriendPanel::OnSelectNextPage() {
    if (_curPage >= _totalPage) return;
    ++_curPage;
    // Only redraws, without rebuilding _list, so the order of delete mode holds from page to page.
    DrawPage();
}

void FriendPanel::OnSelectLastPage() {
    if (_curPage <= 1) return;
    --_curPage;
    DrawPage();
}

void FriendPanel::OnOneKey() {
    FriendManager& friends = FriendManager::Inst();
    switch (_type) {
        case FriendType::Attention:
            // In delete mode this button is the way out: ShowTab brings back the usual order, the
            // caption and the delete button.
            if (_isDelete) {
                _isDelete = false;
                return ShowTab();
            }
            if (GiftsGiven() >= Cap(ConstantType::MaxGiveCount))
                return AddBroadcast(TextOf(kNoGiftsLeft));
            // A single request with id 0 takes the place of one request per player.
            return friends.SendGiveGift(0);
        case FriendType::Fans:
            if (GiftsCollected() >= Cap(ConstantType::MaxGetCount))
                return AddBroadcast(TextOf(kNothingLeftToCollect));
            return friends.SendGetGiftMsg(0);
        case FriendType::Recommend:
            // The limit is checked before anything is sent, so a full followed list leaves the
            // suggestions as they are.
            if (ListSize(FriendType::Attention) >= Cap(ConstantType::MaxAttentionCount))
                return AddBroadcast(TextOf(kFollowedListFull));
            friends.SendAddFriend(FriendType::Attention, 0);
            return friends.ClearRecommendList();
        default:
            return;
    }
}

void FriendPanel::OnDeleteFriendPanel() {
    if (_type == FriendType::Attention) EnterDeleteMode();
}

void FriendPanel::EnterDeleteMode() {
    // Sorts _list in place; the usual order returns when BuildList next runs.
    std::ranges::stable_sort(_list, ComesFirstToDelete);
    _curPage = 1;
    // Set before DrawPage, which chooses the buttons of the rows by this flag.
    _isDelete = true;
    panel()["BottomGroup"].Hide("DeleteBtn").Text("OneKeyBtn", TextOf(kEndDeleting));
    DrawPage();
}

void FriendPanel::OnOpenFriendMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::Friend});
    Close();
    // Leaving the shop comes back to the list.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::SingleMallPanel, PanelEnum::FriendPanel);
}

void FriendPanel::OnGive(u32 playerID) {
    // The record is looked up again at the click, since the player may have left the list or the
    // gift may have changed after the row was drawn. The status is tested before the limit, so the
    // message about the limit appears only for a gift that could otherwise be given.
    const FriendPtr entry = FriendManager::Inst().GetFriendData(_type, playerID);
    if (!entry || entry->giveStatus != FriendGiveType::Give) return;
    if (GiftsGiven() >= Cap(ConstantType::MaxGiveCount))
        return AddBroadcast(TextOf(kNoGiftsLeft));
    FriendManager::Inst().SendGiveGift(playerID);
}

void FriendPanel::OnCollect(u32 playerID) {
    const FriendPtr entry = FriendManager::Inst().GetFriendData(_type, playerID);
    // A gift that is not waiting to be collected ends the click silently, before the daily limit
    // is considered.
    if (!entry || entry->giveStatus != FriendGiveType::CanGet) return;
    if (GiftsCollected() >= Cap(ConstantType::MaxGetCount))
        return AddBroadcast(TextOf(kNothingLeftToCollect));
    FriendManager::Inst().SendGetGiftMsg(playerID);
}

void FriendPanel::OnFollow(u32 playerID) {
    FriendManager& friends = FriendManager::Inst();
    if (!friends.IsAddFriend(playerID)) return;
    friends.SendAddFriend(FriendType::Attention, playerID);
    // Taken off the suggestions at once, without waiting for an answer. This runs for a follow
    // from the fans tab too.
    friends.RemoveRecommendList(playerID);
}

void FriendPanel::UpdateFriend(u32) {
    BuildList();
    // Keeps the reader's page where possible, unlike ShowTab. If page 3 held only the dropped
    // player, the total falls to 2 and so does the current page.
    _curPage = std::min(_curPage, _totalPage);
    if (_isDelete) {
        // BuildList has just restored the usual order, so the delete order must be applied again;
        // this also returns to the first page.
        EnterDeleteMode();
    } else {
        DrawPage();
    }
    ShowListSize();
}

void FriendPanel::UpdateFriendGiveStatus(FriendType type, u32 playerID) {
    if (type != _type) return;
    const Row row = RowOf(playerID);
    const FriendPtr entry = FriendManager::Inst().GetFriendData(type, playerID);
    // The row is empty when the player is on another page, and the record is missing when they
    // have left the list. Either way there is nothing to refresh.
    if (row && entry) ShowGiftState(row, *entry);
}

void FriendPanel::UpdateFriendGameStatus(FriendType type, u32 playerID) {
    if (type != _type) return;
    const Row row = RowOf(playerID);
    const FriendPtr entry = FriendManager::Inst().GetFriendData(type, playerID);
    if (row && entry) ShowStatus(row, *entry);
}

void FriendPanel::UpdateFriendList(FriendType type) {
    if (type == _type) ShowTab();
}

void FriendPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type != NumericalType::FriendCorrelation) return;
    // Each counter is visible on one tab only: gifts given with the followed players, gifts
    // collected with the fans. A change of the other one needs no drawing.
    const bool given = subType == kGiftsGivenToday && _type == FriendType::Attention;
    const bool collected = subType == kGiftsCollectedToday && _type == FriendType::Fans;
    if (given || collected) ShowGiftCount();
}

void FriendPanel::AddFriend(FriendType, u32 playerID) {
    if (_type == FriendType::Recommend) return ShowListSize();
    if (_type != FriendType::Fans) return;
    // Only the button changes, so the page and the order stay. A fan on another page has no row
    // here and gets the right button when FillRow draws that page.
    if (const Row row = RowOf(playerID)) row.Show("SecondBtn", !IsFollowed(playerID));
}

}  // namespace ombrix
