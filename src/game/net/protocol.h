/*
 * Numbers every message by a main protocol and a sub protocol, and joins the two into the key that
 * message structs store as `kKey`. The enum type of a sub protocol decides its main protocol
 * through the `MainProtocolOf` overloads, so callers of `KeyOf` name only the sub protocol.
 * Direction is not part of the key: a request and a server message with equal numbers get the same
 * key, and must be told apart by who sent them. The numbers are the wire format, so both ends have
 * to agree on them.
 */
#pragma once

#include "engine/network/net_header.h"

// The protocol numbers. Each main protocol numbers its requests (C2S) and its server messages (S2C) separately.
namespace ombrix {

// The `MainProtocolOf` overloads return 1 to 9; `None` and `Max` have no sub protocols. `Sync` and
// `Error` have server messages only.
enum class MainProtocol : u8 {
    None = 0,
    Login = 1,
    Sync = 2,
    Error = 3,
    Player = 4,
    Battle = 5,
    Troops = 6,
    Scene = 7,
    Match = 8,
    Friend = 9,
    Max = 255,
};

// Number 1 is `CreatePlayer` here and `PlayerData` from the server, so both come to `BuildKey(1,
// 1)`.
enum class C2SLoginMsg : u8 {
    Login = 0,
    CreatePlayer = 1,
};

enum class S2CLoginMsg : u8 {
    Login = 0,
    PlayerData = 1,
    KickPlayer = 2,
};

// The struct names do not always follow these: `BroadCast` belongs to `S2CSyncSysBroadcastMsg` and
// `UpdateNumerical` to `S2CSyncNumericalMsg`. Searching for the enumerator finds the struct
// reliably.
enum class S2CSyncMsg : u8 {
    ServerTime = 0,
    Attribute = 1,
    SyncWorldLevel = 2,
    BroadCast = 3,
    UpdateNumerical = 4,
    SyncServerTimes = 5,
    SyncKingID = 6,
    SyncClearDynTask = 7,
    SyncHP = 8,
};

// These numbers name the area an error belongs to and are independent of `MainProtocol`: `Troops`
// is 5 here but 6 there, and `Friend` is 2 here but 9 there.
enum class S2CErrorMsg : u8 {
    Login = 0,
    Mall = 1,
    Friend = 2,
    Battle = 3,
    Task = 4,
    Troops = 5,
    Mail = 6,
    Item = 7,
    ChatInfo = 8,
    ChangeName = 9,
    Scene = 10,
    Skill = 11,
    Marriage = 12,
    MentorAndPupil = 13,
    Team = 14,
};

// The same name rarely means the same number in `S2CPlayerMsg`: `TaskList` is 2 here and 8 there,
// `DynTaskData` 21 and 26. `UpdateNumerical` is 4 in both.
enum class C2SPlayerMsg : u8 {
    BuyGoods = 0,
    PlayerChat = 1,
    TaskList = 2,
    TaskReward = 3,
    UpdateNumerical = 4,
    MailList = 5,
    MailOperate = 6,
    RequestMallList = 7,
    ChangeName = 8,
    RefreshMall = 9,
    RankList = 10,
    RankListIndex = 11,
    UpgradeSkill = 12,
    SaleItem = 13,
    ExchangeItem = 14,
    DecomposeItem = 15,
    SmeltItem = 16,
    EquipItem = 17,
    UseItem = 18,
    QueryRecord = 19,
    QueryPlayer = 20,
    DynTaskData = 21,
    DynTaskStatus = 22,
    DynTaskReward = 23,
    DynTaskBuy = 24,
    StartEscort = 25,
    ChangeEscort = 26,
    QueryEscort = 27,
    LootEscort = 28,
    EscortRevenge = 29,
    QuickCompleteEscort = 30,
    GetEscortReward = 31,
    PlayerGameSatus = 32,
    Refinement = 33,
    BaptizeSkill = 34,
    SetSkillSort = 35,
    MarriageProposal = 36,
    ResponseProposal = 37,
    GiveWedding = 38,
    LookForMentor = 39,
    RecruitNotify = 40,
    ResponseRecruit = 41,
    TalismanMake = 42,
    FaQiBaptize = 43,
    XuanNvEquipCompound = 44,
    MingGeUpgrade = 45,
    MingGeExchange = 46,
    FomalhautDataStar = 47,
    AnswerQuestion = 48,
    UpgradeXingJun = 49,
    MatchPlanData = 50,
    MatchBattleRecord = 51,
    BetOn = 52,
    BaShiYiNanRecord = 53,
    ExpeditionAskSet = 54,
    PetChangeName = 55,
    ShowItem = 56,
    ShowAssistUnit = 57,
};

// The values run from 0 to 87 without a gap, so 88 is the next free one. C++ accepts two
// enumerators with equal values, so a number used twice would compile and give two messages one
// key. `UpdateNumerical` exists in `S2CSyncMsg` as well, also as 4; the main protocol keeps the
// keys apart, `BuildKey(4, 4)` here and `BuildKey(2, 4)` there.
enum class S2CPlayerMsg : u8 {
    TriggerNotify = 0,
    AddItem = 1,
    RemoveItem = 2,
    UpdateItem = 3,
    UpdateNumerical = 4,
    UpdateMoney = 5,
    PlayerInfo = 6,  ///< Has no message.
    SyncChat = 7,
    TaskList = 8,
    UpdateTask = 9,
    RemoveTask = 10,
    TaskReward = 11,
    MailNotice = 12,
    AddMail = 13,
    UpdateMail = 14,
    SyncMallList = 15,
    MallBuy = 16,
    RankList = 17,
    RankListIndex = 18,
    UpdateSkill = 19,
    EquipItem = 20,
    QueryRecord = 21,
    AddRecord = 22,
    QueryPlayer = 23,
    DeadTime = 24,
    PassWave = 25,
    DynTaskData = 26,
    OfflineIncome = 27,
    DynTaskStatus = 28,
    LeaveTroopsTime = 29,
    CMDNotify = 30,
    SceneRuleTimeout = 31,
    DynTaskReward = 32,
    UpdateTimeNumericals = 33,
    CityBattleEnd = 34,
    SyncEscortData = 35,
    UpdateEscortData = 36,
    RemoveEscortData = 37,
    EscortCompleted = 38,
    PlayerGameSatus = 39,
    ChangeName = 40,
    Refinement = 41,
    BaptizeSkill = 42,
    UpdateEquipData = 43,  ///< Has no message.
    MarriageProposal = 44,
    MarriagePartnerData = 45,
    InvitationCards = 46,
    LookForMentorList = 47,
    GiveFlower = 48,
    PartnerLogin = 49,
    UpdateHouseExp = 50,
    RecruitNotify = 51,
    UpdateLookForMentor = 52,
    MentorOrPupilData = 53,
    FaQiBaptize = 54,
    MingGeUpgrade = 55,
    MingGeTransform = 56,
    SyncPupilDataTask = 57,
    UpdateFomalhautData = 58,
    SyncQuestions = 59,
    AnswerResult = 60,
    AnswerEnd = 61,
    SyncAnswerRank = 62,
    Gather = 63,
    SyncDefiers = 64,
    CloudNineResult = 65,
    MatchPlanData = 66,
    MatchBattleRecord = 67,
    XianMoCampScore = 68,
    AddXianMoRecordData = 69,
    TroopsBattleResult = 70,
    LastTroopsBattleWiner = 71,
    XianDaoHuiNextTime = 72,
    CrossBossResult = 73,
    UpdateBetOn = 74,
    BaShiYiNanRecord = 75,
    QueryExpedition = 76,
    QueryExpeditionEnemy = 77,
    SyncOccupyInfo = 78,
    AddOccupyRecord = 79,
    UpdateOccupyPlayer = 80,
    CrossBattleResult = 81,
    SyncCrossBattleCityInfo = 82,
    SyncCampScore = 83,
    RechargeRedPacket = 84,
    OpenRechargeRedPacket = 85,
    ShowItem = 86,
    ShowAssistUnit = 87,
};

// `QuitTeamRoom` is 7 as a request but 8 from the server, where 7 is `TeamRoomInfo`.
enum class C2SBattleMsg : u8 {
    Attack = 0,
    Rebirth = 1,
    GetBattleObject = 2,
    SelectBattleObject = 3,
    CreateTeamRoom = 4,
    JoinTeamRoom = 5,
    RequestTeamRoom = 6,
    QuitTeamRoom = 7,
    TeamRoomKickOut = 8,
    TeamRoomEnterRule = 9,
};

enum class S2CBattleMsg : u8 {
    EnterBattle = 0,
    SyncRoundData = 1,
    BattleResult = 2,
    TeamRoomList = 3,
    AddTeamRoom = 4,
    UpdateTeamRoom = 5,
    RemoveTeamRoom = 6,
    TeamRoomInfo = 7,
    QuitTeamRoom = 8,
    AddTeamRoomPlayer = 9,
    TeamRoomChangeCaptain = 10,
    XianMoTopRank = 11,
};

// Agrees with `S2CTroopsMsg` on `Create` and on 5 to 7, the member changes. Elsewhere the numbers
// drift apart: `Quit` is 2 here and 3 there.
enum class C2STroopsMsg : u8 {
    Create = 0,
    Dismiss = 1,
    Quit = 2,
    Apply = 3,
    CancelApply = 4,
    AddMember = 5,
    KickMember = 6,
    ChangeJob = 7,
    ModifyNotice = 8,
    ModifyCondition = 9,
    Search = 10,
    QueryInfo = 11,
    QueryRecord = 12,
    QueryTroopsList = 13,
    ChangeName = 14,
};

// `ModifyCondition` and `ModifyNotice` are 8 and 9, the other way round from the requests.
// `Dismiss` and `CancelApply` have no counterpart here.
enum class S2CTroopsMsg : u8 {
    Create = 0,
    Event = 1,
    Level = 2,
    Quit = 3,
    Apply = 4,
    AddMember = 5,
    KickMember = 6,
    ChangeJob = 7,
    ModifyCondition = 8,
    ModifyNotice = 9,
    ApplyRecords = 10,
    DynamicRecords = 11,
    FlatPeachRecords = 12,
    TroopsInfo = 13,
    TroopsList = 14,
    MemberStatus = 15,
    ChangeName = 16,
};

// `BossData` is 5 here, which from the server is `Move`; both give `BuildKey(7, 5)`.
enum class C2SSceneMsg : u8 {
    Enter = 0,
    Quit = 1,
    Move = 2,
    StopMove = 3,
    Rapid = 4,
    BossData = 5,
    SceneRank = 6,
    CreateTeam = 7,
    JoinTeam = 8,
    QuitTeam = 9,
    RequestTeamList = 10,
    ChangeTeamLimit = 11,
    RecruitMember = 12,
};

// Only `Enter` has the number of its request. `Move` and `StopMove`, for instance, are 5 and 6
// here but 2 and 3 as requests.
enum class S2CSceneMsg : u8 {
    Enter = 0,
    RemoveBattleUnit = 1,
    AddPlayer = 2,
    AddMonster = 3,
    RuleEnd = 4,
    Move = 5,
    StopMove = 6,
    BossData = 7,
    BossDead = 8,
    MonsterAffect = 9,
    UpdateBossData = 10,
    AddPet = 11,
    SceneRank = 12,
    TeamList = 13,
    AddTeamMember = 14,
    RemoveTeamMember = 15,
    UpdateTeamData = 16,
    RecruitMember = 17,
    XianDaoZhiZun = 18,
};

enum class C2SMatchMsg : u8 {
    Start = 0,
    Quit = 1,
};

enum class S2CMatchMsg : u8 {
    MatchStaus = 0,
    MatchCompleted = 1,
};

// Adding and deleting have the same numbers in both directions; from 2 on the two enums differ.
enum class C2SFriendMsg : u8 {
    AddFriend = 0,
    DeleteFriend = 1,
    SearchFriend = 2,
    GiveGift = 3,
    GetGift = 4,
};

enum class S2CFriendMsg : u8 {
    AddFriend = 0,
    DeleteFriend = 1,
    SyncFriendList = 2,
    UpdateGameStatus = 3,
    UpdateGiveStatus = 4,
};

// clang-format off
constexpr MainProtocol MainProtocolOf(C2SLoginMsg) { return MainProtocol::Login; }
// The parameter has no name because only its type matters: it picks the overload. Both directions
// of a protocol return the same value.
constexpr MainProtocol MainProtocolOf(S2CLoginMsg) { return MainProtocol::Login; }
constexpr MainProtocol MainProtocolOf(S2CSyncMsg) { return MainProtocol::Sync; }
// `Sync` and `Error` get one overload each, having no request enum. A scoped enum does not convert
// to another, so `KeyOf` on a new sub protocol enum fails to compile until it has an overload
// here.
constexpr MainProtocol MainProtocolOf(S2CErrorMsg) { return MainProtocol::Error; }
constexpr MainProtocol MainProtocolOf(C2SPlayerMsg) { return MainProtocol::Player; }
constexpr MainProtocol MainProtocolOf(S2CPlayerMsg) { return MainProtocol::Player; }
constexpr MainProtocol MainProtocolOf(C2SBattleMsg) { return MainProtocol::Battle; }
constexpr MainProtocol MainProtocolOf(S2CBattleMsg) { return MainProtocol::Battle; }
constexpr MainProtocol MainProtocolOf(C2STroopsMsg) { return MainProtocol::Troops; }
constexpr MainProtocol MainProtocolOf(S2CTroopsMsg) { return MainProtocol::Troops; }
constexpr MainProtocol MainProtocolOf(C2SSceneMsg) { return MainProtocol::Scene; }
constexpr MainProtocol MainProtocolOf(S2CSceneMsg) { return MainProtocol::Scene; }
constexpr MainProtocol MainProtocolOf(C2SMatchMsg) { return MainProtocol::Match; }
constexpr MainProtocol MainProtocolOf(S2CMatchMsg) { return MainProtocol::Match; }
constexpr MainProtocol MainProtocolOf(C2SFriendMsg) { return MainProtocol::Friend; }
constexpr MainProtocol MainProtocolOf(S2CFriendMsg) { return MainProtocol::Friend; }
// clang-format on

/// The key of the message with this sub protocol.
constexpr u16 KeyOf(auto subProtocol) {
    // Scoped enums need the casts to become numbers. `KeyOf(C2STroopsMsg::Search)` is `BuildKey(6,
    // 10)`, and so is `KeyOf(S2CTroopsMsg::ApplyRecords)`. As it is constexpr, each `kKey` is
    // fixed at compile time.
    return OmbrixNetHeader::BuildKey(static_cast<u8>(MainProtocolOf(subProtocol)), static_cast<u8>(subProtocol));
}

}  // namespace ombrix
