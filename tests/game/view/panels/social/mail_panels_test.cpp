/*
 * Checks the mail list and the mail content panel: the take-all button, the order of titles, the
 * marking of mails as done and the display of house styles. Tests push mails through the fake
 * link, before or after opening a panel, and read the widgets back. A tap only sends a request;
 * the state of a mail changes when the matching update message is pushed, so the order of tap,
 * check and push matters.
 */
#include "game/social/mail_manager.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Mails are built with this flag, so they start out unread.
constexpr u8 kUnRead = 1;

// Coins as an attachment. A count of 0 is allowed and stands for an attachment that holds nothing.
StCapitalData Coins(u32 count) {
    return {.type = CapitalType::Money, .subType = static_cast<u8>(ToNumber(MoneyType::Money)), .count = count};
}

// Without attachments the result is a plain letter, which the content panel treats differently
// from a mail with something to take.
StMailData Mail(u32 id, std::string title, std::vector<StCapitalData> attachments = {}) {
    return {.mailID = id, .flag = kUnRead, .title = std::move(title), .content = "Text", .attachList = attachments};
}

class MailPanelsTest : public PanelTest {
protected:
    MailPanelsTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 50});
        link.TakeSent();
    }

    FakeLink link;
};

TEST_F(MailPanelsTest, TheTakeAllButtonShowsOnlyForAttachmentsLeftToTake) {
    ui::View panel = Open(PanelEnum::MailPanel)["Panel"];
    EXPECT_FALSE(panel["TakeAllBtn"]->active());
    EXPECT_THAT(ShownTexts(panel["TallView/Grid"], "Title"), IsEmpty());

    // Attachments of nothing count for nothing.
    link.Push(S2CAddMailMsg{{Mail(1, "Empty gift", {Coins(0)}), Mail(2, "Letter")}});
    EXPECT_FALSE(panel["TakeAllBtn"]->active());
    // The list of attachments is not empty here, but its one entry is 0 coins, so the row gets no
    // reward mark either.
    EXPECT_FALSE(panel["TallView/Grid"].Child(0)["RewardMark"]->active());

    link.Push(S2CAddMailMsg{{Mail(3, "Coins", {Coins(50)})}});
    EXPECT_TRUE(panel["TakeAllBtn"]->active());
    // The titles are now read from ShortView instead of TallView: the list moves there once the
    // take-all button is shown.
    EXPECT_THAT(ShownTexts(panel["ShortView/Grid"], "Title"), ElementsAre("Empty gift", "Letter", "Coins"));

    link.Push(S2CUpdateMailMsg{2, MailOperateType::DeleteMail, 0});
    EXPECT_THAT(ShownTexts(panel["ShortView/Grid"], "Title"), ElementsAre("Empty gift", "Coins"));
}

TEST_F(MailPanelsTest, TheLastMailReceivedStandsOnTopAsMailComesAndGoesWithTheBoxOpen) {
    link.Push(S2CAddMailMsg{{Mail(1, "First"), Mail(2, "Second"), Mail(3, "Third")}});
    const ui::View grid = Open(PanelEnum::MailPanel)["Panel/TallView/Grid"];
    // The titles as the player reads them, from the top of the list down.
    const auto topDown = [&] {
        std::vector<ui::View> rows;
        for (const ui::View row : grid->children()) {
            if (ui::IsShown(*row.node())) rows.push_back(row);
        }
        std::ranges::stable_sort(rows, std::greater{}, [](const ui::View& row) { return row->localPosition().y; });
        std::vector<std::string> titles;
        for (const ui::View& row : rows) titles.push_back(TextIn(row["Title"]));
        return titles;
    };
    EXPECT_THAT(topDown(), ElementsAre("Third", "Second", "First"));

    link.Push(S2CAddMailMsg{{Mail(4, "Fourth")}});
    EXPECT_THAT(topDown(), ElementsAre("Fourth", "Third", "Second", "First"));
    link.Push(S2CUpdateMailMsg{2, MailOperateType::DeleteMail, 0});
    EXPECT_THAT(topDown(), ElementsAre("Fourth", "Third", "First"));
}

