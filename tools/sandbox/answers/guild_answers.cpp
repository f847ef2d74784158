// The guild, its war, teams and team rooms. The war scenes have teams of the cast gathering, one of them full, and
// every team dungeon has rooms: the cast's captains wait in them until the role comes, and start them as a captain
// would. A guild dungeon's rooms are those of the role's guild-mates.

#include <algorithm>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/error_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/answers.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/guilds.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr size_t kTeamSize = 3;
constexpr u32 kOwnTeamID = 900;
constexpr u32 kOwnRoomID = 900;

/// The teams of a war scene, and the one the role leads or has joined.
struct SceneTeams {
    std::vector<StTeamData> open;
    StTeamData own;  // no members while the role is in none
};

/// The room of a team dungeon that the role is in.
struct TeamRoom {
    SceneRuleType ruleType = SceneRuleType::Max;
    u16 ruleIdx = 0;
    std::vector<StTeamRoomPlayerData> members;  // the captain first
    u32 castStartsAt = 0;                       // when the cast's captain starts it; 0 while the role leads
};

StTeamMemberData TeamMemberOf(const Person& person) {
    return {person.id, person.name, person.job, person.sex, person.level, person.fightPower, 100, 100};
}

StTeamRoomPlayerData RoomMemberOf(const Person& person, bool isCaptain) {
    return {person.id, person.name, person.job, person.sex, person.level, person.fightPower, isCaptain};
}

/// Three teams of the cast: two with places left, and a full one.
std::vector<StTeamData> CastTeams() {
    const auto cast = People();
    std::vector<StTeamData> teams{{801, {TeamMemberOf(cast[0]), TeamMemberOf(cast[3])}, cast[0].fightPower / 2},
                                  {802, {TeamMemberOf(cast[1])}, 0},
                                  {803, {TeamMemberOf(cast[2]), TeamMemberOf(cast[4]), TeamMemberOf(cast[5])}, 0}};
    return teams;
}

SceneTeams& TeamsOf(Game& game) {
    SceneTeams& teams = game.role().State<SceneTeams>();
    if (teams.open.empty()) teams.open = CastTeams();
    return teams;
}

void SendOwnTeam(Game& game) {
    const StTeamData& own = TeamsOf(game).own;
    game.Send(S2CUpdateTeamDataMsg{own.teamID, own.datas, own.limitPower});
}

void CreateTeam(Game& game, const C2SCreateTeamMsg&) {
    SceneTeams& teams = TeamsOf(game);
    if (!teams.own.datas.empty()) return;
    teams.own = {kOwnTeamID, {TeamMemberOf(PersonOf(game.role()))}, 0};
    SendOwnTeam(game);
}

void JoinTeam(Game& game, const C2SJoinTeamMsg& request) {
    SceneTeams& teams = TeamsOf(game);
    const auto team = std::ranges::find(teams.open, request.teamID, &StTeamData::teamID);
    if (!teams.own.datas.empty() || team == teams.open.end() || team->datas.size() >= kTeamSize) return;
    const Person self = PersonOf(game.role());
    if (self.fightPower < team->limitPower) return;
    teams.own = *team;
    teams.own.datas.push_back(TeamMemberOf(self));
    SendOwnTeam(game);
}

/// The role leaves with its own id; as captain it removes another member with theirs.
void QuitTeam(Game& game, const C2SQuitTeamMsg& request) {
    SceneTeams& teams = TeamsOf(game);
    std::vector<StTeamMemberData>& members = teams.own.datas;
    const bool isSelf = request.targetID == game.role().player.id;
    const bool leads = !members.empty() && members.front().playerID == game.role().player.id;
    if (members.empty() || (!isSelf && !leads)) return;
    if (std::erase_if(members, [&](const auto& member) { return member.playerID == request.targetID; }) == 0) return;
    if (isSelf) teams.own = {};
    game.Send(S2CRemoveTeamMemberMsg{request.targetID, !isSelf});
}

