// The mailbox: a welcome for everyone, and some reward mail for the veteran.

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

/// The veteran's place in yesterday's quiz, counted from 0.
constexpr u32 kLastQuizPlace = 1;

StCapitalData Money(MoneyType type, u32 count) {
    return {.type = CapitalType::Money, .subType = ToNumber(type), .count = count};
}

/// Files the mail by its date among the others, and returns it as filed.
const StMailData& Deliver(Game& game, u32 hoursAgo, StMailData mail) {
    // State that DeliverWelcome, DeliverRewards and Operate share; the code below keeps its mails
    // sorted by time, oldest first.
    Inbox& inbox = game.role().State<Inbox>();
    // An id of 0 asks for the next free number. A mail that brings its own id raises lastID to it,
    // so with lastID at 5 a mail numbered 9 makes the next one 10.
    if (mail.mailID == 0) mail.mailID = ++inbox.lastID;
    inbox.lastID = std::max(inbox.lastID, mail.mailID);
    // Replaces any time the caller has set; 3 hours ago is 10800 seconds before now.
    mail.time = game.now() - hoursAgo * 60 * 60;
    if (mail.flag == 0) mail.flag = ToNumber(MailFlag::UnRead);
    // The search relies on the sorted order, and a mail with the same time as others goes after
    // them.
    const auto later = std::ranges::upper_bound(inbox.mails, mail.time, {}, &StMailData::time);
    // The reference points into the vector, so use it before the next mail is filed or deleted.
    return *inbox.mails.insert(later, std::move(mail));
}

void DeliverWelcome(Game& game) {
    Deliver(game, 0,
            {.title = "Welcome, traveller",
             .content = "The road west is long. May these provisions ease your first steps.",
             .attachList = {Money(MoneyType::Money, 5000), Money(MoneyType::BindDiamond, 100)}});
}

StCapitalData Items(u16 id, u32 count) {
    return {.type = CapitalType::Item, .id = id, .count = count};
}

/// A house style that the couple has reached, as its mail names it.
StCapitalData HouseStyle(u32 style) {
    // The level field carries the marriage subtype and the count carries the style, so a count of
    // 2 means style 2, not two pieces.
    return {.type = CapitalType::Numerical,
            .subType = static_cast<u8>(ToNumber(NumericalType::MarriageData)),
            .level = ToNumber(MarriageSubtype::HouseQuality),
            .count = style};
}

// The calls need not follow the dates, since Deliver sorts: mails 3, 20 and 44 hours old end up as
// 44, 20, 3, while their ids keep the order of the calls.
void DeliverRewards(Game& game) {
    Deliver(game, 3, {.trigger = TriggerType::ArenaRankList, .value = 4, .attachList = {Money(MoneyType::Arena, 300)}});
    Deliver(game, 20, {.title = "Maintenance is over", .content = "The realm is open again. Thank you for waiting."});
    // Filed as already taken, so Operate will not pay out its attachments.
    Deliver(game, 44,
            {.flag = ToNumber(MailFlag::GetReward),
             .trigger = TriggerType::Answer,
             .value = kLastQuizPlace,
             .attachList = BandReward(DynamicDataType::AnswerRankReward, kLastQuizPlace)});
    Deliver(game, 1,
            {.title = "From Lian",
             .content = "Thank you for your help in the pagoda! Here is a little something for the road.",
             .attachList = {Items(1001, 5), Items(1003, 2)}});
    Deliver(game, 6, {.title = "From Yue", .content = "Guild dinner under the peach tree tonight. Do not be late!"});
    Deliver(game, 30,
            {.trigger = TriggerType::HouseQuality,
             .content = "Your house now stands as a Lotus Pavilion. Tap a style to see what it brings.",
             .attachList = {HouseStyle(1), HouseStyle(2)}});
}

void Operate(Game& game, const C2SMailOperateMsg& request) {
    std::vector<StMailData>& mails = game.role().State<Inbox>().mails;
    const auto mail = std::ranges::find(mails, request.mailID, &StMailData::mailID);
    if (mail == mails.end()) return;

    // Taken is a final state: reading such a mail must not set it back to Read, or its attachments
    // could be claimed again.
    const bool taken = mail->flag == ToNumber(MailFlag::GetReward);
    if (request.type == MailOperateType::GetAttachList && !taken) {
        mail->flag = ToNumber(MailFlag::GetReward);
        // A house style only tells of what the couple has; it gives nothing more.
        if (mail->trigger != TriggerType::HouseQuality) {
            // Nothing called here may file or delete mail, as that would invalidate the iterator
            // and the list being walked.
            for (const StCapitalData& gain : mail->attachList) GiveAmount(game, gain, TriggerType::MailAttach);
        }
    } else if (request.type == MailOperateType::ReadMail && !taken) {
        mail->flag = ToNumber(MailFlag::Read);
    }
    // Answers even when nothing changed, and must come before the erase because it reads the mail.
    game.Send(S2CUpdateMailMsg{mail->mailID, request.type, mail->flag});
    if (request.type == MailOperateType::DeleteMail) mails.erase(mail);
}

}  // namespace

// Files the mail and tells the client at once, whereas Deliver alone stays silent until the list
// is requested.
void DeliverMail(Game& game, u32 hoursAgo, StMailData mail) {
    game.Send(S2CAddMailMsg{{Deliver(game, hoursAgo, std::move(mail))}});
}

// What the bulletin's gift code gives.
constexpr u16 kTravellersPack = 1046;

void DeliverGiftCodePack(Game& game) {
    DeliverMail(game, 0,
                {.title = "Newcomer's pack",
                 .content = "Your gift code has been redeemed. Enjoy the journey!",
                 .attachList = {Money(MoneyType::Money, 20000), Money(MoneyType::BindDiamond, 200), Items(kTravellersPack, 1)}});
}

void AddMailAnswers(Answers& answers) {
    answers.OnBirth(DeliverWelcome);
    answers.OnVeteran(DeliverRewards);
    answers.On<C2SMailListMsg>(
        [](Game& game, const C2SMailListMsg&) { game.Send(S2CAddMailMsg{game.role().State<Inbox>().mails}); });
    answers.On<C2SMailOperateMsg>(Operate);
}

}  // namespace ombrix::sandbox