TEST_F(MailPanelsTest, OpeningALetterMarksItDoneButAMailWithAttachmentsWaitsForTheTake) {
    link.Push(S2CAddMailMsg{{Mail(1, "Letter"), Mail(2, "Coins", {Coins(50)})}});
    const ui::View letter = Open(PanelEnum::MailContentPanel, {1u})["Panel"];
    // Opening the letter is enough to send the request for mail 1, with no tap needed.
    EXPECT_EQ(link.Take<C2SMailOperateMsg>().at(0).mailID, 1u);
    EXPECT_EQ(TextIn(letter["TakeBtn/Label"]), "Claimed");
    ClosePanel(PanelEnum::MailContentPanel);

    const ui::View coins = Open(PanelEnum::MailContentPanel, {2u})["Panel"];
    // Opening a mail that holds 50 coins sends nothing and leaves it unread, so looking at it
    // cannot use up the attachment.
    EXPECT_THAT(link.Take<C2SMailOperateMsg>(), IsEmpty());
    EXPECT_TRUE(MailManager::Inst().GetMail(2)->CheckFlag(MailFlag::UnRead));
    Tap(coins["TakeBtn"]);
    EXPECT_EQ(link.Take<C2SMailOperateMsg>().at(0).type, MailOperateType::GetAttachList);
    // The tap has only sent the request. The caption must stay "Take" until the update below
    // reports the reward as taken.
    EXPECT_EQ(TextIn(coins["TakeBtn/Label"]), "Take");
    link.Push(S2CUpdateMailMsg{2, MailOperateType::GetAttachList, ToNumber(MailFlag::GetReward)});
    EXPECT_EQ(TextIn(coins["TakeBtn/Label"]), "Claimed");
    // The button greys, but its caption keeps its own grey rather than darkening with it.
    EXPECT_TRUE(coins["TakeBtn"].Find<ui::Graphic>("")->tint() == WidgetColor::kDisabled);
    // The grey of the caption is a colour tag inside the text, while the label's tint stays apart
    // from the disabled one; both together would darken it twice.
    EXPECT_EQ(coins["TakeBtn/Label"]->Get<ui::Label>()->text(), "[666666]Claimed[-]");
    EXPECT_FALSE(coins["TakeBtn/Label"]->Get<ui::Label>()->tint() == WidgetColor::kDisabled);

    Tap(coins["CloseBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MailPanel));
}

TEST_F(MailPanelsTest, AHouseStyleWithoutItsRowEndsTheAttachmentsThere) {
    // The number of the house style travels in the count field; type, subtype and level are the
    // same for the three attachments.
    const auto style = [](u32 number) {
        return StCapitalData{.type = CapitalType::Numerical, .subType = 101, .level = 2, .count = number};
    };
    StMailData mail = Mail(1, "", {style(1), style(9), style(2)});
    mail.trigger = TriggerType::HouseQuality;
    link.Push(S2CAddMailMsg{{mail}});
    const ui::View panel = Open(PanelEnum::MailContentPanel, {1u})["Panel"];
    // Three attachments give two slots: the list ends at style 9, which has no row in the tables,
    // and does not go on to style 2.
    EXPECT_EQ(panel["AttachView/Grid"]->childCount(), 2);
    EXPECT_EQ(SpriteIn(panel["AttachView/Grid"].Child(0)["ItemIcon"]), "HouseStyle1");
    EXPECT_EQ(TextIn(panel["TakeBtn/Label"]), "");

    // Each tap after the card has gone brings a new one, of the style that was tapped.
    for (int time = 0; time < 2; ++time) {
        Tap(panel["AttachView/Grid"].Child(0));
        const ui::View card = panel["TipsGroup/YinYuanTipsComponent"];
        EXPECT_EQ(TextIn(card["TipsGroup/Name"]), "Bamboo Cottage");
        Tap(card["CloseMask"]);
        // The closed card is gone from TipsGroup only after a step, and the second round starts
        // from an empty group.
        Step();
        EXPECT_EQ(panel["TipsGroup"]->childCount(), 0);
    }
}

}  // namespace
}  // namespace ombrix
