#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/item_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both texts are compared whole with the notices on show, so they have to match the notice's
// wording exactly.
constexpr std::string_view kNotOpen = "It is not open at this hour";
constexpr std::string_view kJoinGuild = "Join a guild first";

// The sample day: the Nine Heavens open at 14:00, the city war at 18:00, the faction war at 19:00 and the guild war at
// 20:30; the tournament takes entries from Monday to Friday. The clock starts on a Monday at 09:00.
class ActivityHubTest : public PanelTest {
protected:
    ActivityHubTest() {
        using enum PanelEnum;
        // ActivityPanel and LimitActivityPanel are left out on purpose of this list: they are the
        // views under test, so they open for real and never turn up in Opened().
        for (const PanelEnum type : {AnswerPanel, EscortPanel, TroopsBossPanel, SingleMallPanel, RewardPreviewPanel,
                                     CloudNineRankedPanel, XianMoRankRewardPanel, RuleTipsPanel, TroopsFightPanel,
                                     XianMoFightPanel, ArenaPanel}) {
            WindowProbe::StandInFor(type);
        }
        LoadSampleTables();
        // The server has been open for five days of 86'400 seconds, which is long enough for the
        // faction war's condition. One test moves this time to the present to make that condition
        // fail.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = OmbrixTime::timestamp() - 5 * 86'400;
        SceneManager::Inst().InitTimerGroup();
    }

    /// A role past the arena's stage and with room in the bag, as any that goes to these contests.
    void Play(TestRole role) {
        // The role is taken by value, so these entries are added to a copy, behind the numericals
        // that the test gave. A second call within a test hands over a new role in place of the
        // first.
        role.numericals.push_back({NumericalType::PassLevelID, 0, 20});
        role.numericals.push_back({NumericalType::BackpackGridCount, 0, 100});
        GiveMainPlayer(role);
        // Clears the messages sent so far, so that later checks for sent messages start from
        // nothing.
        link.TakeSent();
    }

    // The children of the grid are the activities' rows. Tests reach them by index or by a name
    // such as "Quiz/LinkLabel".
    ui::View OpenHub() { return Open(PanelEnum::ActivityPanel)["Panel/ScrollView/Grid"]; }

