/*
 * Checks the mentor page and the transfer panel from both ends: server messages go in through a
 * fake link, and the tests read the widgets and the bytes the client sends back. A test first
 * calls Relate, which builds the player, delivers the cards and the task list, and then opens a
 * panel, mostly through OpenOn. Both helpers empty the link's sent packets, so a later TakeSent
 * shows what the test's own taps and pushes caused. While a panel is open, Update or a pushed
 * message changes the state beneath it, and the same widgets are read again to see that they
 * followed.
 */
#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/relation_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "sandbox/people.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum MentorAndPupiltype;
using testing::ElementsAre;
using testing::IsEmpty;

// These ids come back in the expected packets with the low byte first, so kMentor is "07 00 00 00"
// there. Changing one means changing the byte strings too.
constexpr u32 kSelf = 1001;
constexpr u32 kMentor = 7;
constexpr u32 kFirst = 8;
constexpr u32 kSecond = 9;
constexpr u32 kDay = 86'400;
/// The sample's first mentor task, and the one after it.
constexpr u16 kLevelTask = 32680;
constexpr u16 kWaveTask = 32681;
constexpr u16 kStrengthenTask = 32682;

class MentorPanelTest : public PanelTest {
protected:
    // Joins the ids used here to people of the sandbox's cast. Relate looks the person up by this
    // name, so a new id needs a case of its own, or it gets the card of "Mo".
    static std::string NameOf(u32 id) {
        switch (id) {
            case kMentor: return "Lian";
            case kFirst: return "Kai";
            case kSecond: return "Rui";
            default: return "Mo";
        }
    }

    MentorPanelTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();  // its tasks point into the tables just loaded
    }

    /// A level-120 player with these relations, whose cards have arrived.
    void Relate(std::vector<TestRole::Numerical> relations, std::vector<u32> cards = {}) {
        // The type is filled in here, which is why the tests can leave the first field of a
        // relation as {}.
        for (auto& relation : relations) relation.type = NumericalType::MentorAndPupilData;
        GiveMainPlayer({.id = kSelf, .level = 120, .money = {{MoneyType::Money, 50'000}}, .numericals = relations});
        // The name must be in the cast, because the result of the search is dereferenced at once.
        for (const u32 id : cards) {
            // As the sandbox's cast has them, which every other window shows them with.
            const sandbox::Person& person = *std::ranges::find(sandbox::People(), NameOf(id), &sandbox::Person::name);
            // The level task's progress is the person's level and must fit in a u8. The wave task
            // stands at 5, which the progress test reads back as "5/20".
            link.Push(S2CMentorOrPupilDataMsg{.playerID = id,
                                              .name = person.name,
                                              .job = person.job,
                                              .sex = person.sex,
                                              .level = person.level,
                                              .tasks = {{kLevelTask, static_cast<u8>(person.level)}, {kWaveTask, 5}}});
        }
        // The level task is done at 120; the others are open.
        link.Push(S2CTaskListMsg{{{kLevelTask, true}, {kWaveTask}, {kStrengthenTask}}});
        link.TakeSent();
    }

    // The tab is a child index in TogglesGroup: 0 shows the mentor, 1 the apprentices, 2 the
    // invitations. Tab 0 gets no tap, since the page already opens on it. What opening sends is
    // dropped, so a test of those requests can't use this helper.
    ui::View OpenOn(int tab) {
        const ui::View page = Open(PanelEnum::ShiTuPanel)["Panel/ComponentGroup/ShiTuPanelComponent"];
        if (tab != 0) Tap(page["TogglesGroup"].Child(tab));
        link.TakeSent();
        return page;
    }

    // Changes one value of the player already in place, as the server would, so an open page has
    // to refresh itself. Relate instead gives a new main player.
    void Update(MentorAndPupiltype subtype, u32 value) {
        link.Push(S2CUpdateNumericalMsg{.type = NumericalType::MentorAndPupilData,
                                        .subtype = static_cast<u16>(subtype),
                                        .value = value});
    }

    // Judges by the tint, not by whether a tap has an effect.
    static bool Enabled(ui::View button) { return button.Find<ui::Graphic>("")->tint() == GameHelper::GetEnableColor(true); }

    FakeLink link;
};

// After StepFor(500) the bar must still be filling with nothing sent; by the end of the next 5,000
// there must be exactly one packet and no panel. ElementsAre with a single string fails on a
// second packet as well as on none.
TEST_F(MentorPanelTest, TheTransferSendsOnceWhenTheBarIsFullAndCloses) {
    Relate({{{}, MentorID, kMentor}, {{}, TheWorkMask, 1}}, {kMentor});
    const ui::View panel = Open(PanelEnum::ChuanGongPanel, {ToNumber(AcceptWorkMask)})["Panel"];
    StepFor(500);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ChuanGongPanel));
    EXPECT_NE(TextIn(panel["Slider/Label"]), "100/100");

    StepFor(5'000);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 68 04 00 00 00 00 00"));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ChuanGongPanel));

    // This direction names an apprentice: the 08 in the packet is kFirst, where the first transfer
    // had zeros because no id was passed.
    Open(PanelEnum::ChuanGongPanel, {ToNumber(TheWorkMask), kFirst});
    StepFor(5'000);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 68 03 00 08 00 00 00"));
}

// A relation ends when its id becomes 0. Both halves send that while the page is open, so the card
// has to go without the page being opened again.
TEST_F(MentorPanelTest, AnEndedRelationTakesItsCardAndButtonsAway) {
    Relate({{{}, MentorID, kMentor}, {{}, MentorTime, OmbrixTime::timestamp()}, {{}, BigPupil, kFirst}},
           {kMentor, kFirst});
    const ui::View page = OpenOn(0);
    EXPECT_TRUE(page["MentorGroup/MentorPart"]->active());
    Update(MentorID, 0);
    EXPECT_TRUE(page["MentorGroup/NoMentorLab"]->active());
    EXPECT_FALSE(page["MentorGroup/MentorPart"]->active());

    Tap(page["TogglesGroup/Apprentices"]);
    EXPECT_TRUE(page["PupilGroup/CardGroup/Card1"]->active());
    Update(BigPupil, 0);
    EXPECT_FALSE(page["PupilGroup/CardGroup/Card1"]->active());
    EXPECT_TRUE(page["PupilGroup/NoPupilGroup/Empty1"]->active());
    // The only apprentice has gone, so there is nobody left whose tasks could be listed.
    EXPECT_FALSE(page["PupilGroup/TaskGroup"]->active());
    EXPECT_THAT(link.TakeSent(), IsEmpty());  // an id of 0 has no card to ask for
}

// The first case is 2 * 86,400 + 86,399 = 259,199 seconds, one short of three days: a day is still
// left, so a part of a day counts as a whole one. At 259,200 the count is 0 and the button
// appears. The four-day case shows that the count stays at 0 and doesn't run below it.
TEST_F(MentorPanelTest, GraduationOpensOnTheDayTheApprenticeshipEnds) {
    const u32 now = OmbrixTime::timestamp();
    const std::tuple<u32, bool, std::string> cases[]{
        {2 * kDay + kDay - 1, false, "Days until graduation: 1"},
        {3 * kDay, true, "Days until graduation: 0"},
        {4 * kDay, true, "Days until graduation: 0"},
    };
    for (const auto& [ago, graduates, days] : cases) {
        Relate({{{}, MentorID, kMentor}, {{}, MentorTime, now - ago}, {{}, AcceptWorkMask, 1}}, {kMentor});
        const ui::View part = OpenOn(0)["MentorGroup/MentorPart"];
        EXPECT_EQ(part["GraduateGroup"]->active(), graduates) << ago;
        EXPECT_EQ(part["TaskGroup"]->active(), !graduates) << ago;
        EXPECT_EQ(TextIn(part["Card/DaysLab"]), days) << ago;
        if (ago == 3 * kDay) Audit(PanelEnum::ShiTuPanel, "graduation");
        if (graduates) {
            Tap(part["GraduateGroup/Low/GraduateBtn"]);
            EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 68 09 00 07 00 00 00")) << ago;
        }
        // Closed before the next case, so that OpenOn builds the page from the new MentorTime.
        ClosePanel(PanelEnum::ShiTuPanel, false);
        StepFor(100);
    }
}

// The mask 2 is binary 010 and leaves the second card enabled; 6 is 110. The added bit, worth 4,
// is what turns the second card off, so a set bit disables a button and doesn't enable it.
TEST_F(MentorPanelTest, EachApprenticesTransferFollowsItsOwnBit) {
    Relate({{{}, BigPupil, kFirst}, {{}, LittlePupil, kSecond}, {{}, TheWorkMask, 2}}, {kFirst, kSecond});
    const ui::View cards = OpenOn(1)["PupilGroup/CardGroup"];
    EXPECT_FALSE(Enabled(cards["Card1/WorkBtn"]));
    EXPECT_TRUE(Enabled(cards["Card2/WorkBtn"]));

    Tap(cards["Card2/WorkBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ChuanGongPanel));
    ClosePanel(PanelEnum::ChuanGongPanel, false);

    Update(TheWorkMask, 6);
    EXPECT_FALSE(Enabled(cards["Card2/WorkBtn"]));
}

TEST_F(MentorPanelTest, AProgressNoticeChangesOnlyTheRowOfTheApprenticeShown) {
    Relate({{{}, BigPupil, kFirst}, {{}, LittlePupil, kSecond}}, {kFirst, kSecond});
    const ui::View page = OpenOn(1);
    const ui::View grid = page["PupilGroup/TaskGroup/ScrollView/Grid"];
    EXPECT_EQ(TextIn(grid["Item2/StatusLab"]), "5/20");

    // This is for the apprentice who isn't shown. The row must stay as it is, yet the 9 has to be
    // kept, because it is expected once the toggle turns to Second.
    link.Push(S2CSyncPupilDataTaskMsg{kSecond, kWaveTask, 9});
    EXPECT_EQ(TextIn(grid["Item2/StatusLab"]), "5/20");
    link.Push(S2CSyncPupilDataTaskMsg{kFirst, kWaveTask, 20});
    EXPECT_EQ(TextIn(grid["Item2/StatusLab"]), "20/20");

    Tap(page["PupilGroup/PupilToggles/Second"]);
    EXPECT_EQ(TextIn(grid["Item2/StatusLab"]), "9/20");
}

TEST_F(MentorPanelTest, TheInvitationsListHidesTheRowsItNoLongerFills) {
    Relate({});
    // The list holds the player's own entry, "Tester", which must not be shown. The recruiting
    // mentor arrives later but stands first.
    link.Push(S2CLookForMentorListMsg{{{kSelf, "Tester", 120}, {21, "Near", 118}, {22, "Far", 117}, {23, "Gone", 60}}});
    link.Push(S2CRecruitNotifyMsg{kMentor, "Elder", 150});
    const ui::View grid = OpenOn(2)["InviteGroup/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Elder", "Near", "Far", "Gone"));
    EXPECT_TRUE(grid["Item1/AcceptBtn"]->active());
    EXPECT_FALSE(grid["Item1/InviteBtn"]->active());

    // This message takes id 23 out of the list, so the fourth row has to be hidden and not keep
    // its old text.
    link.Push(S2CUpdateLookForMentorMsg{true, 23, "Gone", 60});
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Elder", "Near", "Far"));
    link.TakeSent();

    // Three levels between mentor and apprentice are enough, two are not.
    Tap(grid["Item2/InviteBtn"]);
    // 120 - 118 = 2, so the client refuses by itself with a notice. For "Far" it is 120 - 117 = 3,
    // and the packet carries 16 hex, which is id 22.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_EQ(ShownNotices().back(), TextOf(TextId{797}));
    Tap(grid["Item3/InviteBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 08 04 28 16 00 00 00"));
    EXPECT_EQ(ShownNotices().back(), TextOf(TextId{798}));
    EXPECT_TRUE(grid["Item3/InvitedLab"]->active());
    EXPECT_FALSE(grid["Item3/InviteBtn"]->active());

    Tap(grid["Item1/RefuseBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 09 04 29 07 00 00 00 00"));
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Near", "Far"));
}

// The punishment ends 600 seconds from now. Both buttons stop at the client with the same notice,
// so exactly two notices and no packet are expected.
TEST_F(MentorPanelTest, APunishedPlayerCanNeitherAcceptNorSeek) {
    Relate({{{}, PunitiveTime, OmbrixTime::timestamp() + 600}});
    link.Push(S2CRecruitNotifyMsg{kMentor, "Elder", 150});
    const ui::View page = OpenOn(2);
    Tap(page["InviteGroup/ScrollView/Grid/Item1/AcceptBtn"]);
    Tap(page["InviteGroup/SeekBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre(TextOf(TextId{836}), TextOf(TextId{836})));
}

// Done comes from the task list that Relate pushes, not from the progress on the mentor's card. A
// finished row offers the reward in place of the way to the task.
TEST_F(MentorPanelTest, OwnTasksCanBeClaimedOnceDone) {
    Relate({{{}, MentorID, kMentor}, {{}, MentorTime, OmbrixTime::timestamp()}}, {kMentor});
    const ui::View grid = OpenOn(0)["MentorGroup/MentorPart/TaskGroup/ScrollView/Grid"];
    // The level task is done at 120 and sorts first.
    EXPECT_EQ(TextIn(grid["Item1/NameLab"]), "Grow to level 100");
    EXPECT_TRUE(grid["Item1/RewardBtn"]->active());
    EXPECT_FALSE(grid["Item1/GoBtn"]->active());
    EXPECT_TRUE(grid["Item2/GoBtn"]->active());
    Tap(grid["Item1/RewardBtn"]);
    // A8 7F is kLevelTask, 32680 or 7FA8 hex, with the low byte first.
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 07 04 03 A8 7F 00"));
    Audit(PanelEnum::ShiTuPanel, "tasks");
}

}  // namespace
}  // namespace ombrix
