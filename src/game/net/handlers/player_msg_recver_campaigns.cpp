// Tribulations, the cross-server boss, the expedition and the city war.
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/records/conversions.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/mail_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// One text holds the names of the camps; the winner's number selects its part.
constexpr TextId kCampNames{702};
constexpr TextId kCityWarWon{729};

AssistHeadData ToAssistHead(const StAssistHeadData& assist) {
    // The message's hp is passed on unchanged as hpRadio, as it is for the enemy role itself
    // further down.
    return {.templateID = assist.templateID, .level = assist.level, .hpRadio = assist.hp};
}

CrossBattleRecordData ToAttack(const StCrossBattleRecord& attack) {
    return {.camp = attack.camp,
            .attackerName = attack.attackerName,
            .rounds = attack.rounds,
            .damage = attack.damage,
            .time = attack.time};
}

/// The result shows what was won and how many, in the item's own quality.
std::shared_ptr<const ConfigCapital> ToBossReward(const StCapitalData& reward) {
    // Only these four fields are set, so whatever else the capital record holds keeps its default.
    return ToCapital({.type = reward.type, .subType = reward.subType, .id = reward.id, .count = reward.count});
}

CrossBattleCityInfo ToCityInfo(const StCrossBattleCityInfo& city) {
    return {.number = city.number, .hp = city.hp, .camp = city.camp};
}

CampScore ToCampScore(const StCampScore& camp) {
    return {.camp = camp.camp, .score = camp.score};
}

}  // namespace

void PlayerMsgRecver::OnBaShiYiNanRecordMsg(const S2CBaShiYiNanRecordMsg& msg) {
    const StBaShiYiNanRecord& data = msg.data;
    // Both counts are taken from the lengths of their lists and are one byte wide, so they agree
    // with the lists up to 255 names: five names give a fristCount of 5, an empty list gives 0.
    const BaShiYiNanRecord record{.fristCount = static_cast<u8>(data.names.size()),
                                  .names = data.names,
                                  .rounds = data.rounds,
                                  .fristTime = data.fristTime,
                                  .timeCount = static_cast<u8>(data.timeNames.size()),
                                  .timeNames = data.timeNames,
                                  .timeRounds = data.timeRounds,
                                  .time = data.time};
    Dispatch<EventTypes::UpdateBaShiYiNanRecord>(msg.ruleType, msg.index, record);
}

void PlayerMsgRecver::OnCrossBossResultMsg(const S2CCrossBossResultMsg& msg) {
    const auto result = std::make_shared<CrossBossResultData>(msg.troopsName, msg.playerName, msg.job, msg.sex);
    result->rewards = ConvertAll(msg.rewards, ToBossReward);
    // The rank rewards are not taken from this message but from the mail with the
    // CrossBossDamageRank trigger. So that mail has to be in the MailManager already; if it is
    // not, rankRewards stays as it was created and the rest of the result is still shown.
    if (const MailPtr mail = MailManager::Inst().GetMailData(TriggerType::CrossBossDamageRank)) {
        // A copy of the list, so the erase below leaves the mail's own slots and their positions
        // alone.
        result->rankRewards = mail->attachList;
        std::erase(result->rankRewards, nullptr);  // the mail's blank slots
    }
    // Event and panel share one object, so it must be complete by now; a change made by a listener
    // would show in the panel.
    Dispatch<EventTypes::CrossBossResult>(result);
    OpenPanel(PanelEnum::SpanServerBossSettlePanel, {result});
}

void PlayerMsgRecver::OnQueryExpeditionMsg(const S2CQueryExpeditionMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // Must come before the event, which has no arguments: listeners have to read the new data from
    // the player.
    player->expeditionData() = ToExpedition(msg.hp, msg.datas);
    Dispatch<EventTypes::UpdateExpeditionData>();
}

void PlayerMsgRecver::OnQueryExpeditionEnemyMsg(const S2CQueryExpeditionEnemyMsg& msg) {
    const ExpeditionEnemyData enemy{.name = msg.player.name,
                                    .job = msg.player.job,
                                    .sex = msg.player.sex,
                                    .level = msg.player.level,
                                    .fightPower = msg.player.fightPower,
                                    .hpRadio = msg.player.hp,
                                    .assistList = ConvertAll(msg.datas, ToAssistHead)};
    OpenPanel(PanelEnum::YuanZhengEnemyPanel, {Value::Of(enemy)});
}

void PlayerMsgRecver::OnSyncOccupyInfoMsg(const S2CSyncOccupyInfoMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const CrossBattleCityData city{.index = msg.index,
                                   .camp = msg.camp,
                                   .owerDatas = ConvertAll(msg.owerDatas, PlayerManager::SetPlayerHeadData),
                                   .records = ConvertAll(msg.records, ToAttack),
                                   .curHp = msg.curHp,
                                   .maxHp = msg.maxHp};
    // Both conditions are needed. With the player in camp 2, a city of camp 2 and a
    // crossWarCityTime of 900, the info panel opens; a crossWarCityTime of 0, or a city of camp 1,
    // leads to the occupy panel.
    const bool isDefending = player->crossWarCamp() == city.camp && player->crossWarCityTime() != 0;
    OpenPanel(isDefending ? PanelEnum::CrossWarCityInfoPanel : PanelEnum::CrossWarOccupyPanel, {Value::Of(city)});
}

void PlayerMsgRecver::OnAddOccupyRecordMsg(const S2CAddOccupyRecordMsg& msg) {
    // Uses the same conversion as the records in OnSyncOccupyInfoMsg, so an added attack has the
    // same form as the listed ones.
    Dispatch<EventTypes::AddOccupyRecord>(ToAttack(msg.record), msg.index, msg.curHp, msg.maxHp);
}

void PlayerMsgRecver::OnUpdateOccupyPlayerMsg(const S2CUpdateOccupyPlayerMsg& msg) {
    const std::vector<PlayerHeadData> holders = ConvertAll(msg.owerDatas, PlayerManager::SetPlayerHeadData);
    Dispatch<EventTypes::UpdateOccupyPlayer>(holders, msg.index, msg.curHp, msg.maxHp);
}

void PlayerMsgRecver::OnCrossBattleResultMsg(const S2CCrossBattleResultMsg& msg) {
    OpenPanel(PanelEnum::CrossBattleResultPanel, {msg.winCamp, msg.rankIdx});
    ChatManager::Inst().AddSystemNotice(TextOf(kCityWarWon, TextPart(kCampNames, msg.winCamp)));
}

void PlayerMsgRecver::OnSyncCrossBattleCityInfoMsg(const S2CSyncCrossBattleCityInfoMsg& msg) {
    const std::vector<CrossBattleCityInfo> cities = ConvertAll(msg.datas, ToCityInfo);
    // Stored first, so that a listener which asks the SceneManager instead of using the event's
    // list sees the same cities.
    SceneManager::Inst().SetCrossBattleCityInfoList(cities);
    Dispatch<EventTypes::SyncCrossBattleCityInfo>(cities);
}

void PlayerMsgRecver::OnSyncCampScoreMsg(const S2CSyncCampScoreMsg& msg) {
    Dispatch<EventTypes::UpdateCrossCampScore>(ConvertAll(msg.datas, ToCampScore));
}

}  // namespace ombrix