void AddSceneTeamAnswers(Answers& answers) {
    answers.On<C2SRequestTeamListMsg>([](Game& game, const C2SRequestTeamListMsg& request) {
        game.Send(S2CTeamListMsg{request.ruleType, TeamsOf(game).open});
    });
    answers.On<C2SCreateTeamMsg>(CreateTeam);
    answers.On<C2SJoinTeamMsg>(JoinTeam);
    answers.On<C2SQuitTeamMsg>(QuitTeam);
    answers.On<C2SChangeTeamLimitMsg>([](Game& game, const C2SChangeTeamLimitMsg& request) {
        if (TeamsOf(game).own.datas.empty()) return;
        TeamsOf(game).own.limitPower = request.value;
        SendOwnTeam(game);
    });
    answers.On<C2SRecruitMemberMsg>([](Game& game, const C2SRecruitMemberMsg& request) {
        const SceneTeams& teams = TeamsOf(game);
        if (!teams.own.datas.empty()) game.Send(S2CRecruitMemberMsg{request.ruleType, teams.own.teamID, game.role().player.name});
    });
}

/// An open room of a team dungeon, with the cast that waits in it.
struct CastRoom {
    StTeamRoomData data;
    std::vector<const Person*> members;  // the captain first
};

/// Who gathers for a rule: in a guild dungeon the role's guild-mates, elsewhere anybody of the cast.
std::vector<CastRoom> CastRooms(Game& game, SceneRuleType ruleType, u16 ruleIdx) {
    const u32 first = 100 + ruleIdx * 10u;
    const auto roomOf = [&](u32 number, std::vector<const Person*> members) {
        const StTeamRoomData data{first + number, Game::kServerID, static_cast<u8>(members.size()),
                                  members.front()->name};
        return CastRoom{data, std::move(members)};
    };
    if (ruleType != SceneRuleType::TroopsCopymap) {
        // Two rooms: one with a place left, and a full one.
        const auto cast = People();
        return {roomOf(1, {&cast[ruleIdx % 4], &cast[8]}), roomOf(2, {&cast[ruleIdx % 4 + 4], &cast[8], &cast[9]})};
    }
    // The same two rooms as far as the guild has members for them; a guild of one has none.
    const std::vector<const Person*> mates = GuildMates(game);
    std::vector<CastRoom> rooms;
    for (size_t next = 0, number = 1; number <= 2 && next < mates.size(); ++number) {
        std::vector<const Person*> members;
        for (size_t taken = 0; taken < number + 1 && next < mates.size(); ++taken, ++next) {
            members.push_back(mates[(ruleIdx + next) % mates.size()]);
        }
        rooms.push_back(roomOf(static_cast<u32>(number), std::move(members)));
    }
    return rooms;
}

std::vector<StTeamRoomData> RoomList(Game& game, SceneRuleType ruleType, u16 ruleIdx) {
    std::vector<StTeamRoomData> list;
    for (const CastRoom& room : CastRooms(game, ruleType, ruleIdx)) list.push_back(room.data);
    return list;
}

void SendRoom(Game& game) {
    const TeamRoom& room = game.role().State<TeamRoom>();
    game.Send(S2CTeamRoomInfoMsg{room.ruleType, room.ruleIdx, room.members});
}

void CreateRoom(Game& game, const C2SCreateTeamRoomMsg& request) {
    TeamRoom& room = game.role().State<TeamRoom>();
    if (!room.members.empty()) return;
    room = {request.ruleType, request.ruleIdx, {RoomMemberOf(PersonOf(game.role()), true)}};
    SendRoom(game);
    game.Send(S2CAddTeamRoomMsg{request.ruleType, request.ruleIdx, {kOwnRoomID, Game::kServerID, 1, game.role().player.name}});
}

