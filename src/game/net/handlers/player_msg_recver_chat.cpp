// Chat lines, what players show off in them, and red packets.

#include "engine/datacfg/capital_type.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/messages.h"
#include "game/net/records/conversions.h"
#include "game/social/chat_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kShowsTalisman{755};
constexpr TextId kShowsEquipment{817};
constexpr TextId kShowsCompanion{825};
constexpr TextId kSpecialForm{890};

// Builds a line as if the role had said it in the world channel. Only the fields set here are
// filled; id, level, time and the others keep their defaults, and a caller may still attach data
// through the returned pointer.
ChatPtr WorldLine(const std::string& name, JobType job, SexType sex, std::string message) {
    const auto line = std::make_shared<ChatData>();
    line->channelType = ChatChannelEnum::WorldChat;
    line->name = name;
    line->job = job;
    line->sex = sex;
    line->message = std::move(message);
    return line;
}

}  // namespace

void PlayerMsgRecver::OnSyncChatMsg(const S2CSyncChatMsg& msg) {
    const StChatData& record = msg.data;
    // The record is copied field by field; troopName, chatType and info become troopsName,
    // channelType and message, and ruleType changes from its own type into a number.
    ChatManager::Inst().RecverChatMessage(std::make_shared<ChatData>(ChatData{
        .id = record.playerID,
        .name = record.name,
        .level = record.level,
        .job = record.job,
        .sex = record.sex,
        .titleID = record.titleID,
        .vipLevel = record.vipLevel,
        .xianwei = record.xianwei,
        .fightPower = record.fightPower,
        .troopsName = record.troopName,
        .channelType = record.chatType,
        .message = record.info,
        .time = record.time,
        .serverID = record.serverID,
        .infoType = record.infoType,
        .ruleType = ToNumber(record.ruleType),
        .ruleIdx = record.ruleIdx,
        .targetID = record.targetID,
    }));
}

void PlayerMsgRecver::OnShowItemMsg(const S2CShowItemMsg& msg) {
    const DCItem* item = DataConfigFactory::GetItem(msg.showID);
    // The null test comes first, as the type is read from the same pointer. Past this line the
    // item is either Talisman or Equip, so the two-way choice below covers all cases.
    if (!item || (item->type != ItemType::Talisman && item->type != ItemType::Equip)) return;

    const TextId text = item->type == ItemType::Talisman ? kShowsTalisman : kShowsEquipment;
    const std::string name = GameHelper::GetItemName(item->id, 0, CapitalType::Item, true);
    const ChatPtr line = WorldLine(msg.playerName, msg.job, msg.sex, TextOf(text, name));
    line->itemData = std::make_shared<ShowItemData>(ShowItemData{
        .playerName = msg.playerName,
        .showID = msg.showID,
        .skills = msg.skills,
        .level = msg.level,
        .infuseSoul = msg.infuseSoul,
        .soulLevel = msg.soulLevel,
    });
    // Appends to itemData, so it must run after the object is created above.
    for (const StAttributeData& attr : msg.attrs) line->itemData->attrs.push_back(ToAttribute(attr));
    // Handed over only now, when the text and the attachment are complete.
    ChatManager::Inst().RecverChatMessage(line);
}

void PlayerMsgRecver::OnShowAssistUnitMsg(const S2CShowAssistUnitMsg& msg) {
    const DCMonster* monster = DataConfigFactory::GetMonster(msg.showID);
    if (!monster) return;

    // A companion's level in the monster table is its quality.
    const std::string name = msg.value != 0 ? TextOf(kSpecialForm) + monster->name : monster->name;
    // The name in the text comes from the monster table, while msg.showName goes only into the
    // attachment. A nonzero value puts the special form text before the name, and a monster level
    // of 3 is cast to EquipQuality 3 for the name's quality text.
    const std::string message = TextOf(kShowsCompanion, GameHelper::GetMonstertTypeName(monster->type),
                                       GameHelper::GetQualityText(name, static_cast<EquipQuality>(monster->level)));
    const ChatPtr line = WorldLine(msg.playerName, msg.job, msg.sex, message);
    line->assistData = std::make_shared<ShowAssistData>(ShowAssistData{
        .playerName = msg.playerName,
        .showID = msg.showID,
        .showName = msg.showName,
        .fightPower = msg.fightPower,
        .showLevel = msg.showLevel,
        .value = msg.value,
        .skills = msg.skills,
    });
    ChatManager::Inst().RecverChatMessage(line);
}

void PlayerMsgRecver::OnRechargeRedPacketMsg(const S2CRechargeRedPacketMsg& msg) {
    // The message's id and name are passed on as they are; no chat line is made here.
    UIManager::Inst().FlyRedPackage(msg.redPacketID, msg.name);
}

void PlayerMsgRecver::OnOpenRechargeRedPacketMsg(const S2COpenRechargeRedPacketMsg& msg) {
    Dispatch<EventTypes::UpdateRedPackage>(msg.value);
}

}  // namespace ombrix
