/*
 * Runs the waiting room of a team dungeon as one widget with four faces: locked, sweep, open rooms
 * and own room. Init picks the face from the rule and the player's numericals; after that
 * BattleManager's events redraw it, while the buttons send requests. Three countdowns act for the
 * player: one joins or creates a room, and two start the dungeon for the captain. They share one
 * pattern, in which an Arm method sets the count, the label and the timer, and a tick method
 * counts down and acts at zero. What is drawn depends on the room data at that moment, so OwnRoom
 * is asked afresh.
 */
#include "game/view/panels/guild/team_component.h"

#include "game/battle/battle_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/battle_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAutoJoinIn{439};
constexpr TextId kStartWhenFull{440};
constexpr TextId kStartIn{441};
constexpr TextId kRewardedRuns{442};
// One text in three parts, picked by LockedPart, so the enum's order must match the order of the
// parts.
constexpr TextId kLocked{454};  // a level; a guild level; an earlier tribulation
enum class LockedPart { Level, GuildLevel, Tribulation };

constexpr i32 kAutoJoinSeconds = 5;
constexpr i32 kAutoStartSeconds = 40;
constexpr i32 kFullStartSeconds = 3;
constexpr u32 kRoomSize = 3;
constexpr u32 kTick = 1000;

// The widget's parts.
constexpr std::string_view kLockedLab = "LockedLab";
constexpr std::string_view kNoRoomsLab = "NoRoomsLab";
constexpr std::string_view kRoomGroup = "RoomGroup";
constexpr std::string_view kMemberGroup = "MemberGroup";
constexpr std::string_view kNoRoomGroup = "NoRoomGroup";
constexpr std::string_view kInRoomGroup = "InRoomGroup";
constexpr std::string_view kSweepGroup = "SweepGroup";
constexpr std::string_view kSurplusLab = "NoRoomGroup/SurplusLab";
constexpr std::string_view kAutoJoinGroup = "NoRoomGroup/AutoJoinGroup";
constexpr std::string_view kBuyBtn = "NoRoomGroup/BuyBtn";
constexpr std::string_view kAutoStartGroup = "InRoomGroup/AutoStartGroup";
constexpr std::string_view kFullStartGroup = "InRoomGroup/FullStartGroup";
constexpr std::string_view kStartBtn = "InRoomGroup/StartBtn";

/// The count of the rule's first entry condition: the level that the locked text names.
u32 NeededLevel(const DCSceneRuleEx& rule) {
    // A rule without an entry condition gives 0 here instead of following a null pointer.
    const ConfigCapital* first = rule.needNumerical.GetCapital();
    return first ? first->count.value : 0;
}

/// Restarts a countdown of `seconds` runs of a second each.
template <class Self>
void Rearm(Self* self, TimerHandle& timer, i32 seconds, void (Self::*tick)()) {
    // The old countdown is stopped before its handle is overwritten, so one handle stands for one
    // running count. The number of runs equals the seconds: with 5, the ticks bring the counter to
    // 4, 3, 2, 1 and 0, and the last one acts.
    CancelTimer(timer);
    timer = self->Repeat(kTick, static_cast<u32>(seconds), tick);
}

}  // namespace

OMBRIX_COMPONENT(TeamComponent);