    /// The windows that have opened since the last call, by name and first argument.
    std::vector<std::string> Opened() {
        // Gives a window asked for by the last click a step in which to open before the record is
        // read.
        host().Step();
        std::vector<std::string> names;
        // The exchange leaves an empty record behind, so each opening is reported once and a
        // following call starts afresh.
        for (const auto& [name, args] : std::exchange(WindowProbe::opened, {})) {
            if (args.empty()) {
                names.push_back(name);
            } else {
                const Value& first = args[0];
                // Text is added as it is and any other first argument as a number, so a mall
                // opened with 15 gives "SingleMallPanel 15". Further arguments are not reported.
                names.push_back(name + " " + (first.isText() ? first.As<std::string>() : std::to_string(first.As<i64>())));
            }
        }
        return names;
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(ActivityHubTest, RowsFollowTheActivitiesAndTheTwoUnlistedOnesStayHidden) {
    Play({.level = 80, .numericals = {{NumericalType::EscortsRelated, 0, 2}}});
    const ui::View rows = OpenHub();
    ASSERT_EQ(rows->childCount(), 9);
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        const ui::View row = rows.Child(index);
        EXPECT_EQ(row->active(), index != 0 && index != 7);
        // The rows at 1, 2 and 3 do without the button for the rules.
        const bool explained = index != 1 && index != 2 && index != 3;
        // The first row is never filled, so the state of its buttons says nothing and is not
        // checked.
        if (index != 0) {
            EXPECT_EQ(row["ExplainBtn"]->active(), explained);
            EXPECT_EQ(row["ActivityBtn"]->active(), index != 7);
        }
    }
    // The 2 is the escort numerical given to the role above, and the limit is 3.
    EXPECT_EQ(TextIn(rows.Child(2)["Desc"]), "Take a cart to the western pass for coins. Escorts today: 2/3");
    EXPECT_EQ(TextIn(rows.Child(2)["TimeLab"]), "Double pay 11:00-13:00, 22:00-23:00.");
    EXPECT_EQ(TextIn(rows.Child(1)["Desc"]), "Twenty questions on the lore of the realms. Entry fee: None");
    EXPECT_EQ(TextIn(rows.Child(4)["TimeLab"]), "Daily, 14:00 to 14:30.");
    EXPECT_EQ(SpriteIn(rows.Child(4)["ActivityType"]), "ImgActivityCloudNine");
    EXPECT_EQ(ShownTexts(rows.Child(4)["RewardGroup"], "Count"), (std::vector<std::string>{"100", "2", "1"}));

    // The underworld's row is filled and bound, only never shown; the first row is left as it is.
    EXPECT_EQ(OmbrixParamBinder::GetParam<DailyActivityType>(rows.Child(7)["LinkLabel"]),
              DailyActivityType::SenLuoDian);
    EXPECT_EQ(OmbrixParamBinder::GetParams(rows.Child(0)["LinkLabel"]), nullptr);
    EXPECT_EQ(TextIn(rows.Child(7)["TimeLab"]), "Daily, 22:00 to 22:30.");

    // A cart sent out from the escort above the list counts at once.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::EscortsRelated, .subtype = 0, .value = 3});
    Step();
    EXPECT_EQ(TextIn(rows.Child(2)["Desc"]), "Take a cart to the western pass for coins. Escorts today: 3/3");
}

TEST_F(ActivityHubTest, EachControlOpensItsWindowAboveTheHub) {
    // At 14:05 the Nine Heavens are open, which the last click of this test relies on.
    StepTo("2019-06-10 14:05");
    // Any guild id will do here; without one the ways to guild activities are refused.
    Play({.level = 80, .troopsID = 7});
    // The quiz's link leads on only while a question is on show, so one is pushed that still has
    // 15 seconds to run. The time of day does not stand in the way at 14:05.
    link.Push(S2CSyncQuestionsMsg{.questionID = 1, .endTime = LocalTime("2019-06-10 14:05:15"), .index = 1});
    Step();
    const ui::View rows = OpenHub();
    struct Case {
        std::string_view control;
        std::string opened;
    };
    // A star ends the part that is compared, which keeps the long texts of the rules out of the
    // table.
    const Case kCases[]{
        {"Quiz/LinkLabel", "AnswerPanel"},
        {"Quiz/ActivityBtn", "SingleMallPanel 15"},
        {"Escort/LinkLabel", "EscortPanel"},
        {"Escort/ActivityBtn", "SingleMallPanel 5"},
        {"GuildBoss/LinkLabel", "TroopsBossPanel"},
        {"GuildBoss/ActivityBtn", "RewardPreviewPanel 0"},
        {"CloudNine/ActivityBtn", "CloudNineRankedPanel"},
        {"CloudNine/ExplainBtn", "RuleTipsPanel Climb the nine heavens*"},
        {"GuildWar/ActivityBtn", "RewardPreviewPanel 2"},
        {"GuildWar/ExplainBtn", "RuleTipsPanel Guilds fight for half an hour*"},
        {"CityWar/ActivityBtn", "RewardPreviewPanel 1"},
        {"CityWar/ExplainBtn", "RuleTipsPanel Three camps fight*"},
        {"FactionWar/ActivityBtn", "XianMoRankRewardPanel"},
        {"FactionWar/ExplainBtn", "RuleTipsPanel From the third day*"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.control);
        rows[test.control]->Click();
        // Without a star, find returns npos and substr then takes the whole text.
        const std::string prefix = test.opened.substr(0, test.opened.find('*'));
        const auto opened = Opened();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with(prefix)) << opened[0];
        // The windows open on top, so the hub has to remain open after each click.
        EXPECT_TRUE(HasPanelOpened(PanelEnum::ActivityPanel));
    }

    // Inside its hours the Nine Heavens' way leads to the page of the limited activity.
    rows["CloudNine/LinkLabel"]->Click();
    host().Step();
    const ui::View page = UIManager::Inst().GetPanelObject(PanelEnum::LimitActivityPanel);
    ASSERT_TRUE(page);
    EXPECT_EQ(TextIn(page["Panel/TitleLab"]), "Heavens");
    EXPECT_THAT(ShownNotices(), IsEmpty());
}