/// A captain of the cast starts as the room's captain would: soon once it is full, else when the automatic start
/// runs out.
constexpr u32 kCastStartWhenFull = 3;
constexpr u32 kCastAutoStart = 40;

void JoinRoom(Game& game, const C2SJoinTeamRoomMsg& request) {
    TeamRoom& room = game.role().State<TeamRoom>();
    const std::vector<CastRoom> rooms = CastRooms(game, request.ruleType, request.ruleIdx);
    const auto target = std::ranges::find(rooms, request.roomID, [](const CastRoom& room) { return room.data.roomID; });
    if (!room.members.empty()) return game.Send(S2CTeamErrorMsg{TeamResult::InTeam});
    if (target == rooms.end()) return game.Send(S2CTeamErrorMsg{TeamResult::TeamNotExist});
    if (target->members.size() >= kTeamSize) return game.Send(S2CTeamErrorMsg{TeamResult::TeamFull});
    room = {request.ruleType, request.ruleIdx, {}};
    for (const Person* person : target->members) room.members.push_back(RoomMemberOf(*person, room.members.empty()));
    room.members.push_back(RoomMemberOf(PersonOf(game.role()), false));
    room.castStartsAt = game.now() + (room.members.size() >= kTeamSize ? kCastStartWhenFull : kCastAutoStart);
    SendRoom(game);
}

void LeaveRoom(Game& game, u32 playerID, bool isKick) {
    TeamRoom& room = game.role().State<TeamRoom>();
    const auto isThem = [playerID](const StTeamRoomPlayerData& member) { return member.playerID == playerID; };
    if (std::erase_if(room.members, isThem) == 0) return;
    if (playerID == game.role().player.id) room = {};
    game.Send(S2CQuitTeamRoomMsg{playerID, isKick});
}

/// A won run of a team dungeon counts against the day's rewarded ones; once those are used, a guild dungeon's run
/// is an assist to the guild-mates, as far as the day's rewarded assists go.
void CountRewardedRun(Game& game, SceneRuleType type) {
    MiscType counter{};
    ConstantType most{};
    if (type == SceneRuleType::TroopsCopymap) {
        CountDeed(game, TaskTargetType::TroopsCopymap);  // the guild's tasks count every run won, assists too
        counter = MiscType::TroopsCopymapCount;
        most = ConstantType::TroopsCopymapMaxCount;
    } else if (type == SceneRuleType::CrossTeamCopymap) {
        counter = MiscType::CrossServerTeamCount;
        most = ConstantType::CrossServerTeamMaxCount;
    } else {
        return;
    }
    const auto countUpTo = [&](MiscType kind, ConstantType limit) {
        const u64 used = game.role().GetNumerical(NumericalType::MiscNumerical, kind);
        if (used >= GameConstant::GetValue(limit)) return false;
        game.SetNumerical(NumericalType::MiscNumerical, kind, used + 1, TriggerType::EnterScene);
        return true;
    };
    if (!countUpTo(counter, most) && type == SceneRuleType::TroopsCopymap) {
        countUpTo(MiscType::TroopsCopymapAssistCount, ConstantType::TroopsCopymapAssistCount);
    }
}

/// The room's dungeon, fought as any rule with monsters; entering the battle takes the client out of the room. A run
/// that the role may not make leaves the room as it was when the role leads it, and the role out of it when the cast
/// does.
void StartRoom(Game& game) {
    TeamRoom& room = game.role().State<TeamRoom>();
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(room.ruleType, room.ruleIdx);
    if (room.members.empty() || !rule) return;
    if (!MayChallenge(game, *rule)) {
        room.castStartsAt = 0;
        if (room.members.front().playerID != game.role().player.id) LeaveRoom(game, game.role().player.id, false);
        return;
    }
    room = {};
    if (Challenge(game, *rule)) CountRewardedRun(game, rule->type);
}