void TeamComponent::FirstInit() {
    // Buttons and listeners are set up once, though Init runs each time a dungeon is shown; doing
    // it there would add them again on each call.
    _isInit = true;
    if (isTribulation()) {
        OnClick(kBuyBtn, &TeamComponent::OnBuy);
        OnClick("SweepGroup/SweepBtn", &TeamComponent::OnSweep);
        OnClick("SweepGroup/AllSweepBtn", &TeamComponent::OnAllSweep);
    } else {
        OnClick(kAutoJoinGroup, &TeamComponent::OnSelectAutoJoin);
    }
    // Tribulations have no automatic joining nor a count of rewarded runs, other rules no box and no sweep.
    view().Show(kAutoJoinGroup, !isTribulation()).Show(kSurplusLab, !isTribulation()).Show(kBuyBtn, false);
    OnClick("NoRoomGroup/CreateBtn", &TeamComponent::OnCreateTeam);
    OnClick("NoRoomGroup/QuickJoinBtn", &TeamComponent::AutoJoinTeam);
    OnClick("InRoomGroup/ExitBtn", &TeamComponent::OnExitTeam);
    OnClick(kStartBtn, &TeamComponent::OnChallenge);
    OnClick(kAutoStartGroup, &TeamComponent::OnSelectAutoStart);
    OnClick(kFullStartGroup, &TeamComponent::OnSelectFullStart);

    Listen<EventTypes::UpdateTeamRoomList>(&TeamComponent::UpdateTeamRoomList);
    Listen<EventTypes::UpdateTeamRoomInfoData>(&TeamComponent::UpdateTeamRoomInfoData);
    Listen<EventTypes::ExitTeamRoom>(&TeamComponent::ExitTeamRoom);
    Listen<EventTypes::JoinTeamRoom>(&TeamComponent::JoinTeamRoom);
    Listen<EventTypes::UpdateNumerical>(&TeamComponent::UpdateNumerical);
    Listen<EventTypes::ClearTeamTimer>(&TeamComponent::DestroyTimer);
    Listen<EventTypes::UpdateTeamRoomCaptain>(&TeamComponent::UpdateTeamRoomCaptain);
}

void TeamComponent::Init(SceneRuleType type, u16 idx) {
    if (!_isInit) {
        // Set ahead of FirstInit, which asks isTribulation, and so this field, which buttons to
        // wire.
        _ruleType = type;
        FirstInit();
    }
    _ruleIdx = idx;
    _ruleType = type;
    _hasLeft = false;
    _fullStartTime = kFullStartSeconds;
    _autoJoinTime = kAutoJoinSeconds;
    _autoStartTime = kAutoStartSeconds;
    // Countdowns of the dungeon shown before end here, since their ticks would act on the rule
    // type and index just stored.
    DestroyTimer();

    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(type, idx);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!rule || !player) return;

    _isSweep = false;
    if (isTribulation()) {
        // The next tribulation after those passed is open: with 4 passed, indexes 1 to 5 are. The
        // sum is made in 64 bits, so the largest u32 count does not wrap to 0 and lock them all.
        _isOpen = idx <= u64{player->GetNumerical(MiscNumerical, MiscType::BaShiYiNanPassCount)} + 1;
        // A sweep is offered for a tribulation entered on some earlier day but not yet today;
        // after today's entry the rooms are shown instead.
        _isSweep = _isOpen && IsEnteredBefore() && !IsEnteredToday();
    } else {
        _isOpen = player->itemContainer().CheckItemByList(rule->needNumerical, false);
    }

    const ui::View widget = view();
    widget.Show(kLockedLab, !_isOpen);
    if (_isOpen && _isSweep) {
        widget.Show(kSweepGroup)
            .Hide(kNoRoomGroup)
            .Hide(kInRoomGroup)
            .Hide(kRoomGroup)
            .Hide(kMemberGroup)
            .Hide(kNoRoomsLab);
        // Leaves before ShowTeamRoom, so the sweep view neither asks for rooms nor arms a
        // countdown.
        return;
    }
    if (_isOpen) {
        widget.Show(kNoRoomsLab).Hide(kSweepGroup);
        // Shown again: a locked dungeon chosen before hid it.
        if (!isTribulation())
            widget.Show(kSurplusLab).Text(kSurplusLab, TextOf(kRewardedRuns, GetSurplusCount(), GetMaxCount()));
        // The box can be bought after entering today and until it is opened. Locked tribulations
        // do not get here.
        if (isTribulation()) widget.Show(kBuyBtn, IsEnteredBefore() && IsEnteredToday() && !IsBoxOpened());
        ShowTeamRoom();
        return;
    }

    widget.Hide(kNoRoomsLab)
        .Hide(kNoRoomGroup)
        .Hide(kInRoomGroup)
        .Hide(kRoomGroup)
        .Hide(kMemberGroup)
        .Hide(kSurplusLab)
        .Hide(kSweepGroup);
    const LockedPart part = isTribulation()                             ? LockedPart::Tribulation
                            : _ruleType == SceneRuleType::TroopsCopymap ? LockedPart::GuildLevel
                                                                        : LockedPart::Level;
    widget.Text(kLockedLab, Format(TextPart(kLocked, part), NeededLevel(*rule)));
}