TEST_F(ActivityHubTest, TheWaysToContestsOfSetHoursAreRefusedOutsideThemAndWithoutAGuild) {
    // No troopsID is given, so this role has no guild, and the clock still stands at 09:00, before
    // any contest's hours.
    Play({.level = 80});
    const ui::View rows = OpenHub();

    // Without a guild the guild war says so before it looks at the hours, which are closed too.
    rows["GuildWar/LinkLabel"]->Click();
    // A notice is not there at once after the click, so the clock runs on for 200 milliseconds.
    StepFor(200);
    EXPECT_THAT(ShownNotices(), ElementsAre(kJoinGuild));

    rows["CloudNine/LinkLabel"]->Click();
    StepFor(200);
    // The earlier notice about the guild may still be on show, so only the presence of the new one
    // is required.
    EXPECT_THAT(ShownNotices(), testing::Contains(kNotOpen));
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LimitActivityPanel));

    // In the faction war's hours, a role of the server's first days is stopped by the war's own condition.
    StepTo("2019-06-10 19:05");
    // With the opening time set to now, the server is in its first day and the click opens
    // nothing, although 19:05 lies within the war's hours. Back at five days, the same click on
    // the same row works.
    PlayerManager::Inst().GetAccountData()->serverOpenTime = OmbrixTime::timestamp();
    rows["FactionWar/LinkLabel"]->Click();
    EXPECT_THAT(Opened(), IsEmpty());
    PlayerManager::Inst().GetAccountData()->serverOpenTime = OmbrixTime::timestamp() - 5 * 86'400;
    rows["FactionWar/LinkLabel"]->Click();
    EXPECT_THAT(Opened(), ElementsAre("XianMoFightPanel"));
}

