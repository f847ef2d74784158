/*
 * Holds the mails by id and turns the player's actions on them into messages. Reading a mail or
 * taking its attachments sets the flag first and then sends the request; deleting only sends one.
 * The server's answers come back through AddMail and UpdateMail, which change the stored records,
 * raise the events that redraw the mailbox and refresh the mail prompt.
 */
#include "game/social/mail_manager.h"

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kNothingToDelete{244};
constexpr u32 kRoomForAllAttachments = 20;

}  // namespace

MailPtr MailManager::GetMailData(TriggerType trigger) const {
    const std::vector<MailPtr> mails = GetMailListByTrigger(trigger);
    return mails.empty() ? nullptr : mails.front();
}

std::vector<MailPtr> MailManager::GetMailListByTrigger(TriggerType trigger) const {
    // The list is a copy but its pointers are shared, so a change to a returned mail reaches the
    // stored one.
    std::vector<MailPtr> mails = _mails.Values();
    std::erase_if(mails, [trigger](const MailPtr& mail) { return mail->trigger != trigger; });
    return mails;
}

void MailManager::RequestMailData() {
    PlayerMsgSender::RequestMailData();
}

void MailManager::ReadMail(u64 id) {
    const MailPtr mail = GetMail(id);
    if (!mail) return;
    mail->SetFlag(MailFlag::Read);
    PlayerMsgSender::SendMail(MailOperateType::ReadMail, id);
}

void MailManager::GetAttach(u32 id) {
    const MailPtr mail = GetMail(id);
    if (!mail || mail->CheckFlag(MailFlag::GetReward)) return;
    // Marking before sending makes a second call return early, so the request goes out once even
    // while the answer is pending.
    mail->SetFlag(MailFlag::GetReward);
    PlayerMsgSender::SendMail(MailOperateType::GetAttachList, id);
}

void MailManager::GetAllAttach() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !player->CheckBag(kRoomForAllAttachments, true)) return;
    // GetAttach changes flags but not the map, so calling it inside this loop is valid. It passes
    // over mails already marked.
    for (const auto& [id, mail] : _mails) GetAttach(mail->mailID);
}

void MailManager::DelMail(u64 id) {
    const MailPtr mail = GetMail(id);
    if (mail && !mail->HaveAttachGet()) PlayerMsgSender::SendMail(MailOperateType::DeleteMail, id);
}

// Checks only that each id is known, not whether attachments remain; callers choose the mails
// beforehand, as RemoveAllUnAttachMail does.
void MailManager::DelMultiMail(std::span<const u32> ids) {
    bool sentAny = false;
    for (const u32 id : ids) {
        if (!_mails.contains(id)) continue;
        PlayerMsgSender::SendMail(MailOperateType::DeleteMail, id);
        sentAny = true;
    }

    if (sentAny) {
        // Sent once for the whole batch. The records themselves stay in the map until UpdateMail
        // reports each deletion.
        Dispatch<EventTypes::RemoveMailEvent>();
    } else {
        AddBroadcast(TextOf(kNothingToDelete));
    }
}

void MailManager::RemoveAllUnAttachMail() {
    std::vector<u32> finished;
    for (const auto& [id, mail] : _mails) {
        if (!mail->HaveAttachGet() && !mail->CheckFlag(MailFlag::UnRead)) finished.push_back(mail->mailID);
    }
    // With nothing finished the list is empty, and DelMultiMail shows its notice.
    DelMultiMail(finished);
}

void MailManager::AddMail(std::span<const MailPtr> mails) {
    if (mails.empty()) return;
    for (const MailPtr& mail : mails) {
        // Null entries are skipped. The event and the prompt below follow once per batch, even
        // when every mail was known already.
        if (mail) _mails.try_emplace(mail->mailID, mail);
    }
    Dispatch<EventTypes::RequestMailEvent>();
    UpdatePrompt(PromptType::Mail);
}

void MailManager::UpdateMail(u32 mailID, MailOperateType operateType, u8 mailFlag) {
    const MailPtr mail = GetMail(mailID);
    if (!mail) return;

    if (operateType == MailOperateType::DeleteMail) {
        _mails.erase(mailID);
        Dispatch<EventTypes::RemoveMailEvent>();
    } else {
        // The reported byte replaces all the flags, including those set ahead of the answer.
        mail->flag = mailFlag;
        Dispatch<EventTypes::UpdateMailEvent>(mailID);
    }
    UpdatePrompt(PromptType::Mail);
}

}  // namespace ombrix