void TeamComponent::ShowTeamRoom() {
    const ui::View widget = view();
    // Goes back to the browsing face first; if the player has a room of this rule, ShowTeamInfo
    // then draws that over it.
    widget.Hide(kMemberGroup).Hide(kRoomGroup).Hide(kInRoomGroup).Show(kNoRoomGroup).Show(kNoRoomsLab);
    if (OwnRoom()) return ShowTeamInfo();

    // Just asks for the rooms; the rows are drawn when UpdateTeamRoomList comes. Tribulations stop
    // after this, as they have no automatic joining.
    BattleManager::Inst().RequestTeamRoom(_ruleType, _ruleIdx);
    if (isTribulation()) return;

    // A room that the player has just left is not joined again behind his back.
    _isAutoJoin = !_hasLeft && GetSurplusCount() != 0;
    widget.Show(Format("{0}/Mark", kAutoJoinGroup), _isAutoJoin);
    // Left unticked, for a room just left or with no rewarded runs to join for, its label is at rest as after
    // unticking it: not empty, nor where a countdown broken off by a room stood.
    if (!_isAutoJoin) widget.Text(kAutoJoinGroup, TextOf(kAutoJoinIn, kAutoJoinSeconds));
    if (!_isAutoJoin) return;
    ArmAutoJoin();
}

void TeamComponent::UpdateTeamRoomList() {
    // The list may arrive while the locked or the sweep face shows, and drawing it would put rooms
    // over that face. No check for the screen is needed, as nothing here arms a countdown.
    if (!_isOpen || _isSweep) return;
    const ui::View widget = view();
    if (OwnRoom()) {
        widget.Hide(kRoomGroup).Hide(kNoRoomsLab);
        return;
    }
    const std::vector<TeamRoomData>& rooms = BattleManager::Inst().GetTeamRoomList(_ruleType, _ruleIdx);
    widget.Show(kRoomGroup, !rooms.empty()).Show(kNoRoomsLab, rooms.empty()).Hide(kMemberGroup).Show(kNoRoomGroup);
    FillSlots(widget[kRoomGroup], rooms, [this](Row row, const TeamRoomData& room) {
        row.Text("CaptainName", room.captainName).Text("Count", Format("{0}/{1}", room.playerCount, kRoomSize));
        // Room and server number are copied into the handler, because the list it was drawn from
        // can be replaced before the click.
        row.OnClick("JoinBtn", this,
                    [this, roomID = room.roomID, serverID = room.serverID] { OnJoinTeam(roomID, serverID); });
    });
}

void TeamComponent::UpdateTeamPlayer() {
    const ui::View widget = view();
    const auto room = OwnRoom();
    widget.Show(kNoRoomGroup, !room).Show(kInRoomGroup, static_cast<bool>(room));
    if (!room) {
        widget.Hide(kMemberGroup);
        return;
    }

    widget.Show(kMemberGroup).Hide(kRoomGroup).Hide(kNoRoomsLab);
    const bool isCaptain = IsCaptain(*room);
    // Without a player the ID is 0, but IsCaptain is false then too, so no kick button shows.
    const u32 ownID = MainPlayer() ? MainPlayer()->playerID() : 0;
    FillSlots(widget[kMemberGroup], room->playerList, [&](Row row, const TeamRoomPlayerData& member) {
        row.Show("HeadIcon/Leader", member.isCaptain)
            .Sprite("HeadIcon", GameHelper::GetHeadIconRes(member.sex, member.job))
            .Text("Level", TextOf(CommonText::kLevel, member.level))
            .Text("Name", member.name)
            .Text("Power", TextOf(CommonText::kPowerLine, member.fightPower))
            .Show("KickBtn", isCaptain && member.playerID != ownID);
        row.OnClick("KickBtn", this, [this, playerID = member.playerID] { OnKick(playerID); });
    });

    if (!isCaptain) return;
    // An update of a full room starts the three seconds anew, so the captain gets the whole count
    // after a change in the room.
    if (_isFullStart && room->playerList.size() >= kRoomSize) {
        ArmFullStart();
    } else {
        widget.Text(kFullStartGroup, TextOf(kStartWhenFull));
    }
}