TEST_F(ActivityHubTest, TheQuizIsTakenPartInOnlyWhileAQuestionIsOnShow) {
    // One minute before noon no question has been pushed yet, so the link answers with the notice.
    StepTo("2019-06-10 11:59");
    Play({.level = 80});
    const ui::View rows = OpenHub();
    rows["Quiz/LinkLabel"]->Click();
    StepFor(200);
    EXPECT_THAT(ShownNotices(), ElementsAre(kNotOpen));
    EXPECT_THAT(Opened(), IsEmpty());

    StepTo("2019-06-10 12:00");
    link.Push(S2CSyncQuestionsMsg{.questionID = 1, .endTime = LocalTime("2019-06-10 12:00:15"), .index = 1});
    Step();
    rows["Quiz/LinkLabel"]->Click();
    EXPECT_THAT(Opened(), ElementsAre("AnswerPanel"));

    // The quiz's end clears the question, and the way in is refused again.
    link.Push(S2CAnswerEndMsg{.rank = 3, .score = 40});
    // Leaves four seconds for the quiz to wind up before the link is tried again.
    StepFor(4'000);
    rows["Quiz/LinkLabel"]->Click();
    StepFor(200);
    EXPECT_THAT(ShownNotices(), testing::Contains(kNotOpen));
    // Rules out the quiz's window alone, so another window opened by the end of the quiz would not
    // fail the test.
    EXPECT_THAT(Opened(), testing::Not(testing::Contains("AnswerPanel")));
}

TEST_F(ActivityHubTest, TheFactionWarsWayInFollowsItsHoursToTheSecond) {
    Play({.level = 80});
    const ui::View rows = OpenHub();
    // Its hours are 19:00 to 19:30: the first second is inside them, the last one is not.
    const struct {
        const char* time;
        // The cases are in order of time because the clock is moved forward from one to the next
        // on a single open hub.
        bool opens;
    } cases[] = {{"2019-06-10 18:59:59", false},
                 {"2019-06-10 19:00:00", true},
                 {"2019-06-10 19:29:59", true},
                 {"2019-06-10 19:30:00", false}};
    for (const auto& [time, opens] : cases) {
        SCOPED_TRACE(time);
        StepTo(time);
        rows["FactionWar/LinkLabel"]->Click();
        if (opens) {
            EXPECT_THAT(Opened(), ElementsAre("XianMoFightPanel"));
        } else {
            EXPECT_THAT(Opened(), IsEmpty());
            // The refusal before the opening may still be on show, hence the search for one
            // matching notice rather than an exact list.
            EXPECT_THAT(ShownNotices(), testing::Contains(kNotOpen));
        }
    }
}

TEST_F(ActivityHubTest, InsideTheirHoursTheCityWarIsPresentedAndTheGuildWarOpens) {
    StepTo("2019-06-10 18:05");
    Play({.level = 80, .troopsID = 7});
    const ui::View rows = OpenHub();
    // The city war's link does not open a fight window by itself but the page of the limited
    // activity, which is real and therefore fetched as a panel.
    rows["CityWar/LinkLabel"]->Click();
    host().Step();
    const ui::View page = UIManager::Inst().GetPanelObject(PanelEnum::LimitActivityPanel);
    ASSERT_TRUE(page);
    EXPECT_EQ(TextIn(page["Panel/TitleLab"]), "City war");
    // Takes the page away again so that the guild war's link is clicked on the hub alone.
    UIManager::Inst().ClosePanel(PanelEnum::LimitActivityPanel, /*needReturn=*/false);

    StepTo("2019-06-10 20:35");
    rows["GuildWar/LinkLabel"]->Click();
    EXPECT_THAT(Opened(), ElementsAre("TroopsFightPanel"));
    EXPECT_THAT(ShownNotices(), IsEmpty());
}

class LimitActivityTest : public ActivityHubTest {
protected:
    // The type is the panel's only argument and decides which activity the page presents. Opened
    // without it, the page has no activity.
    ui::View OpenPage(LimitActivityType type) { return Open(PanelEnum::LimitActivityPanel, {type})["Panel"]; }
    // The list holds the activities that were entered, in the order of entering. Refused attempts
    // and the tournament's sign-up leave it unchanged.
    static std::vector<LimitActivityType> Running() { return SceneManager::Inst().GetLimitActiveList(); }
};

TEST_F(LimitActivityTest, CountsDownToTheOpeningAndThenOffersTheWayIn) {
    StepTo("2019-06-10 12:30");
    Play({.level = 80});
    const ui::View page = OpenPage(LimitActivityType::JiuChongTian);
    EXPECT_EQ(TextIn(page["TitleLab"]), "Heavens");
    EXPECT_EQ(TextIn(page["ActivityTime"]),
              "Daily, 14:00 to 14:30. Beat the guardian of each heaven and climb as high as you can.");
    EXPECT_EQ(ShownTexts(page["RewardGroup"], "ItemNameLab"),
              (std::vector<std::string>{"Bound Diamonds", "Amber Essence", "Immortal Peach"}));
    EXPECT_TRUE(IsShown(page["TimeLab"]));
    // From 12:30 to the opening at 14:00 there are 90 minutes left.
    EXPECT_EQ(TextIn(page["TimeLab"]), "01:30:00");
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Not open yet");
    StepFor(1'000);
    EXPECT_EQ(TextIn(page["TimeLab"]), "01:29:59");

    // Two seconds remain here. One second later the label reads 00:00:01, and two more lead to
    // 14:00:01, past the opening, where the countdown gives way to the button's new text.
    StepTo("2019-06-10 13:59:58");
    StepFor(1'000);
    EXPECT_EQ(TextIn(page["TimeLab"]), "00:00:01");
    StepFor(2'000);
    EXPECT_FALSE(IsShown(page["TimeLab"]));
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Enter");

    Tap(page["ConfirmBtn"]);
    // Entering the Nine Heavens is a request to the server and not a window of its own, so the
    // message is what shows that the tap worked.
    const auto sent = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ruleType, SceneRuleType::CloudNine);
    EXPECT_EQ(sent[0].index, 1);
    EXPECT_THAT(Running(), ElementsAre(LimitActivityType::JiuChongTian));
    // The page is gone only after the next step, so its closing is checked last.
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LimitActivityPanel));
}

TEST_F(LimitActivityTest, EnteringOutsideTheHoursOnlyClosesThePage) {
    // The role has a guild, so at 09:00 the hours are the only thing that keeps it out of the
    // guild war.
    Play({.level = 80, .troopsID = 7});
    for (const LimitActivityType type : {LimitActivityType::JiuChongTian, LimitActivityType::TroopsWar}) {
        SCOPED_TRACE(ToNumber(type));
        // The page closes after each attempt and is therefore opened anew for each type.
        Tap(OpenPage(type)["ConfirmBtn"]);
        host().Step();
        EXPECT_FALSE(HasPanelOpened(PanelEnum::LimitActivityPanel));
        EXPECT_THAT(link.TakeSent(), IsEmpty());
        EXPECT_THAT(Opened(), IsEmpty());
    }
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(LimitActivityTest, TheWarsOpenTheirOwnPagesAndTheGuildWarWantsAGuild) {
    StepTo("2019-06-10 20:35");
    Play({.level = 80});
    const ui::View page = OpenPage(LimitActivityType::TroopsWar);
    Tap(page["ConfirmBtn"]);
    StepFor(200);
    EXPECT_THAT(ShownNotices(), ElementsAre(kJoinGuild));
    // Unlike a tap outside the hours, a refusal for lack of a guild leaves the page open, so the
    // player can try again from it.
    EXPECT_TRUE(HasPanelOpened(PanelEnum::LimitActivityPanel));

    // The page reads the guild at the time of the tap, so the page already open lets the role in
    // without being opened again.
    MainPlayer()->SetTroopsID(7);
    Tap(page["ConfirmBtn"]);
    EXPECT_THAT(Opened(), ElementsAre("TroopsFightPanel"));

    StepTo("2019-06-11 19:05");
    Tap(OpenPage(LimitActivityType::XianMoFight)["ConfirmBtn"]);
    EXPECT_THAT(Opened(), ElementsAre("XianMoFightPanel"));
    // The guild war was entered the day before and is still listed, ahead of the faction war.
    EXPECT_THAT(Running(), ElementsAre(LimitActivityType::TroopsWar, LimitActivityType::XianMoFight));
}

TEST_F(LimitActivityTest, TheTournamentSignsUpOnTheArenaAndSaysOnceItHas) {
    // The clock's Monday lies within the days of entry. The page shows no countdown and leads to
    // the arena with argument 1, without counting as entered.
    Play({.level = 80});
    const ui::View page = OpenPage(LimitActivityType::XianDaoHui);
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Sign up");
    EXPECT_FALSE(IsShown(page["TimeLab"]));
    EXPECT_FALSE(IsShown(page["LabelApply"]));
    Tap(page["ConfirmBtn"]);
    EXPECT_THAT(Opened(), ElementsAre("ArenaPanel 1"));
    EXPECT_THAT(Running(), IsEmpty());

    // The same role comes back with the sign-up numerical at 1, and the page is opened again to
    // show it: the button makes way for the label.
    Play({.level = 80, .numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::XianDaoHuiSignUp), 1}}});
    const ui::View applied = OpenPage(LimitActivityType::XianDaoHui);
    EXPECT_FALSE(IsShown(applied["ConfirmBtn"]));
    EXPECT_TRUE(IsShown(applied["LabelApply"]));
}

