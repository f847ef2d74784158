/*
 * Gives each game event a number and ties the numbers to the types of the data they carry. Code
 * raises an event with Dispatch, as TroopsManager does for TroopsEvent, and passes the values in
 * the order listed in the matching OMBRIX_EVENT line; listeners receive them in that order. A line
 * that lists no types is a bare signal, so its listeners must fetch the new state themselves. The
 * record types are only declared here, which keeps their headers out of the files that include
 * this one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event/event_payload.h"
#include "game/types/account_enums.h"
#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"

namespace ombrix {

// Naming a type is enough for the payload lines. Code that builds or reads such a payload also
// needs the full definition, for example battle_records.h for DamageData and DropData, or
// contest_records.h for DefierData.
class BuffData;
class DisplayPlayer;
class DropData;
class ItemData;
class RecordData;
struct BaShiYiNanRecord;
struct CampScore;
struct ChatData;
struct CrossBattleCityInfo;
struct CrossBattleRecordData;
struct CrossBossResultData;
struct DamageData;
struct DefierData;
struct FriendData;
struct GiveFlowerData;
struct InvitationCards;
struct LastTroopsBattleWinerData;
struct MarriageProposalData;
// Shares its name with an event. The enumeration is scoped, so EventTypes::MatchPlanData is the
// event and the plain name is this type.
struct MatchPlanData;
struct MentorOrPupilData;
struct PartnerLoginData;
struct PlayerHeadData;
struct SyncPupilDataTask;
struct XianMoFightRecord;

/// The game's events. Their numbers go on from `SystemEventType::Max`. A member without a payload line below is
/// reserved: it can be neither raised nor heard.
enum class EventTypes : i32 {
    // Only this member has a written number and the rest count up from it: UpdateLevel is 14,
    // NetReconnect 15. Inserting or removing a member shifts the numbers of those after it. The
    // start has to be kept in step with SystemEventType by hand.
    None = 13,
    UpdateLevel,
    NetReconnect,
    UpdateFriendList,
    UpdateFriendGiveStatus,
    AddFriend,
    DeleteFriend,
    UpdateFriendGameStatus,
    UpdateBetterEquip,
    DecomposeComplete,
    SmeltComplete,
    ChatEvent,
    UpdateItem,
    DecomposeItem,
    UpdateRuns,
    UpdateEquipBaptizeAttr,
    SelectMarriageTarget,
    BaptizeSkill,
    SaveBaptizeSkill,
    MarriageProposal,
    UpdateMarriageTarget,
    InvitationCards,
    LookForMentorList,
    RecruitNotify,
    TalismanMake,
    EquipTalisman,
    FaqiBaptize,
    SaveFaqiBaptize,
    GiveFlower,
    UpdataGiveFlower,
    UpdateHouseExp,
    UpdatePartnerLogin,
    UPdateMentorOrPupilData,
    UpdateYulingLevel,
    UpdateYuhunData,
    UpdateMingGeLevel,
    UpdateMingeAwakeLevel,
    MinggeConvesionSuccess,
    UpdatePupilDataTask,
    UpdateLianShenBaptizeAttr,
    AcrossDay,
    EscortEvent,
    EscortComplete,
    EscortCompleteReward,
    SuccessTaskReward,
    UpdateWorldLevel,
    UpdateAutoChalllenge,
    UpdateMainChatSize,
    EnterBattle,
    EndBattle,
    UpdateFomalhautData,
    UpdateAnswerData,
    UpdateAnswerResult,
    UpdateAnswerScoreData,
    UpdateTeamRoomInfoData,
    ExitTeamRoom,
    UpdateTeamRoomList,
    JoinTeamRoom,
    TreasureEvent,
    UpdateMonster,
    UpdateGuide,
    XingJunSelectMaterial,
    UpdateRebirthTime,
    UpdateDefierList,
    UpdateSceneTeamList,
    UpdateDamageRank,
    UpdateSceneTroopsMemberCount,
    UpdateSceneTeamData,
    UpdateXianMoCampScore,
    UpdateXianMoRecords,
    UpdateXianMoTopRank,
    UpdateMatchStatus,
    UpdateMatchPlayer,
    CrossBossResult,
    UpdateExpeditionData,
    AddOccupyRecord,
    UpdateOccupyPlayer,
    SyncCrossBattleCityInfo,
    UpdateScenePlayer,
    UpdateCrossCampScore,
    UpdateRedPackage,
    UpdateModelRotate,
    UpdateTeamRoomCaptain,
    UpdateBattleSpeed,
    RemoveBattleUnit,
    UpdateTimeLimit,
    DamageEvent,
    UpdateTask,
    UpdateTaskList,
    UpdateNumerical,
    IntensifySuccess,
    UpdateMoney,
    UpdateHP,
    EnterScene,
    AutoFight,
    UpdateAnger,
    Pathfinding,
    DeadEvent,
    LoginResultString,
    LoginMsgEvent,
    UpdateAttritue,
    UpdateTitle,
    RequestMailEvent,
    UpdateMailEvent,
    RemoveMailEvent,
    FriendEvent,
    UpdateFightPower,
    RefreshMall,
    BuyGoods,
    UpdateExp,
    UpdateVip,
    SkillLeveUp,
    UpdateEquipItem,
    UpdateRankList,
    UpdateSelfRankData,
    SuccessQueryPlayer,
    RemoveMonster,
    SetMainPet,
    BuffIconEvent,
    UpdateGemstones,
    QueryRecord,
    AddRecord,
    UpdateBoss,
    UpdateBossPrompt,
    UpdateBossRebirthPrompt,
    OpenFuncReward,
    TroopsEvent,
    AddDrop,
    FastUse,
    TroopsRecordEvent,
    UpdateDynTask,
    RefreshMonster,
    ExchangeSuccess,
    AutoFightLockScreen,
    UpdateBubble,
    StopMove,
    ExchangePost,
    UpdateMainTitle,
    ShowCloth,
    Whisper,
    GetTitle,
    Gather,
    Worship,
    SelectServer,
    ChangeNameEvent,
    ClearTeamTimer,
    UpdateBaShiYiNanRecord,
    AdvanceReminder,
    UpdateForgeSettings,
    SettingFuction,
    FightPowerJump,
    WhisperPlayer,
    SyncTeamList,
    QueryResult,
    AddTeamMember,
    SyncTeamMember,
    RespondTeamMsg,
    TeamOperation,
    ClearTaskList,
    ClearMustDoList,
    MonsterDead,
    HideMainIcon,
    SceneRuleEnd,
    UpdateExpBeautyHp,
    UpdateLegendsSkill,
    FlyIcon,
    UpdateGodAnimal,
    UseAngerSkill,
    SweepLevelMap,
    UpdateRounds,
    MatchBattleRecord,
    MatchPlanData,
    LastTroopsBattleWiner,
    UpdateBet,
    UpdateSingleBoss,
    UpdateCloudNineTitle,
    PetChangeName,
    // Comes to 190 by the counting above. New events belong before it, so that it stays one past
    // the last.
    Max,
};

// Signing in, and the clock.
OMBRIX_EVENT(EventTypes::NetReconnect, bool, bool);
OMBRIX_EVENT(EventTypes::LoginResultString, std::string);  // the text to show
OMBRIX_EVENT(EventTypes::LoginMsgEvent);
OMBRIX_EVENT(EventTypes::SelectServer);
OMBRIX_EVENT(EventTypes::AcrossDay);
// SettingType has no named members, so a key is made by converting a number, and sender and
// listener must agree on that number. The value travels as a float whatever kind of setting it is.
OMBRIX_EVENT(EventTypes::SettingFuction, SettingType, float);  // the new value

// The role.
OMBRIX_EVENT(EventTypes::UpdateLevel);
OMBRIX_EVENT(EventTypes::UpdateExp);
OMBRIX_EVENT(EventTypes::UpdateVip);
OMBRIX_EVENT(EventTypes::UpdateWorldLevel);
OMBRIX_EVENT(EventTypes::UpdateFightPower);
OMBRIX_EVENT(EventTypes::ChangeNameEvent);
// Both numbers are totals, not a difference: a rise from 1000 to 1200 is sent as 1000, 1200. They
// have the same type, so swapping them would compile and turn the gain of 200 into a loss.
OMBRIX_EVENT(EventTypes::FightPowerJump, i32, i32);  // before, after
OMBRIX_EVENT(EventTypes::UpdateMoney, MoneyType);
// The type and subtype together name the value, as in PlayerUnit::GetNumerical. The new level is
// not sent, so a listener reads it from the player.
OMBRIX_EVENT(EventTypes::UpdateNumerical, NumericalType, Subtype);
OMBRIX_EVENT(EventTypes::UpdateTimeLimit, NumericalType, Subtype);
OMBRIX_EVENT(EventTypes::SkillLeveUp, u16);  // skill id
OMBRIX_EVENT(EventTypes::SuccessQueryPlayer, std::shared_ptr<DisplayPlayer>);
OMBRIX_EVENT(EventTypes::QueryRecord, RecordType, Subtype);
// Carries the new record itself, while QueryRecord gives only the key of the records concerned.
OMBRIX_EVENT(EventTypes::AddRecord, RecordType, Subtype, std::shared_ptr<RecordData>);

// Items and shops.
OMBRIX_EVENT(EventTypes::UpdateItem, ItemUpdateType, u32);   // serial number
OMBRIX_EVENT(EventTypes::UpdateEquipItem, EquipType, bool);  // true when put on
OMBRIX_EVENT(EventTypes::UpdateBetterEquip);
OMBRIX_EVENT(EventTypes::DecomposeItem, u32);  // serial number
OMBRIX_EVENT(EventTypes::DecomposeComplete);
OMBRIX_EVENT(EventTypes::SmeltComplete);
OMBRIX_EVENT(EventTypes::ExchangeSuccess);
OMBRIX_EVENT(EventTypes::TreasureEvent);
OMBRIX_EVENT(EventTypes::TalismanMake, std::shared_ptr<ItemData>);
OMBRIX_EVENT(EventTypes::UpdateEquipBaptizeAttr, EquipType);
// Keyed by item id, unlike UpdateEquipBaptizeAttr, which is keyed by the equipment type.
OMBRIX_EVENT(EventTypes::UpdateLianShenBaptizeAttr, u16);  // item id
OMBRIX_EVENT(EventTypes::UpdateMingGeLevel, EquipType);
OMBRIX_EVENT(EventTypes::UpdateMingeAwakeLevel, EquipType);
OMBRIX_EVENT(EventTypes::MinggeConvesionSuccess);
OMBRIX_EVENT(EventTypes::RefreshMall, MallTabType);
OMBRIX_EVENT(EventTypes::BuyGoods, u16);  // goods id

// Companions.
OMBRIX_EVENT(EventTypes::SetMainPet);
OMBRIX_EVENT(EventTypes::PetChangeName, u16, std::string);          // monster id, new name
OMBRIX_EVENT(EventTypes::BaptizeSkill, u16);                        // monster id
OMBRIX_EVENT(EventTypes::SaveBaptizeSkill, u16);                    // monster id
// The number is an index here and in SaveFaqiBaptize, not a monster id as in the two skill events
// before. A u16 monster id would widen to i32 without complaint.
OMBRIX_EVENT(EventTypes::FaqiBaptize, i32);                         // instrument index
OMBRIX_EVENT(EventTypes::SaveFaqiBaptize, i32);                     // instrument index
OMBRIX_EVENT(EventTypes::UpdateYuhunData, u16, u32);                // monster id, slot
OMBRIX_EVENT(EventTypes::XingJunSelectMaterial, std::vector<u32>);  // item ids

// Tasks and activities.
OMBRIX_EVENT(EventTypes::UpdateTask, TaskEventType, TaskType, TaskSubType);
OMBRIX_EVENT(EventTypes::UpdateTaskList);
OMBRIX_EVENT(EventTypes::SuccessTaskReward, u32);  // task id
OMBRIX_EVENT(EventTypes::UpdateDynTask, DynTaskType, Subtype);
OMBRIX_EVENT(EventTypes::UpdateFomalhautData, u8);  // the target's number
OMBRIX_EVENT(EventTypes::UpdateGuide);

// The scene.
OMBRIX_EVENT(EventTypes::EnterScene);
OMBRIX_EVENT(EventTypes::SceneRuleEnd, SceneRuleType);
OMBRIX_EVENT(EventTypes::UpdateScenePlayer, UpdateScenePlayerType, u32);  // battle unit id
OMBRIX_EVENT(EventTypes::RemoveBattleUnit, u32);                          // battle unit id
// The HP itself is not sent; a listener finds the unit by its id and reads it there.
OMBRIX_EVENT(EventTypes::UpdateHP, u32);                                  // battle unit id
OMBRIX_EVENT(EventTypes::DeadEvent, u32);                                 // battle unit id
OMBRIX_EVENT(EventTypes::UpdateMonster);
OMBRIX_EVENT(EventTypes::RemoveMonster, u32);  // monster id
// Identifies the monster differently from DeadEvent. BossData keeps monsterID and battleUnitID as
// separate fields, and one must not be passed for the other, although both are a u32 here.
OMBRIX_EVENT(EventTypes::MonsterDead, u32);    // monster id
// One event covers both the start and the breaking off, so a listener has to test for 0 before it
// starts a progress display.
OMBRIX_EVENT(EventTypes::Gather, u32);         // the time it takes; 0 when it is broken off
OMBRIX_EVENT(EventTypes::AddDrop, std::shared_ptr<DropData>);
OMBRIX_EVENT(EventTypes::AutoFight);
OMBRIX_EVENT(EventTypes::UpdateAutoChalllenge);
OMBRIX_EVENT(EventTypes::UpdateRebirthTime);
OMBRIX_EVENT(EventTypes::UpdateDamageRank);
OMBRIX_EVENT(EventTypes::UpdateSceneTroopsMemberCount);
OMBRIX_EVENT(EventTypes::UpdateBoss, SceneRuleType, u16);                  // rule index
// An index is unique only within its rule type, so both are needed to find the boss: index 3 of
// PersonalBoss is not index 3 of FieldBoss. The index and the monster id are both u16 and are told
// apart only by their place before and after the HP.
OMBRIX_EVENT(EventTypes::UpdateSingleBoss, SceneRuleType, u16, u64, u16);  // rule index, HP, monster id

// Battles.
OMBRIX_EVENT(EventTypes::EnterBattle, SceneRuleType, u16);  // rule index
// Says which battle ended but not how; the result is not part of the payload.
OMBRIX_EVENT(EventTypes::EndBattle, SceneRuleType, u16);    // rule index
OMBRIX_EVENT(EventTypes::UpdateRounds);
OMBRIX_EVENT(EventTypes::UpdateBattleSpeed);
// The hit is described by value, with the battle slots of attacker and target in it, so it can be
// shown without looking up the blow again.
OMBRIX_EVENT(EventTypes::DamageEvent, DamageData);
OMBRIX_EVENT(EventTypes::BuffIconEvent, bool, std::shared_ptr<BuffData>);  // true when added

// Teams.
OMBRIX_EVENT(EventTypes::UpdateTeamRoomList);
OMBRIX_EVENT(EventTypes::UpdateTeamRoomInfoData);
OMBRIX_EVENT(EventTypes::UpdateTeamRoomCaptain);
OMBRIX_EVENT(EventTypes::JoinTeamRoom);
OMBRIX_EVENT(EventTypes::ExitTeamRoom);
OMBRIX_EVENT(EventTypes::ClearTeamTimer);
OMBRIX_EVENT(EventTypes::UpdateSceneTeamList, SceneRuleType);
OMBRIX_EVENT(EventTypes::UpdateSceneTeamData);

// Contests and events.
OMBRIX_EVENT(EventTypes::UpdateDefierList, SceneRuleType);
OMBRIX_EVENT(EventTypes::UpdateMatchStatus, MatchStatus);
// Names the contest along with the opponents, whereas UpdateMatchStatus gives the status alone.
OMBRIX_EVENT(EventTypes::UpdateMatchPlayer, CrossMatchType, std::vector<DefierData>);
// A bare signal in spite of its name. The type called MatchPlanData travels with UpdateBet
// instead.
OMBRIX_EVENT(EventTypes::MatchPlanData);
OMBRIX_EVENT(EventTypes::MatchBattleRecord);
OMBRIX_EVENT(EventTypes::UpdateBet, std::shared_ptr<MatchPlanData>);
OMBRIX_EVENT(EventTypes::EscortEvent, EscortEventType, u32);  // player id
OMBRIX_EVENT(EventTypes::EscortComplete);
OMBRIX_EVENT(EventTypes::EscortCompleteReward);
OMBRIX_EVENT(EventTypes::UpdateAnswerData);
OMBRIX_EVENT(EventTypes::UpdateAnswerResult);
OMBRIX_EVENT(EventTypes::UpdateAnswerScoreData);
OMBRIX_EVENT(EventTypes::UpdateExpeditionData);
OMBRIX_EVENT(EventTypes::UpdateCloudNineTitle);
// The rule type and index are the key of the stage, and the record follows by value. They are the
// same three parts that BaShiYiNanRecordData holds together.
OMBRIX_EVENT(EventTypes::UpdateBaShiYiNanRecord, SceneRuleType, u16, BaShiYiNanRecord);  // rule index
OMBRIX_EVENT(EventTypes::LastTroopsBattleWiner, LastTroopsBattleWinerData);
OMBRIX_EVENT(EventTypes::CrossBossResult, std::shared_ptr<CrossBossResultData>);

// The faction war.
OMBRIX_EVENT(EventTypes::UpdateXianMoCampScore, u32, u32);  // the two camps' scores
// Carries a single fight despite the plural name, so a listener adds it to what it has.
OMBRIX_EVENT(EventTypes::UpdateXianMoRecords, XianMoFightRecord);
OMBRIX_EVENT(EventTypes::UpdateXianMoTopRank);

// The cross-server war. The numbers are the city's index, its HP and its full HP.
OMBRIX_EVENT(EventTypes::AddOccupyRecord, CrossBattleRecordData, u8, u64, u64);
// The list of holders comes first, then the three numbers. City 2 with 300 of 1200 HP arrives as
// the list, 2, 300, 1200.
OMBRIX_EVENT(EventTypes::UpdateOccupyPlayer, std::vector<PlayerHeadData>, u8, u64, u64);
// The HP inside CrossBattleCityInfo is a percentage, not an amount as in the two events above. For
// the same city with 300 of 1200 HP it would be 25.
OMBRIX_EVENT(EventTypes::SyncCrossBattleCityInfo, std::vector<CrossBattleCityInfo>);
// Each entry names its camp, so a score can be matched by that field. In UpdateXianMoCampScore
// only the position tells the two scores apart.
OMBRIX_EVENT(EventTypes::UpdateCrossCampScore, std::vector<CampScore>);

// Friends, chat, mail, rankings and the guild.
OMBRIX_EVENT(EventTypes::UpdateFriendList, FriendType);
OMBRIX_EVENT(EventTypes::AddFriend, FriendType, u32);               // player id
// No FriendType comes with the id, unlike in AddFriend, so a listener that shows several lists
// must look for the player in each.
OMBRIX_EVENT(EventTypes::DeleteFriend, u32);                        // player id
OMBRIX_EVENT(EventTypes::UpdateFriendGiveStatus, FriendType, u32);  // player id
OMBRIX_EVENT(EventTypes::UpdateFriendGameStatus, FriendType, u32);  // player id
OMBRIX_EVENT(EventTypes::ChatEvent, std::shared_ptr<ChatData>);
OMBRIX_EVENT(EventTypes::Whisper);
OMBRIX_EVENT(EventTypes::WhisperPlayer, u32, bool);  // player id, online
OMBRIX_EVENT(EventTypes::RequestMailEvent);
OMBRIX_EVENT(EventTypes::UpdateMailEvent, u32);  // mail id
// Does not say which mail went, so a listener has to read the list afresh; UpdateMailEvent does
// name its mail.
OMBRIX_EVENT(EventTypes::RemoveMailEvent);
OMBRIX_EVENT(EventTypes::UpdateRankList, RankListArea, RankListType);
OMBRIX_EVENT(EventTypes::UpdateSelfRankData, RankListArea, RankListType);
// A u16 holds at most 65535, which is the largest amount that this event can report.
OMBRIX_EVENT(EventTypes::UpdateRedPackage, u16);  // the amount won
// One event serves the whole guild, and the value says what changed. Listeners filter on it and
// read the data from TroopsManager, which stores a new level, notice or condition before it
// announces it.
OMBRIX_EVENT(EventTypes::TroopsEvent, TroopsEventEnum);
// The type tells the logs apart: Dynamic belongs to GetTroopsRecordMsg, FlatPeach to
// GetTroopsPeachRecordList. No record is sent along.
OMBRIX_EVENT(EventTypes::TroopsRecordEvent, TroopsRecordType);

// Marriage and mentors.
OMBRIX_EVENT(EventTypes::SelectMarriageTarget, std::shared_ptr<FriendData>);
OMBRIX_EVENT(EventTypes::MarriageProposal, std::shared_ptr<MarriageProposalData>);
// The first name is the event and the second the struct declared above, which is a separate type.
OMBRIX_EVENT(EventTypes::InvitationCards, std::shared_ptr<InvitationCards>);
OMBRIX_EVENT(EventTypes::GiveFlower, std::shared_ptr<GiveFlowerData>);
OMBRIX_EVENT(EventTypes::UpdataGiveFlower);
OMBRIX_EVENT(EventTypes::UpdateMarriageTarget);
OMBRIX_EVENT(EventTypes::UpdateHouseExp);
OMBRIX_EVENT(EventTypes::UpdatePartnerLogin, PartnerLoginData);
OMBRIX_EVENT(EventTypes::LookForMentorList);
OMBRIX_EVENT(EventTypes::UPdateMentorOrPupilData, std::shared_ptr<MentorOrPupilData>);
// Passed by value, while the event before it shares its object through a pointer. Raising or
// handling this one therefore needs the struct's full definition.
OMBRIX_EVENT(EventTypes::UpdatePupilDataTask, SyncPupilDataTask);

// The screen.
OMBRIX_EVENT(EventTypes::UpdateMainChatSize);
OMBRIX_EVENT(EventTypes::UpdateModelRotate);

}  // namespace ombrix