void TeamComponent::ShowTeamInfo() {
    UpdateTeamPlayer();
    const auto room = BattleManager::Inst().GetMainTeamRoomInfoData();
    if (!room) return;

    // The player's room whatever its rule: a start names this widget's rule, and the server judges it.
    const bool isCaptain = IsCaptain(*room);
    view().Show(kAutoStartGroup, isCaptain).Show(kFullStartGroup, isCaptain).Show(kStartBtn, isCaptain);
    if (!isCaptain) return;

    // Both starts are ticked afresh when a captain's room is shown. UpdateTeamPlayer has already
    // run with the old tick, which is why the full start is looked at again below.
    _isAutoStart = _isFullStart = true;
    view().Show(Format("{0}/Mark", kAutoStartGroup)).Show(Format("{0}/Mark", kFullStartGroup));
    ArmAutoStart();
    if (room->playerList.size() >= kRoomSize) {
        ArmFullStart();
    } else {
        view().Text(kFullStartGroup, TextOf(kStartWhenFull));
    }
}

void TeamComponent::UpdateTeamRoomInfoData() {
    if (IsOnScreen()) UpdateTeamPlayer();
}

void TeamComponent::ExitTeamRoom() {
    // Stopped even when the page is hidden: the starts belong to the room just left, whatever is
    // on the screen.
    CancelTimer(_autoStartTimer);
    CancelTimer(_fullStartTimer);
    if (IsOnScreen()) ShowTeamRoom();
}

void TeamComponent::JoinTeamRoom() {
    // The aim of this countdown is reached, so it ends whether or not the page shows; otherwise it
    // would join or create once more.
    CancelTimer(_autoJoinTimer);
    // In a room again, however he got there: being removed from it later joins by itself as before.
    if (OwnRoom()) _hasLeft = false;
    if (IsOnScreen()) ShowTeamInfo();
}

void TeamComponent::UpdateNumerical(NumericalType type, u32 /*subType*/) {
    if (type == BaShiYiNanBox && isTribulation()) view().Show(kBuyBtn, !IsBoxOpened());
    // Of the faces, the sweep is the one that depends on today's entry, so the others ignore this
    // numerical.
    if (type != TodayRuleEntered || !_isSweep || !IsOnScreen()) return;
    if (_isOpen) {
        // Tells whether the change was for this rule. After a sweep of this tribulation
        // IsEnteredToday turns true, _isSweep turns false, and Init draws the rooms; an entry into
        // another rule leaves it true and ends here.
        _isSweep = IsEnteredBefore() && !IsEnteredToday();
        if (_isSweep) return;
    } else {
        _isSweep = false;
    }
    Init(_ruleType, _ruleIdx);
}

void TeamComponent::DestroyTimer() {
    CancelTimer(_autoJoinTimer);
    CancelTimer(_autoStartTimer);
    CancelTimer(_fullStartTimer);
}

void TeamComponent::ArmAutoJoin() {
    // Count and label are set before the timer starts, so the full 5 seconds show at once and not
    // after the first tick.
    _autoJoinTime = kAutoJoinSeconds;
    view().Text(kAutoJoinGroup, TextOf(kAutoJoinIn, _autoJoinTime));
    Rearm(this, _autoJoinTimer, _autoJoinTime, &TeamComponent::ShowAutoJoinTime);
}

void TeamComponent::ArmAutoStart() {
    _autoStartTime = kAutoStartSeconds;
    view().Text(kAutoStartGroup, TextOf(kStartIn, _autoStartTime));
    Rearm(this, _autoStartTimer, _autoStartTime, &TeamComponent::ShowAutoStartTime);
}

