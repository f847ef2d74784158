/*
 * Turns the server's guild messages into calls on `TroopsManager`, most of them a single forwarded
 * call. The longer handlers build guild, member or record objects from the wire structs first, and
 * raise an event once the data is in place so that listeners read the new state. The player's unit
 * carries a guild id of its own, which creation and guild info set and which decides whether an
 * info message is about the player's own guild.
 */
#include "game/net/handlers/troops_msg_recver.h"

#include "engine/event/event_manager.h"
#include "game/net/handlers/troops_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// The manager is looked up on each call, so no reference to it is kept between messages.
TroopsManager& Guilds() {
    return TroopsManager::Inst();
}

// Shared by the full member list and by a single new member, so both fill the same fields. Some
// names change on the way: `loginOutTime` becomes `offLineTime`, `jobTitle` becomes `troopsJob`
// and `gameState` becomes `status`.
TroopsMemberPtr MakeMember(const StTroopsMemberData& record) {
    return std::make_shared<TroopsMemberData>(TroopsMemberData{
        .playerID = record.id,
        .name = record.name,
        .job = record.job,
        .sex = record.sex,
        .fightPower = record.fightPower,
        .contribution = record.contribution,
        .offLineTime = record.loginOutTime,
        .troopsJob = record.jobTitle,
        .status = record.gameState,
    });
}

/// The player's own guild is refreshed in place, since panels hold it.
TroopsPtr ReadGuild(const S2CTroopsInfoMsg& msg) {
    TroopsPtr guild = Guilds().GetMainTroopsData();
    // The object is reused only if its id matches. Info on another guild gets a fresh object,
    // since writing it into the held one would overwrite the player's own guild.
    if (!guild || guild->troopsID() != msg.info.id) guild = std::make_shared<TroopsData>(msg.info.id, msg.info.name);

    guild->condition = msg.info.condition;
    guild->limitFight = msg.info.limitFight;
    guild->createTime = msg.info.createTime;
    guild->SetLevel(msg.info.level);
    guild->exp = msg.info.exp;
    for (const StTroopsMemberData& member : msg.members) {
        // The leader's name has no field of its own in the info that is read here, so it is taken
        // from the member whose title is `Commander`. If no member has that title, the name is
        // left as it was.
        if (member.jobTitle == TroopsMemberJobEnum::Commander) guild->commondName = member.name;
        guild->JoinTroops(MakeMember(member));
    }
    return guild;
}

}  // namespace

void TroopsMsgRecver::OnTroopsCreateMsg(const S2CTroopsCreateMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player there is no leader to name and no unit to carry the guild id, so the
    // message is dropped whole.
    if (!player) return;

    const auto guild = std::make_shared<TroopsData>(msg.id, msg.name);
    guild->createTime = msg.createTime;
    guild->SetLevel(msg.level);
    // The creator is the leader, so the name comes from the local player and not from the message.
    guild->commondName = player->name();
    player->SetTroopsID(msg.id);

    Guilds().RecverMyTroopsData(guild);
    // A new guild starts without a join condition and with a power limit of 0, and the server is
    // told so. The guild is registered as the player's own before this request and before
    // `RecverCreatTroops`.
    TroopsMsgSender::TroopsModifyCondition(TroopsJoinCondition::None, 0);
    Guilds().RecverCreatTroops(guild);
}

void TroopsMsgRecver::OnTroopsInfoMsg(const S2CTroopsInfoMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const TroopsPtr guild = ReadGuild(msg);
    // A player with guild id 0 who is found among the members takes this guild's id. This has to
    // precede the comparison below: with the id still 0, the player's new guild would fall into
    // the branch for other guilds.
    if (player->troopsID() == 0 && guild->GetMemberData(player->id())) player->SetTroopsID(guild->troopsID());
    Guilds().ClearApplyTroops();

    if (guild->troopsID() == player->troopsID()) {
        Guilds().RecverMyTroopsData(guild);
        player->UpdateTroopsName(guild->troopsName);
        const TroopsMemberJobEnum job = guild->GetJob(player->playerID());
        // Applications are fetched only for the two ranks tested here; other members never send
        // this query from this handler.
        if (job == TroopsMemberJobEnum::Commander || job == TroopsMemberJobEnum::ViceCommander) {
            Guilds().SendQueryDynamicRecord(TroopsRecordType::Apply);
        }
    } else {
        Dispatch<EventTypes::TroopsEvent>(TroopsEventEnum::RequestTroopsData);
    }
    UpdatePrompt(PromptType::Troops);
}

void TroopsMsgRecver::OnTroopsListMsg(const S2CTroopsListMsg& msg) {
    // Clearing first makes the list hold this reply alone, so an empty reply empties it. The event
    // waits until the last entry is in.
    Guilds().ClearTroopsList();
    for (const StTroopsListData& entry : msg.troopsList) Guilds().UpdateTroopsList(entry);
    Dispatch<EventTypes::TroopsEvent>(TroopsEventEnum::RequestTroopsListData);
}

