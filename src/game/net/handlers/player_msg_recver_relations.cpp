// Marriage, and mentors with their apprentices. The ids of these relations come as numerical values.
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kSeeksMentor{791};
constexpr TextId kSearchPosted{792};

// Copies the message into a new card on the heap, which the player and the event listeners can
// share after the message is gone.
MentorOrPupilPtr ToCard(const S2CMentorOrPupilDataMsg& msg) {
    const auto card = std::make_shared<MentorOrPupilData>();
    card->playerID = msg.playerID;
    card->name = msg.name;
    card->job = msg.job;
    card->sex = msg.sex;
    card->level = msg.level;
    card->flyUpLevel = msg.flyUpLevel;
    card->titleID = msg.titleID;
    card->weaponShowID = msg.weaponShowID;
    card->wingShowID = msg.wingShowID;
    card->mountShowID = msg.mountShowID;
    card->guardingShowID = msg.guardingShowID;
    card->fashionShowID = msg.fashionShowID;
    card->taskCount = static_cast<u8>(msg.tasks.size());
    // Tasks are stored under their taskID. If an id comes twice, the later row overwrites the
    // earlier one, while taskCount above counts both rows.
    for (const StMentorOrPupilTask& task : msg.tasks) card->tasks[task.taskID] = {task.taskID, task.value};
    return card;
}

}  // namespace

void PlayerMsgRecver::OnMarriageProposalMsg(const S2CMarriageProposalMsg& msg) {
    // Without a main player the proposal is dropped and no event goes out.
    if (!MainPlayer()) return;
    Dispatch<EventTypes::MarriageProposal>(std::make_shared<MarriageProposalData>(
        msg.playerID, msg.job, msg.sex, msg.name, msg.level, msg.fightPower, msg.type));
}

void PlayerMsgRecver::OnMarriagePartnerDataMsg(const S2CMarriagePartnerDataMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Designated initialisers must follow the order in which MarriageTargetData declares its
    // members, so a new field has to be put in at the matching place.
    const MarriageTargetData spouse{.name = msg.name,
                                    .job = msg.job,
                                    .sex = msg.sex,
                                    .flyUpLevel = msg.flyUpLevel,
                                    .titleID = msg.titleID,
                                    .weaponShowID = msg.weaponShowID,
                                    .mountShowID = msg.mountShowID,
                                    .guardingShowID = msg.guardingShowID,
                                    .fashionShowID = msg.fashionShowID};
    // Set before the dispatch, because UpdateMarriageTarget has no arguments and leaves its
    // listeners to fetch the data.
    player->SetMarriageTargetPlayer(std::make_shared<MarriageTargetData>(spouse));
    Dispatch<EventTypes::UpdateMarriageTarget>();
}

void PlayerMsgRecver::OnInvitationCardsMsg(const S2CInvitationCardsMsg& msg) {
    // Needs no main player, unlike the proposal above: both names, jobs and sexes come with the
    // message.
    Dispatch<EventTypes::InvitationCards>(std::make_shared<InvitationCards>(
        msg.marriageID, msg.name1, msg.job1, msg.sex1, msg.name2, msg.job2, msg.sex2, msg.type));
}

void PlayerMsgRecver::OnGiveFlowerMsg(const S2CGiveFlowerMsg& msg) {
    if (MainPlayer()) Dispatch<EventTypes::GiveFlower>(std::make_shared<GiveFlowerData>(msg.itemID, msg.count));
}

void PlayerMsgRecver::OnPartnerLoginMsg(const S2CPartnerLoginMsg& msg) {
    if (MainPlayer()) Dispatch<EventTypes::UpdatePartnerLogin>(PartnerLoginData{msg.job, msg.sex});
}

void PlayerMsgRecver::OnUpdateHouseExpMsg(const S2CUpdateHouseExpMsg& msg) {
    // Updates the player without an event, so nothing is told here that the number has changed.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->SetPartnerUpgradeTimes(msg.partnerUpgradeTimes);
}

void PlayerMsgRecver::OnLookForMentorListMsg(const S2CLookForMentorListMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    for (const auto& [playerID, name, level] : msg.datas) {
        // The last argument is the removal flag, the place where OnUpdateLookForMentorMsg passes
        // msg.remove. With false, each entry is added or updated. Nothing in this handler clears
        // the list first.
        player->UpdateMentorDataList(std::make_shared<LookForMentorData>(playerID, name, level), false);
    }
    // Sent once after the loop, so listeners see all the entries of the message and not a
    // half-filled list.
    Dispatch<EventTypes::LookForMentorList>();
}

void PlayerMsgRecver::OnUpdateLookForMentorMsg(const S2CUpdateLookForMentorMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // One call serves both cases: msg.remove decides whether the entry is taken out or put in.
    player->UpdateMentorDataList(std::make_shared<LookForMentorData>(msg.playerID, msg.name, msg.level), msg.remove);

    const auto line = std::make_shared<ChatData>();
    line->channelType = ChatChannelEnum::SystemChat;
    line->message = TextOf(kSeeksMentor, msg.name);
    ChatManager::Inst().RecverChatMessage(line);
    // The broadcast is for the player's own search. Another player's id, or the removal of the own
    // entry, shows none.
    if (msg.playerID == player->playerID() && !msg.remove) AddBroadcast(TextOf(kSearchPosted));
    Dispatch<EventTypes::LookForMentorList>();
}

void PlayerMsgRecver::OnRecruitNotifyMsg(const S2CRecruitNotifyMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // The offer is stored before the prompt is refreshed, so the prompt can take it into account.
    player->AddRecruitNotifyData(std::make_shared<RecruitNotifyData>(msg.playerID, msg.name, msg.level));
    UpdatePrompt(PromptType::LookMaster);
}

void PlayerMsgRecver::OnMentorOrPupilDataMsg(const S2CMentorOrPupilDataMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const MentorOrPupilPtr card = ToCard(msg);
    // The player keeps the same card object that the event carries below, so a later change to its
    // tasks is seen by whoever holds on to it.
    player->SetMentorOrPuilData(card);
    // The card may be that of a mentor or of an apprentice. It is the mentor's if its playerID
    // equals the MentorID held in the player's numerical values; the card of an apprentice leaves
    // the offers alone.
    if (msg.playerID == player->GetNumerical(NumericalType::MentorAndPupilData, MentorAndPupiltype::MentorID)) {
        player->ClearRecruitNotifyList(0);  // with a mentor, the other offers are void
    }
    Dispatch<EventTypes::UPdateMentorOrPupilData>(card);
    UpdatePrompt(PromptType::ShiTu);
}

void PlayerMsgRecver::OnSyncPupilDataTaskMsg(const S2CSyncPupilDataTaskMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // The stored card is changed in place through the shared pointer. If there is no card for this
    // player, the step is skipped, but the event still goes out, and it carries the task id and
    // value itself.
    if (const MentorOrPupilPtr card = player->GetMentorOrPuilData(msg.playerID)) {
        card->tasks[msg.taskID] = {msg.taskID, msg.value};
    }
    Dispatch<EventTypes::UpdatePupilDataTask>(SyncPupilDataTask{msg.playerID, msg.taskID, msg.value});
}

}  // namespace ombrix