void TeamComponent::ArmFullStart() {
    _fullStartTime = kFullStartSeconds;
    view().Text(kFullStartGroup, TextOf(kStartIn, _fullStartTime));
    Rearm(this, _fullStartTimer, _fullStartTime, &TeamComponent::ShowFullStartTime);
}

void TeamComponent::ShowAutoJoinTime() {
    // Counts down before drawing, so the label and the test below see the same number, and 0 is
    // drawn just before the join.
    view().Text(kAutoJoinGroup, TextOf(kAutoJoinIn, --_autoJoinTime));
    if (_autoJoinTime > 0) return;
    CancelTimer(_autoJoinTimer);
    AutoJoinTeam();
}

void TeamComponent::ShowAutoStartTime() {
    view().Text(kAutoStartGroup, TextOf(kStartIn, --_autoStartTime));
    if (_autoStartTime > 0) return;
    CancelTimer(_autoStartTimer);
    OnChallenge();
}

void TeamComponent::ShowFullStartTime() {
    view().Text(kFullStartGroup, TextOf(kStartIn, --_fullStartTime));
    if (_fullStartTime > 0) return;
    // The handle is cleared before the start is sent; OnChallenge then stops the 40 second count
    // as well.
    CancelTimer(_fullStartTimer);
    OnChallenge();
}

void TeamComponent::AutoJoinTeam() {
    BattleManager& battles = BattleManager::Inst();
    // Takes the first room with a free place in the order of the list: with 3, 3 and 2 players it
    // joins the third, and with 3 and 3, or no rooms, it creates one. The quick join button and
    // the countdown both end here.
    for (const TeamRoomData& room : battles.GetTeamRoomList(_ruleType, _ruleIdx)) {
        if (room.playerCount < kRoomSize) {
            battles.JoinTeamRoom(_ruleType, _ruleIdx, room.roomID, room.serverID);
            return;
        }
    }
    battles.CreateTeamRoom(_ruleType, _ruleIdx);
}

void TeamComponent::Flip(bool& on, std::string_view group, TimerHandle& timer, void (TeamComponent::*arm)()) {
    on = !on;
    view().Show(Format("{0}/Mark", group), on);
    (this->*arm)();  // the count and its label start anew either way
    // Has to follow the arming, which starts the timer. Unticking at 3 seconds thus puts the label
    // back to 5 and leaves it standing there.
    if (!on) CancelTimer(timer);
}

void TeamComponent::OnSelectAutoJoin() {
    // Choosing by hand ends the pause that leaving a room had set.
    _hasLeft = false;
    Flip(_isAutoJoin, kAutoJoinGroup, _autoJoinTimer, &TeamComponent::ArmAutoJoin);
}

void TeamComponent::OnSelectAutoStart() {
    Flip(_isAutoStart, kAutoStartGroup, _autoStartTimer, &TeamComponent::ArmAutoStart);
}

void TeamComponent::OnSelectFullStart() {
    const auto room = OwnRoom();
    if (!room || !IsCaptain(*room)) return;
    if (room->playerList.size() >= kRoomSize)
        return Flip(_isFullStart, kFullStartGroup, _fullStartTimer, &TeamComponent::ArmFullStart);
    // With places free there is nothing to count yet, so just the tick changes; UpdateTeamPlayer
    // starts the count when the third player comes.
    _isFullStart = !_isFullStart;
    view().Show(Format("{0}/Mark", kFullStartGroup), _isFullStart);
    view().Text(kFullStartGroup, TextOf(kStartWhenFull));
}

void TeamComponent::OnChallenge() {
    // A start by the button or by a full room must not be followed by a second one when the 40
    // seconds run out.
    CancelTimer(_autoStartTimer);
    BattleManager::Inst().SendEnterTeamRoomRule(_ruleType);
}

void TeamComponent::OnJoinTeam(u32 roomID, u32 serverID) {
    BattleManager::Inst().JoinTeamRoom(_ruleType, _ruleIdx, roomID, serverID);
}

