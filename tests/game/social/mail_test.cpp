/*
 * Covers the mailbox: how pushed mail is merged, which mail may be deleted or emptied, and how
 * system mail gets its text from a trigger and a value. Changes made by the player go out as
 * requests on the fake link, and deletion takes effect only when the server answers. The wording
 * tests need no mailbox, as they pass hand-made mail straight to the manager.
 */
#include "game/social/mail_manager.h"
#include "support/game/social_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A mail's flag holds one of these three values, and the tests compare it as a whole.
constexpr u8 kUnread = 1;
constexpr u8 kRead = 2;
constexpr u8 kTaken = 4;

class MailTest : public SocialTest {
protected:
    // The scene row makes index 200 read as ordeal 3-4. The hundred backpack places keep a lack of
    // room from stopping the attachments.
    MailTest()
        : SocialTest({{"scene_rule", "type  index  chapter  section\nBaShiYiNan  200  3  4"}},
                     {.numericals = {{NumericalType::BackpackGridCount, 0, 100}}}) {}

    static MailManager& mails() { return MailManager::Inst(); }
    static StCapitalData Coins(u32 count) { return {.type = CapitalType::Money, .count = count}; }

    // Empties the link of all mail requests and returns the ids of one kind, so requests of the
    // other kind are lost with the call.
    std::vector<u32> Operated(MailOperateType type) {
        std::vector<u32> ids;
        for (const auto& request : link.Take<C2SMailOperateMsg>()) {
            if (request.type == type) ids.push_back(request.mailID);
        }
        return ids;
    }

    static MailData Mail(TriggerType trigger, u32 value, std::string content = "Yue") {
        MailData mail;
        mail.trigger = trigger;
        mail.value = value;
        mail.content = std::move(content);
        return mail;
    }
};

TEST_F(MailTest, TheListAddsToWhatIsKnown) {
    int lists = 0;
    AddListener<EventTypes::RequestMailEvent>(this, [&] { ++lists; });
    link.Push(S2CAddMailMsg{{{.mailID = 0}}});
    link.Push(S2CAddMailMsg{{{.mailID = 1, .title = "First", .attachList = {{}, Coins(5)}}}});
    link.Push(S2CAddMailMsg{{{.mailID = 1, .title = "Again"}}});

    // Three pushes, but only two of them are reported as a change of the list.
    EXPECT_EQ(lists, 2);
    EXPECT_THAT(mails().GetAllMail(), SizeIs(1));
    // Mail that is already known keeps its first version, and the mail with id 0 is not stored.
    EXPECT_EQ(mails().GetMail(1)->title, "First");
    // An empty attachment keeps its place as null, so the positions match those the server sent.
    EXPECT_THAT(mails().GetMail(1)->attachList, ElementsAre(nullptr, testing::NotNull()));

    link.Push(S2CUpdateMailMsg{1, MailOperateType::GetAttachList, kTaken});
    EXPECT_FALSE(mails().GetMail(1)->HaveAttachGet());
    link.Push(S2CUpdateMailMsg{1, MailOperateType::DeleteMail});
    EXPECT_THAT(mails().GetAllMail(), IsEmpty());
}

TEST_F(MailTest, OnlyFinishedMailIsDeletedAndTheRestIsTakenOnce) {
    mails().RemoveAllUnAttachMail();
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(244)));

    link.Push(S2CAddMailMsg{{{.mailID = 1, .flag = kUnread},
                             {.mailID = 2, .flag = kRead, .attachList = {Coins(5)}},
                             {.mailID = 3, .flag = kTaken, .attachList = {Coins(5)}},
                             {.mailID = 4, .flag = kRead, .attachList = {Coins(0)}}}});
    mails().DelMail(2);
    mails().RemoveAllUnAttachMail();
    // Mail 2 still holds five coins, so neither call may delete it, and mail 1 is unread. Mail 3
    // has been emptied, and the attachment of mail 4 has a count of zero.
    EXPECT_THAT(Operated(MailOperateType::DeleteMail), ElementsAre(3, 4));
    EXPECT_THAT(mails().GetAllMail(), SizeIs(4)) << "until the server agrees";

    mails().GetAllAttach();
    // The second call finds the mail already marked as taken and sends nothing. The mark is set
    // when the request goes out, without waiting for an answer.
    mails().GetAllAttach();
    EXPECT_THAT(Operated(MailOperateType::GetAttachList), ElementsAre(1, 2, 4));
    EXPECT_EQ(mails().GetMail(1)->flag, kTaken);
}

TEST_F(MailTest, SystemMailIsWordedFromItsTrigger) {
    // The value packs the rule type above the lowest byte and the index, 200, into that byte. The
    // last case below sets higher bits as well and still has to find ordeal 3-4.
    const u32 ordeal = ToNumber(SceneRuleType::BaShiYiNan) << 8 | 200;
    // Mail without a trigger is shown as written. Otherwise {0} takes the value, and forms that
    // cannot be filled stay as they are. Answer counts from zero, so 2 is place 3; the score
    // reward changes its text between 16 and 17. A value that matches no scene row, such as
    // 0xffff, leaves the content untouched.
    const std::pair<MailData, std::string> cases[] = {
        {Mail(TriggerType::None, 1, "As {0} sent"), "As {0} sent"},
        {Mail(TriggerType::DynTask, 7, "{0} {1} {{0}} {0:D3} {"), "7 {1} {7} {0:D3} {"},
        {Mail(TriggerType::Answer, 2), "in place 3."},
        {Mail(TriggerType::XianDaoHuiScoreReward, 16), "go on to"},
        {Mail(TriggerType::XianDaoHuiScoreReward, 17), "short of"},
        {Mail(TriggerType::BaShiYiNanFrist, ordeal, "A,B,,C,"), "A、BC were the first to overcome ordeal 3-4"},
        {Mail(TriggerType::BaShiYiNanFrist, 0xffff, "A,B"), "A,B"},
        {Mail(TriggerType::BaShiYiNanFrist, 0x7f000000 | ordeal, "A"), "ordeal 3-4"},
    };
    for (const auto& [mail, expected] : cases) EXPECT_THAT(mails().GetContent(mail), HasSubstr(expected));
}

TEST_F(MailTest, EveryTriggerHasItsTextsWithNothingLeftToFillIn) {
    // Runs over all values of a byte, including those without a trigger of their own, which must
    // also give a text free of placeholders.
    for (int trigger = 0; trigger <= 0xff; ++trigger) {
        const MailData mail = Mail(static_cast<TriggerType>(trigger), 1);
        EXPECT_THAT(mails().GetTitle(mail) + mails().GetContent(mail), Not(Contains('{'))) << trigger;
    }
}

}  // namespace
}  // namespace ombrix