void TroopsMsgRecver::OnTroopsEventMsg(const S2CTroopsEventMsg& msg) {
    switch (msg.eventType) {
        // The flag tells the two routes of a kick apart: true for one reported as a guild event,
        // false for one from `OnTroopsKickMemberMsg`.
        case TroopsEventType::Kick: Guilds().RecverKickMember(msg.memberID, true); break;
        case TroopsEventType::Dismiss: Guilds().RecverDismissTroops(); break;
        case TroopsEventType::ContributionChanged:
            Guilds().UpdataMemeberContribution(msg.memberID, msg.value, msg.bindValue);
            break;
        case TroopsEventType::RefuseApply: Guilds().RecverRefuseApply(msg.memberID, msg.bindValue); break;
        case TroopsEventType::OfflineAddMember:
            // Only the application is struck off here, and nothing happens when the player has no
            // guild. The member is not added by this case.
            if (const TroopsPtr guild = Guilds().GetMainTroopsData()) guild->RemoveApplyList(msg.memberID);
            break;
        default:  // the others come in messages of their own
            break;
    }
}

void TroopsMsgRecver::OnTroopsLevelMsg(const S2CTroopsLevelMsg& msg) {
    Guilds().UpdataTroopsLevel(msg.level, msg.exp);
}

void TroopsMsgRecver::OnTroopsModifyConditionMsg(const S2CTroopsModifyConditionMsg& msg) {
    Guilds().RecverModifyCondition(msg.condition, msg.limitFight);
}

void TroopsMsgRecver::OnTroopsModifyNoticeMsg(const S2CTroopsModifyNoticeMsg& msg) {
    Guilds().RecverChangeTroopsNotice(msg.type);
}

void TroopsMsgRecver::OnChangeTroopsNameMsg(const S2CChangeTroopsNameMsg& msg) {
    const TroopsPtr guild = Guilds().GetMainTroopsData();
    if (!guild) return;
    guild->troopsName = msg.name;
    // The same guild as the list and the player's own record know it, which profiles and rankings show.
    if (const TroopsPtr listed = Guilds().GetTroopsData(guild->troopsID())) listed->troopsName = msg.name;
    // A missing player does not stop the rename; the guild, the listed entry and the panel are
    // still dealt with.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->SetTroopsName(msg.name);
    // Raised after all the copies of the name are changed, so no listener reads the old one.
    Dispatch<EventTypes::TroopsEvent>(TroopsEventEnum::TroopsChangeName);
    ClosePanel(PanelEnum::TroopsChangeNamePanel);
}

void TroopsMsgRecver::OnTroopsApplyMsg(const S2CTroopsApplyMsg& msg) {
    // Any value of `cancel` other than 0 is ignored.
    if (msg.cancel == 0) Guilds().ApplySuccess(msg.playerID);
}

void TroopsMsgRecver::OnTroopsAddMemberMsg(const S2CTroopsAddMemberMsg& msg) {
    Guilds().RecverAddMember(MakeMember(msg.member));
}

void TroopsMsgRecver::OnTroopsQuitMsg(const S2CTroopsQuitMsg& msg) {
    Guilds().RecverQuitTroops(msg.memberID);
}

void TroopsMsgRecver::OnTroopsKickMemberMsg(const S2CTroopsKickMemberMsg& msg) {
    Guilds().RecverKickMember(msg.memberID, false);
}

void TroopsMsgRecver::OnTroopsChangeJobMsg(const S2CTroopsChangeJobMsg& msg) {
    Guilds().RecverChangeTroopsJob(msg.memberID, msg.job, msg.managerID);
}

void TroopsMsgRecver::OnTroopsMemberStatusMsg(const S2CTroopsMemberStatusMsg& msg) {
    Guilds().RecverMemberStatus(msg.memberID, msg.status, msg.time);
}

// Each application becomes an object of its own for the manager. The event and the prompt refresh
// follow once per message, not per record, and come even when the message holds no records.
void TroopsMsgRecver::OnTroopsApplyRecordsMsg(const S2CTroopsApplyRecordsMsg& msg) {
    for (const StTroopsApplyData& record : msg.records) {
        Guilds().UpdataTroopsApply(std::make_shared<TroopsApplyForData>(TroopsApplyForData{
            .playerID = record.playerID,
            .sexType = record.sex,
            .jobType = record.job,
            .name = record.name,
            .level = record.level,
            .fightPower = record.fightPower,
            .offlineTime = record.time,
        }));
    }
    Dispatch<EventTypes::TroopsEvent>(TroopsEventEnum::UpdateApplyList);
    UpdatePrompt(PromptType::TroopsHallTab);
}

void TroopsMsgRecver::OnTroopsDynamicRecordsMsg(const S2CTroopsDynamicRecordsMsg& msg) {
    for (const StTroopsDynamicRecord& record : msg.records) {
        // Every record is labelled `Dynamic`, whatever its event type, because `recordType` names
        // the log and `type` names the entry within it.
        Guilds().RecverQueryRecord({
            .recordType = TroopsRecordType::Dynamic,
            .type = record.eventType,
            .name = record.name,
            .targetName = record.targetName,
            .time = record.time,
            .value = static_cast<u32>(record.value),
        });
    }
    Dispatch<EventTypes::TroopsRecordEvent>(TroopsRecordType::Dynamic);
}

void TroopsMsgRecver::OnTroopsFlatPeachRecordsMsg(const S2CTroopsFlatPeachRecordsMsg& msg) {
    // This log is replaced whole, so records from an earlier reply do not pile up or appear twice.
    // The other two log handlers do not clear before adding.
    Guilds().ClearPeachRecord();
    for (const StFlatPeachRecord& record : msg.records) {
        Guilds().RecverPeachRecord({.time = record.time, .name = record.name, .peachType = record.type});
    }
    Dispatch<EventTypes::TroopsRecordEvent>(TroopsRecordType::FlatPeach);
}

}  // namespace ombrix
