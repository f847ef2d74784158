// The mailbox as the client gets it: in the order of the mails' dates, so that the list, which shows the last mail
// received on top, reads newest first; and a new mail never takes the id of one the player had.

#include <gmock/gmock.h>

#include "game/net/messages.h"
#include "sandbox/mailbox.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

class MailAnswersTest : public VeteranGameTest {
protected:
    std::vector<StMailData> Listed() {
        Ask(C2SMailListMsg{});
        const auto lists = Sent<S2CAddMailMsg>();
        return lists.empty() ? std::vector<StMailData>{} : lists.back().mails;
    }
};

TEST_F(MailAnswersTest, TheListComesOldestFirstAndAMailOfEarlierTodayTakesItsPlace) {
    std::vector<StMailData> mails = Listed();
    ASSERT_GE(mails.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(mails, {}, &StMailData::time));

    // A mail of two hours ago goes among the others by its date, and the client gets it at once.
    DeliverMail(*_game, 2, {.title = "Two hours ago"});
    const auto added = Sent<S2CAddMailMsg>();
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(added[0].mails.size(), 1u);
    EXPECT_EQ(added[0].mails[0].title, "Two hours ago");
    mails = Listed();
    EXPECT_TRUE(std::ranges::is_sorted(mails, {}, &StMailData::time));
}

TEST_F(MailAnswersTest, AMailAfterADeletedOneTakesAnIDNoMailHasHad) {
    std::vector<u32> seen;
    for (const StMailData& mail : Listed()) seen.push_back(mail.mailID);
    const u32 last = Listed().back().mailID;
    Ask(C2SMailOperateMsg{MailOperateType::GetAttachList, last});
    Ask(C2SMailOperateMsg{MailOperateType::DeleteMail, last});
    DeliverMail(*_game, 0, {.title = "After the deletion"});
    const std::vector<StMailData> mails = Listed();
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().title, "After the deletion");
    EXPECT_THAT(seen, testing::Not(testing::Contains(mails.back().mailID)));
}

}  // namespace
}  // namespace ombrix::sandbox
