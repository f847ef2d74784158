/*
 * Turns mail messages into calls on MailManager and keeps no state of its own. A notice only leads
 * to a request for the mail data, while incoming records are built into shared mail objects and
 * handed over as one batch. Changes to a single mail are passed on by id without being looked up
 * here.
 */
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/messages/social_messages.h"
#include "game/net/records/conversions.h"
#include "game/social/mail_manager.h"

namespace ombrix {
namespace {

// All three fields must be empty; a type of None with an id still counts as an attachment.
bool IsBlank(const StCapitalData& attachment) {
    return attachment.type == CapitalType::None && attachment.subType == 0 && attachment.id == 0;
}

MailPtr MakeMail(const StMailData& record) {
    const auto mail = std::make_shared<MailData>(record.attachList.size());
    mail->mailID = record.mailID;
    mail->flag = record.flag;
    mail->trigger = record.trigger;
    mail->value = record.value;
    mail->title = record.title;
    mail->content = record.content;
    mail->time = record.time;
    mail->durationTime = record.durationTime;
    // A blank attachment keeps its slot instead of being squeezed out, so the indexes match those
    // in the record: with slot 1 of 3 blank, the others stay at 0 and 2.
    for (size_t slot = 0; slot < record.attachList.size(); ++slot) {
        if (!IsBlank(record.attachList[slot])) mail->attachList[slot] = ToCapital(record.attachList[slot]);
    }
    return mail;
}

}  // namespace

void PlayerMsgRecver::OnMailNoticeMsg(const S2CMailNoticeMsg&) {
    MailManager::Inst().RequestMailData();
}

void PlayerMsgRecver::OnAddMailMsg(const S2CAddMailMsg& msg) {
    std::vector<MailPtr> mails;
    for (const StMailData& record : msg.mails) {
        // A record with id 0 is passed over, so the batch can be smaller than the message, or
        // empty.
        if (record.mailID != 0) mails.push_back(MakeMail(record));
    }
    MailManager::Inst().AddMail(mails);
}

void PlayerMsgRecver::OnUpdateMailMsg(const S2CUpdateMailMsg& msg) {
    MailManager::Inst().UpdateMail(msg.mailID, msg.oprType, msg.mailFlag);
}

}  // namespace ombrix