void TeamComponent::OnKick(u32 playerID) {
    const auto room = OwnRoom();
    if (room && IsCaptain(*room)) BattleManager::Inst().KickTeamRoom(_ruleType, playerID);
}

void TeamComponent::OnExitTeam() {
    // Set before the request, so it stands when ExitTeamRoom comes and ShowTeamRoom decides
    // whether to join by itself. A player who was kicked does not pass here, and joining goes on
    // for him.
    _hasLeft = true;
    BattleManager::Inst().QuitTeamRoom(_ruleType);
}

void TeamComponent::OnCreateTeam() {
    // The running countdown would otherwise join some room while the new one is still being made.
    CancelTimer(_autoJoinTimer);
    BattleManager::Inst().CreateTeamRoom(_ruleType, _ruleIdx);
}

void TeamComponent::OnBuy() {
    OpenPanel(PanelEnum::DisasterOpenRewardPanel, {u32{_ruleIdx}});
}

void TeamComponent::OnSweep() {
    SceneManager::Inst().RequestRapid(_ruleType, _ruleIdx);
}

void TeamComponent::OnAllSweep() {
    // Index 0 takes the place of the single tribulation that OnSweep names.
    SceneManager::Inst().RequestRapid(_ruleType, 0);
}

u32 TeamComponent::GetMaxCount() const {
    switch (_ruleType) {
        case SceneRuleType::CrossTeamCopymap: return GameConstant::GetValue<u32>(ConstantType::CrossServerTeamMaxCount);
        case SceneRuleType::TroopsCopymap: return GameConstant::GetValue<u32>(ConstantType::TroopsCopymapMaxCount);
        default: return 0;
    }
}

u32 TeamComponent::GetSurplusCount() const {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return 0;
    u32 used = 0;
    switch (_ruleType) {
        case SceneRuleType::CrossTeamCopymap:
            used = player->GetNumerical(MiscNumerical, MiscType::CrossServerTeamCount);
            break;
        case SceneRuleType::TroopsCopymap:
            used = player->GetNumerical(MiscNumerical, MiscType::TroopsCopymapCount);
            break;
        default: return 0;
    }
    const u32 most = GetMaxCount();
    // Guards the unsigned difference: 4 used of 3 gives 0, not a number above four billion, which
    // would tick the automatic joining.
    return used < most ? most - used : 0;
}

std::shared_ptr<const TeamRoomInfoData> TeamComponent::OwnRoom() const {
    auto room = BattleManager::Inst().GetMainTeamRoomInfoData();
    // Type and index must both match, so a room of the same kind of dungeon at another index does
    // not count as this widget's.
    return room && room->ruleType == _ruleType && room->ruleIdx == _ruleIdx ? room : nullptr;
}

bool TeamComponent::IsCaptain(const TeamRoomInfoData& room) const {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return false;
    // The room's list is searched for the player's own entry; if he is not in it, he is not its
    // captain.
    const auto own = std::ranges::find(room.playerList, player->playerID(), &TeamRoomPlayerData::playerID);
    return own != room.playerList.end() && own->isCaptain;
}

u32 TeamComponent::ruleKey() const {
    // The type sits above the low eight bits, which hold the index: type 3 with index 5 gives 3 *
    // 256 + 5 = 773. Indexes up to 255 keep their keys apart.
    return static_cast<u32>(_ruleType) << 8 | (_ruleIdx & 0xffu);
}

bool TeamComponent::IsEnteredBefore() const {
    return MainPlayer() && MainPlayer()->GetNumerical(RuleEntered, ruleKey()) != 0;
}

bool TeamComponent::IsEnteredToday() const {
    return MainPlayer() && MainPlayer()->GetNumerical(TodayRuleEntered, ruleKey()) != 0;
}

bool TeamComponent::IsBoxOpened() const {
    // Boxes are stored by the bare index, unlike the entries above, which use ruleKey.
    return MainPlayer() && MainPlayer()->GetNumerical(BaShiYiNanBox, _ruleIdx) != 0;
}

}  // namespace ombrix