TEST_F(LimitActivityTest, AnActivityWithoutHoursIsEnteredAtAnyTimeAndAPageWithoutOneIsInert) {
    Play({.level = 80});
    // The underworld's scene is not in the tables: no hours are known, and the request is the scene's to refuse.
    const ui::View page = OpenPage(LimitActivityType::SenLuoDian);
    EXPECT_FALSE(IsShown(page["TimeLab"]));
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Enter");
    Tap(page["ConfirmBtn"]);
    EXPECT_THAT(Running(), ElementsAre(LimitActivityType::SenLuoDian));

    // Without an argument the page falls back to the title "Event", and both of its buttons do
    // nothing: it stays open, opens no window and sends no message.
    const ui::View empty = Open(PanelEnum::LimitActivityPanel)["Panel"];
    EXPECT_EQ(TextIn(empty["TitleLab"]), "Event");
    Tap(empty["ConfirmBtn"]);
    Tap(empty["HelpBtn"]);
    host().Step();
    EXPECT_TRUE(HasPanelOpened(PanelEnum::LimitActivityPanel));
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(LimitActivityTest, TheHelpButtonShowsTheActivitysRules) {
    Play({.level = 80});
    Tap(OpenPage(LimitActivityType::CrossWar)["HelpBtn"]);
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    // Only the beginning of the rules is compared, after the panel's name and the space that
    // Opened() puts between them.
    EXPECT_TRUE(opened[0].starts_with("RuleTipsPanel Three camps fight over the five cities")) << opened[0];
}

}  // namespace
}  // namespace ombrix
