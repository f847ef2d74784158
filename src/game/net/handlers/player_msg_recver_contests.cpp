// Challenge lists, the tournament, the faction war and the guild war.
#include <optional>

#include "engine/event/event_manager.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/records/conversions.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kGuildWarWon{674};

/// A challenger's id above this is a robot's, with its battle group in the low 16 bits.
constexpr u32 kRobotBit = 0x8000'0000;

/// Nothing for a robot that the table lacks.
std::optional<DefierData> ToChallenger(const StDefier& record) {
    // An id equal to kRobotBit still counts as a player's, as only a greater one goes on to the
    // table.
    if (record.playerID <= kRobotBit) return ToDefier(record);

    // The cast drops the high bits, the robot bit among them: 0x80000005 asks the table for arena
    // group 5.
    const auto groupID = static_cast<u16>(record.playerID);
    const DCBattleGroup* group = DataConfigFactory::GetBattleGroup(groupID, BattleGroupType::Arena);
    if (!group) return std::nullopt;

    // Only the id and the value come from the record. The fight power and the look come from the
    // group's row, and the fields not set here keep the defaults of DefierData.
    DefierData robot;
    robot.playerID = record.playerID;
    robot.value = record.value;
    robot.fightPower = group->fightPower;
    robot.extraID = group->showMonster;
    return robot;
}

}  // namespace

// Robots without a battle group are skipped, so the list handed on can be shorter than the
// message's and positions in the two need not match. An empty message still hands on an empty
// list.
void PlayerMsgRecver::OnSyncDefiers(const S2CSyncDefiers& msg) {
    std::vector<DefierData> challengers;
    for (const StDefier& record : msg.datas) {
        if (const auto challenger = ToChallenger(record)) challengers.push_back(*challenger);
    }
    PlayerManager::Inst().SetDefierList(msg.type, std::move(challengers));
}

void PlayerMsgRecver::OnCloudNineResultMsg(const S2CCloudNineResultMsg& msg) {
    OpenPanel(PanelEnum::CloudResultPanel, {Value::Of(ToDefier(msg.data))});
}

// Without a main player the whole message is dropped, the pairings included, although those are
// kept by PlayerManager and not by the player.
void PlayerMsgRecver::OnMatchPlanDataMsg(const S2CMatchPlanDataMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    player->SetIsXianDaoHuiBattle(msg.inTheRace);
    player->SetMatchLevelType(msg.matchLevelType);
    // Pairings are set one at a time, so the old plan of this rule type is cleared first;
    // otherwise pairs that the new plan lacks could stay behind. The event waits until the last
    // pair is in, so that listeners don't read half a plan.
    PlayerManager::Inst().ClearMatchPlanData(msg.ruleType);
    for (const StMatchPlanData& pair : msg.datas) PlayerManager::Inst().OnSetMatchPlanData(msg.ruleType, pair);
    Dispatch<EventTypes::MatchPlanData>();
}

void PlayerMsgRecver::OnMatchBattleRecordMsg(const S2CMatchBattleRecordMsg& msg) {
    // The message is a full list, so the old records go before the new ones are added one by one.
    // The event follows once, after the loop.
    PlayerManager::Inst().CleanMatchBattleRecordData();
    for (const StBattleRecord& battle : msg.datas) PlayerManager::Inst().SetMatchBattleRecordData(battle);
    Dispatch<EventTypes::MatchBattleRecord>();
}

void PlayerMsgRecver::OnUpdateBetOnMsg(const S2CUpdateBetOnMsg& msg) {
    const MatchPlan* plan = PlayerManager::Inst().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui);
    // Bets are looked up in the XianDaoHui plan alone. If that plan or the group is not there, the
    // message has no effect and no event goes out.
    const std::shared_ptr<MatchPlanData> pair = plan ? plan->Get(msg.groupID) : nullptr;
    if (!pair) return;

    // The pair is shared with the plan, so writing to it here changes the plan itself. The event
    // carries the same pointer, and its listeners see the bet already updated.
    pair->oneCamp = msg.oneCamp;
    pair->betType = msg.betType;
    Dispatch<EventTypes::UpdateBet>(pair);
}

void PlayerMsgRecver::OnXianDaoHuiNextTimeMsg(const S2CXianDaoHuiNextTimeMsg& msg) {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->SetXianDaoHuiNextTime(msg.time);
}

void PlayerMsgRecver::OnXianMoCampScoreMsg(const S2CXianMoCampScoreMsg& msg) {
    Dispatch<EventTypes::UpdateXianMoCampScore>(msg.xScore, msg.mScore);
}

void PlayerMsgRecver::OnAddXianMoRecordDataMsg(const S2CAddXianMoRecordDataMsg& msg) {
    const XianMoFightRecord fight{.attackerName = msg.attackerName,
                                  .targetName = msg.targetName,
                                  .camp = msg.camp,
                                  .isEnd = msg.isEnd,
                                  .winCount = msg.winCount,
                                  .score = msg.score};
    // The record is added before the event goes out, and the event carries it too, so a listener
    // can show the one new fight without searching the list.
    PlayerManager::Inst().AddXianMoFightRecords(fight);
    Dispatch<EventTypes::UpdateXianMoRecords>(fight);
}

void PlayerMsgRecver::OnTroopsBattleResultMsg(const S2CTroopsBattleResultMsg& msg) {
    OpenPanel(PanelEnum::TroopsWarResultPanel, {msg.troopsName, msg.serverID, msg.rankIdx});
    ChatManager::Inst().AddSystemNotice(TextOf(kGuildWarWon, msg.troopsName));
}

// Nothing is stored here; the winner's data travels only in the event.
void PlayerMsgRecver::OnLastTroopsBattleWinerMsg(const S2CLastTroopsBattleWinerMsg& msg) {
    Dispatch<EventTypes::LastTroopsBattleWiner>(LastTroopsBattleWinerData{msg.troopsName, msg.serverID, msg.name});
}

}  // namespace ombrix