void AddTeamRoomAnswers(Answers& answers) {
    answers.On<C2SRequestTeamRoomMsg>([](Game& game, const C2SRequestTeamRoomMsg& request) {
        game.Send(S2CTeamRoomListMsg{request.ruleType, request.ruleIdx, RoomList(game, request.ruleType, request.ruleIdx)});
    });
    answers.On<C2SCreateTeamRoomMsg>(CreateRoom);
    answers.On<C2SJoinTeamRoomMsg>(JoinRoom);
    answers.On<C2SQuitTeamRoomMsg>([](Game& game, const auto&) { LeaveRoom(game, game.role().player.id, false); });
    answers.On<C2STeamRoomKickOutMsg>([](Game& game, const C2STeamRoomKickOutMsg& request) {
        const TeamRoom& room = game.role().State<TeamRoom>();
        if (!room.members.empty() && room.members.front().playerID == game.role().player.id) {
            LeaveRoom(game, request.targetID, true);
        }
    });
    // Only the captain starts; the role is one when it leads the room.
    answers.On<C2STeamRoomEnterRuleMsg>([](Game& game, const C2STeamRoomEnterRuleMsg& request) {
        const TeamRoom& room = game.role().State<TeamRoom>();
        if (!room.members.empty() && room.ruleType == request.ruleType &&
            room.members.front().playerID == game.role().player.id) {
            StartRoom(game);
        }
    });
    answers.OnUpdate([](Game& game) {
        const TeamRoom& room = game.role().State<TeamRoom>();
        if (room.castStartsAt != 0 && game.now() >= room.castStartsAt) StartRoom(game);
    });
}

/// The veteran's guild tokens and station seals, for the station's pedlar.
void StockVeteranForPedlar(Game& game) {
    constexpr u16 kGuildToken = 22001;
    constexpr u16 kStationSeal = 22002;
    GrantItem(game, kGuildToken, 150, TriggerType::Troops);
    GrantItem(game, kStationSeal, 3, TriggerType::Troops);
}

// How late the window's own request for the scheduled restock may come after its time.
constexpr u32 kScheduleGrace = 5;

/// Whether a restock is asked for at one of the times of the shop's schedule.
bool IsScheduledRestock(Game& game, const DCMall& shop) {
    TimerGroup schedule;
    const u32 now = game.now();
    return schedule.Parse(shop.refreshTime) && schedule.HasTrigger(now > kScheduleGrace ? now - kScheduleGrace : 0, now);
}

/// The pedlar restocks like any shop; a restock also costs its refresh materials and counts towards the day's limit.
/// The window asks for the restock of each time of the schedule by itself, with the same request: one that comes at
/// such a time is the schedule's, free and not counted.
void ChargePedlarRestock(Game& game, const C2SRefreshMallMsg& request) {
    constexpr u16 kPedlar = ToNumber(MallID::TroopsStation);
    const DCMallEx* shop = DataConfigExtraFactory::GetMallEx(kPedlar);
    const DCMall* schedule = DataConfigFactory::GetMall(kPedlar);
    if (request.mallID != kPedlar || !shop || (schedule && IsScheduledRestock(game, *schedule))) return;
    const u64 used = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh);
    if (used >= GameConstant::GetValue(ConstantType::StationMallRefreshCount)) return;
    if (!Pay(game, shop->refreshMaterials, TriggerType::Troops)) return;
    game.SetNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh, used + 1, TriggerType::Troops);
}

}  // namespace

/// The guild war, in troops_war_answers.cpp.
void AddTroopsWarAnswers(Answers& answers);

void AddGuildAnswers(Answers& answers) {
    AddSceneTeamAnswers(answers);
    AddTeamRoomAnswers(answers);
    answers.OnVeteran(StockVeteranForPedlar);
    answers.On<C2SRefreshMallMsg>(ChargePedlarRestock);
    AddTroopsWarAnswers(answers);
}

}  // namespace ombrix::sandbox
