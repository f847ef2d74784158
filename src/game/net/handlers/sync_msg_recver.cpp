/*
 * Applies what the server pushes unasked: clock and opening times, world level, unit attributes
 * and HP, and system broadcasts. The simple handlers pass the values straight to the manager that
 * owns them. A broadcast takes a longer path: it is first worded from the tables, then becomes a
 * notice or a chat line with link data, and may also sound the horn. A broadcast without wording
 * stops at the first step.
 */
#include "game/net/handlers/sync_msg_recver.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"

namespace ombrix {
namespace {

// The types of broadcast that are more than a line of text.
constexpr u16 kItemWon = 1002;
constexpr u16 kDrawWinnings = 1005;
constexpr u16 kGuildWarNews = 1009;
constexpr u16 kRoomInvitation = 1012;
constexpr u16 kGuildRecruiting = 1019;
constexpr u16 kTeamRecruiting = 1020;
constexpr u16 kOfferTaken = 1029;
constexpr u16 kHelpWanted = 1031;
constexpr u16 kServerNotice = 3001;

// These types still get their chat line; only the horn is left out. `SoundsHorn` looks at this
// list for every type but `kOfferTaken`, which is decided by subtype.
constexpr u16 kTypesWithoutHorn[] = {1003, 1012, 1018, 1019, 1020, 1028, 1031, 1032, 1033, 3000};
// A subtype of `kOfferTaken`, not a type: 1029 with subtype 33 is silent, and 1029 with any other
// subtype sounds.
constexpr u16 kOfferWithoutHorn = 33;

/// Empty for a broadcast that the tables cannot word.
std::string WordingOf(const S2CSyncSysBroadcastMsg& msg) {
    DCBroadcast drawRow;  // draws are worded from their subtype alone
    drawRow.type = msg.type;
    drawRow.subtype = msg.subtype;
    drawRow.subkey = static_cast<u16>(msg.subkey);

    // `drawRow` lives until the function returns, so pointing at it is fine. Draws skip the table
    // lookup, which leaves null possible only for the other types.
    const DCBroadcast* row =
        msg.type == kDrawWinnings ? &drawRow : DataConfigFactory::GetBroadcast(msg.type, msg.subtype, drawRow.subkey);
    return row ? ChatManager::Inst().GetSystemMsg(*row, msg.texts, msg.datas) : std::string();
}

// `datas` holds the rule type, the rule index and a value, in that order. With fewer than three
// entries the line is still marked as `JoinRoom`, but its fields keep what they had.
void LinkToRoom(ChatData& line, const std::vector<i32>& datas) {
    line.infoType = ChatInfoType::JoinRoom;
    if (datas.size() < 3) return;

    line.ruleType = static_cast<u32>(datas[0]);
    line.ruleIdx = static_cast<u32>(datas[1]);
    line.value = static_cast<u32>(datas[2]);
    if (line.ruleType != ToNumber(SceneRuleType::TroopsCopymap)) return;
    // Only a `TroopsCopymap` room leaves the system channel. This overwrites the channel that
    // `OnSyncSysBroadcastMsg` sets, so `AddLink` has to run after that assignment.
    line.channelType = ChatChannelEnum::TroopChat;
    line.systemType = ChannelSystemType::Troops;
}

/// Fills in what the link of a broadcast's chat line acts on.
void AddLink(ChatData& line, const S2CSyncSysBroadcastMsg& msg) {
    const std::vector<i32>& datas = msg.datas;
    switch (msg.type) {
        case kItemWon: line.infoType = ChatInfoType::TwistedFate; break;
        case kDrawWinnings: line.value = msg.subtype; break;
        case kRoomInvitation: LinkToRoom(line, datas); break;
        case kGuildRecruiting:
            // The value is the second entry here, but the first one for team recruiting; the size
            // checks differ to match.
            if (datas.size() >= 2) line.value = static_cast<u32>(datas[1]);
            break;
        case kTeamRecruiting:
            if (!datas.empty()) line.value = static_cast<u32>(datas[0]);
            break;
        case kHelpWanted:
            if (datas.size() < 2) break;
            line.value = static_cast<u32>(datas[0]);
            line.id = static_cast<u32>(datas[1]);
            break;
        default: break;
    }
}

bool SoundsHorn(const S2CSyncSysBroadcastMsg& msg) {
    if (msg.type == kOfferTaken) return msg.subtype != kOfferWithoutHorn;
    return std::ranges::count(kTypesWithoutHorn, msg.type) == 0;
}

}  // namespace

void SyncMsgRecver::OnSyncServerTimeMsg(const S2CSyncServerTimeMsg& msg) {
    OmbrixTime::SetServerTime(msg.serverTime);
}

void SyncMsgRecver::OnSyncServerTimesMsg(const S2CSyncServerTimesMsg& msg) {
    const auto& account = PlayerManager::Inst().GetAccountData();
    // Without account data the times are dropped, not kept for later.
    if (!account) return;
    account->serverOpenTime = msg.serverOpenTime;
    account->serverMergeTime = msg.serverMergeTime;
}

void SyncMsgRecver::OnSyncWorldLevelMsg(const S2CSyncWorldLevelMsg& msg) {
    PlayerManager::Inst().SetWorldLevel(msg.worldLevel);
}

void SyncMsgRecver::OnSyncAttributeMsg(const S2CSyncAttributeMsg& msg) {
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(msg.battleUnitID);
    if (!unit) return;

    AttrMap attrs;
    // If a type comes twice in one message, the later value wins. The unit gets all attributes in
    // a single update.
    for (const StAttributeValue& attr : msg.attrs) attrs[attr.type] = attr.value;
    unit->UpdateAttr(attrs);
}

void SyncMsgRecver::OnSyncHPMsg(const S2CSyncHPMsg& msg) {
    BattleManager::Inst().OnSyncBattleUnitHP(msg.battleUnitID, msg.curHp, msg.maxHp);
}

void SyncMsgRecver::OnSyncClearDynTaskMsg(const S2CSyncClearDynTaskMsg&) {
    // The message's content is not read; it only prompts the client to ask for the dynamic task
    // status again.
    PlayerMsgSender::DynTaskStatus();
}

void SyncMsgRecver::OnSyncSysBroadcastMsg(const S2CSyncSysBroadcastMsg& msg) {
    const std::string text = WordingOf(msg);
    // This ends everything for the broadcast, including the boss data request below for guild war
    // news.
    if (text.empty()) return;
    if (msg.type == kServerNotice) {
        // A notice is shown only if the message brought texts of its own. Either way it returns
        // before the chat line and the horn.
        if (!msg.texts.empty()) AddBroadcast(text);
        return;
    }
    if (msg.type == kGuildWarNews) SceneManager::Inst().RequestAllBossData(SceneRuleType::TroopsBattle, 0);

    const auto line = std::make_shared<ChatData>();
    line->channelType = ChatChannelEnum::SystemChat;
    line->message = text;
    // The link goes in before the line is handed over, so that the chat manager receives it
    // complete.
    AddLink(*line, msg);
    ChatManager::Inst().RecverChatMessage(line);
    if (SoundsHorn(msg)) BroadcastManager::Inst().AddHornBroadcast(text);
}

}  // namespace ombrix
