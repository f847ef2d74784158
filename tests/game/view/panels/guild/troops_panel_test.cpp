/*
 * Drives the guild hub as a player would, with the test standing in for the server: a member is
 * set up, the panel opens, and taps or pushed messages change it. The results are read back from
 * labels, sprites, notices and the requests that reach the link. A player with guild data has to
 * exist before the hub opens, and the traffic caused by opening is thrown away, so later counts
 * belong to the taps. Tests that run several cases close the hub between them, while notices go on
 * collecting until the test ends.
 */
#include "game/view/panels/guild/troops_panel.h"

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

// The same id goes into the player, the guild's member list and the quit message, which is how the
// pushed data comes to mean the main player.
constexpr u32 kOwnID = 1001;
constexpr u32 kGuildID = 7;

// What `Join` writes into the pushed guild info. Tests name just the fields they care about:
// `{.level = 2}` still gives a Commander and 1200 funds.
struct Guild {
    u8 level = 3;
    TroopsMemberJobEnum job = TroopsMemberJobEnum::Commander;
    u32 exp = 1200;
};

/// The hub of a member of the guild "Lotus", over the sample content. At level 3 the guild opens the dungeons 1 to 3
/// and the skills 0 to 5; advanced skills need level 5.
class TroopsPanelTest : public PanelTest {
protected:
    // The members are built before this body runs, so the link already exists while the tables
    // load. GoogleTest makes a new fixture for each test, so the tables are loaded anew each time.
    TroopsPanelTest() { LoadSampleTables(); }


    // Overwrites the id, level and guild of the role it is given, so a level set by the caller has
    // no effect here. Money and numericals pass through unchanged.
    void Join(TestRole role = {}, Guild guild = {}) {
        role.id = kOwnID;
        role.level = 80;
        role.troopsID = kGuildID;
        GiveMainPlayer(role);
        // The player is the sole member sent, which is why the hall counts "1/..." members
        // throughout.
        const StTroopsMemberData self{.id = kOwnID, .name = "Tester", .jobTitle = guild.job};
        link.Push(S2CTroopsInfoMsg{{.id = kGuildID, .name = "Lotus", .level = guild.level, .exp = guild.exp}, {self}});
    }

    // Opens the hub for whoever is the main player now, so `Join` has to come first. Calling the
    // two apart leaves room to set up state between them.
    ui::View OpenHub(Args args = {}) {
        const ui::View hub = Open(PanelEnum::TroopsPanel, std::move(args))["Panel"];
        // Joining and opening may send requests of their own. Without this, `Sent` would count
        // them together with those of the taps.
        link.TakeSent();
        return hub;
    }

    // Joins and opens in one call. An empty brace list as the single argument could start either
    // overload, which is why the records test spells out `TestRole{}`.
    ui::View OpenHub(TestRole role, Args args = {}, Guild guild = {}) {
        Join(std::move(role), guild);
        return OpenHub(std::move(args));
    }

    // Runs a frame after the close, so the next case does not replace the player under a hub that
    // is still going away.
    void CloseHub() {
        UIManager::Inst().CloseAllPanel();
        host().Step();
    }

    // Stores the value before the event goes out, so a listener that reads the player finds the
    // new number. Dispatching first would refresh the widgets from the old one.
    void SetNumerical(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }

    // Empties the link of numerical updates of every type and counts those that match. A second
    // call therefore starts from zero, and updates of other types are lost to later checks.
    size_t Sent(NumericalType type) {
        size_t count = 0;
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>()) count += request.type == type;
        return count;
    }

    // Dereferences the node, so the path has to lead to an existing widget; a missing one is not
    // reported as hidden.
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsPanelTest, OpensOnTheAskedTabAndOnlyLeavingTheDungeonsStopsTheTeamTimers) {
    int stops = 0;
    // Listening starts before the hub opens, so a stop sent by the opening itself would be counted
    // too.
    AddListener<EventTypes::ClearTeamTimer>(this, [&] { ++stops; });
    const ui::View hub = OpenHub({}, {2});
    EXPECT_EQ(TextIn(hub["TitleLab"]), "Guild Skills");
    // Checks the four toggles together, so that a second one left on would fail as well as the
    // right one being off.
    for (const auto& [tab, on] : {std::pair{"Hall", false}, {"Pass", false}, {"Skill", true}, {"Orchard", false}}) {
        EXPECT_EQ(hub["TogglesGroup"][tab].Find<ui::Toggle>("")->value(), on) << tab;
    }
    EXPECT_TRUE(IsShown(hub["SkillGroup"]));
    EXPECT_FALSE(IsShown(hub["HallGroup"]));

    // Tapping the tab that is already on, and then entering the dungeons, must both leave the
    // count at 0. The one stop comes from the step from Pass to Hall.
    Tap(hub["TogglesGroup/Skill"]);
    EXPECT_EQ(stops, 0);
    Tap(hub["TogglesGroup/Pass"]);
    EXPECT_EQ(stops, 0);
    Tap(hub["TogglesGroup/Hall"]);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(TextIn(hub["TitleLab"]), "Guild Hall");
}

TEST_F(TroopsPanelTest, TheHallCountsTheTopLevelsFundsAgainstItsOwnCostAndFollowsTheGuild) {
    // Level 10 has no next level to take a cost from, so the funds are set against the cost of
    // level 10 itself: 5000 of 100000.
    const ui::View hub = OpenHub({}, {}, {.level = 10, .exp = 5000});
    const ui::View info = hub["HallGroup/TroopsHallPanelComponent/InfoGroup"];
    EXPECT_EQ(TextIn(info["FundsLab"]), "5000/100000");
    EXPECT_EQ(TextIn(info["MemberLab"]), "1/65");
    // The flag carries the first letter of the guild's name, "L" for "Lotus" and "O" once it is
    // "Orchid".
    EXPECT_EQ(TextIn(info["Flag/FlagLab"]), "L");

    // A rename shows at once, on the flag too.
    link.Push(S2CChangeTroopsNameMsg{"Orchid"});
    EXPECT_EQ(TextIn(info["NameLab"]), "Orchid");
    // The player's own record, by which the guard ranking finds its guild's row, knows the new name too.
    EXPECT_EQ(MainPlayer()->troopsName(), "Orchid");
    EXPECT_EQ(TextIn(info["Flag/FlagLab"]), "O");
    // The notice arrives while another tab covers the hall, so coming back has to show it. The
    // flag is read again because refilling the hall must not bring back the old letter.
    Tap(hub["TogglesGroup/Skill"]);
    // The message carries a number and not the text; the hall turns it into the words expected
    // below.
    link.Push(S2CTroopsModifyNoticeMsg{2});
    Tap(hub["TogglesGroup/Hall"]);
    EXPECT_EQ(TextIn(info["Flag/FlagLab"]), "O");
    EXPECT_EQ(TextIn(hub["HallGroup/TroopsHallPanelComponent/NoticeGroup/NoticeLab"]),
              "Guild war tonight at eight.\nEveryone to the station!");

    // Applicants light the officers' applications button.
    const ui::View applications = hub["HallGroup/TroopsHallPanelComponent/Buttons/ApplyBtn/RedDot"];
    // Read before the push as well, so that the dot can be put down to the applicant.
    EXPECT_FALSE(IsShown(applications));
    link.Push(S2CTroopsApplyRecordsMsg{{{20009, "Kai", JobType::MoZu, SexType::Male, 86, 0, 164'200}}});
    EXPECT_TRUE(IsShown(applications));

    // The id is the player's own, so this is the player leaving and not another member, and the
    // hub closes with the membership.
    link.Push(S2CTroopsQuitMsg{kOwnID});
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::TroopsPanel));
}

TEST_F(TroopsPanelTest, RecruitingWaitsThreeSecondsAndOnlyOfficersReachTheApplicants) {
    // `Max` is a rank that may recruit but fails the checks for both the applicants and the
    // notice.
    const ui::View hub = OpenHub({}, {}, {.job = TroopsMemberJobEnum::Max});
    const ui::View buttons = hub["HallGroup/TroopsHallPanelComponent/Buttons"];
    Tap(buttons["RecruitBtn"]);
    EXPECT_EQ(Sent(ClientUseUpdate), 1u);
    // The refused tap must not start the wait again. The third tap comes 2900 + 200 = 3100 ms
    // after the first but just 200 ms after the refused one, and it still has to go through.
    StepFor(2'900);
    Tap(buttons["RecruitBtn"]);
    EXPECT_EQ(Sent(ClientUseUpdate), 0u);
    EXPECT_THAT(ShownNotices(), ElementsAre("You are talking too fast"));
    StepFor(200);
    Tap(buttons["RecruitBtn"]);
    EXPECT_EQ(Sent(ClientUseUpdate), 1u);

    Tap(buttons["ApplyBtn"]);
    Tap(hub["HallGroup/TroopsHallPanelComponent/NoticeGroup/ChangeNoticeBtn"]);
    // The notices pile up over the test, so the first one is still in the list, followed by one
    // refusal for each of the two buttons.
    EXPECT_THAT(ShownNotices(), ElementsAre("You are talking too fast", "Your rank in the guild does not allow that",
                                            "Your rank in the guild does not allow that"));
}

TEST_F(TroopsPanelTest, TheRecordsListTheNewestFirstAndLeaveOutChangesThatMadeNoDeputy) {
    OpenHub(TestRole{});
    const ui::View grid = Open(PanelEnum::TroopsRecordPanel)["Panel/ScrollView/Grid"];
    using enum TroopsEventType;
    // Sent oldest first. Of the three job changes just the one whose third field is 2 gives a
    // line; those with 1 and 0 are left out, and so is the upgrade. That leaves the times 500, 200
    // and 100.
    link.Push(S2CTroopsDynamicRecordsMsg{{{"Ann", "", 0, Join, 100},
                                          {"Ann", "Bo", 2, ChangeJob, 200},
                                          {"Ann", "Cy", 1, ChangeJob, 300},
                                          {"Ann", "Dee", 0, ChangeJob, 400},
                                          {"Ann", "Eve", 0, Kick, 500},
                                          {"Ann", "", 0, Upgrade, 600}}});
    EXPECT_THAT(ShownTexts(grid, "DescLab"),
                ElementsAre("Eve was removed from the guild", "Ann appointed a new deputy", "Ann has joined the guild"));
    // The shading alternates over the rows shown and not over the records sent. Counted among all
    // six records from the newest, the three would stand at 1, 4 and 5 and be shaded true, false,
    // true instead.
    std::vector<bool> shaded;
    for (int row = 0; row < 3; ++row) shaded.push_back(IsShown(grid.Child(row)["Bg"]));
    EXPECT_THAT(shaded, ElementsAre(false, true, false));
    Audit(PanelEnum::TroopsRecordPanel);

    // The answer to a new query replaces the list: one row remains, with none of the earlier
    // three.
    TroopsManager::Inst().SendQueryDynamicRecord(TroopsRecordType::Dynamic);
    link.Push(S2CTroopsDynamicRecordsMsg{{{"Fay", "Gus", 0, Quit, 700}}});
    EXPECT_THAT(ShownTexts(grid, "DescLab"), ElementsAre("Gus has left the guild"));
}

TEST_F(TroopsPanelTest, TheSkillToLearnIsTheLastUnlockedOneBehindItsPredecessor) {
    // `levels` holds the skill levels from skill 0 on, and skills past its end get no numerical.
    // `chosen` also indexes `levels` below, so it has to stay smaller than the list's size.
    struct Case {
        std::vector<u32> levels;
        int chosen;
    };
    // At guild level 2 the skills 4 and 5 are locked.
    const Case kCases[]{{{3, 3, 2, 2}, 2}, {{3, 3, 3, 3}, 0}, {{3, 3, 3, 3, 1}, 0}, {{3, 2, 3, 1}, 3}};
    // In {3, 3, 2, 2} skill 2 is behind skill 1, so 2 is chosen. In {3, 2, 3, 1} both 1 and 3 are
    // behind, and the last one wins. In {3, 3, 3, 3, 1} skill 4 is behind but locked, so the
    // choice falls back to 0.
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.chosen);
        TestRole role;
        for (u16 skill = 0; skill < test.levels.size(); ++skill) role.numericals.push_back({TroopsSkill, skill, test.levels[skill]});
        const ui::View page = OpenHub(role, {TroopsTabType::Skill}, {.level = 2})["SkillGroup/TroopsSkillPanelComponent"];
        // Collects each slot that shows the mark, so that no selection and a double selection both
        // fail.
        std::vector<int> selected;
        ForEachRow(page["SkillGroup"], [&](Row slot, int i) {
            if (IsShown(slot["Select"])) selected.push_back(i);
        });
        EXPECT_THAT(selected, ElementsAre(test.chosen));
        // The limit follows the guild's level: 20 here at level 2, while a guild of level 3 allows
        // 30.
        EXPECT_EQ(TextIn(page["DetailGroup/LevelLab"]), Format("{0}/20", test.levels[test.chosen]));
        CloseHub();
    }

    const ui::View page = OpenHub({}, {TroopsTabType::Skill}, {.level = 2})["SkillGroup/TroopsSkillPanelComponent"];
    // The tap on the lock names what the skill waits for, guild level 3, one more than this guild
    // has.
    Tap(page["SkillGroup/Skill5/Lock"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Opens on server day 0 at guild level 3"));
}

TEST_F(TroopsPanelTest, ASkillAtTheGuildsLimitShowsItsMarkAndCannotBeLearnt) {
    TestRole role{.money = {{MoneyType::Contribution, 10'000}}};
    // Skills 0 to 4 are at the limit and skill 5 is one short, so skill 5 is the one behind its
    // predecessor and the page opens on it.
    for (u16 skill = 0; skill < 6; ++skill) role.numericals.push_back({TroopsSkill, skill, skill < 5 ? 30u : 29u});
    const ui::View page = OpenHub(role, {TroopsTabType::Skill})["SkillGroup/TroopsSkillPanelComponent"];
    const ui::View detail = page["DetailGroup"];
    EXPECT_EQ(TextIn(detail["LevelLab"]), "29/30");
    EXPECT_TRUE(IsShown(detail["MaterialGroup"]));
    // The current attributes stand at 219 while there is a next level to show, and move 50 down to
    // 169 once the mark takes its place.
    EXPECT_EQ(detail["CurAttrGrid"]->localPosition(), Vec3(0, 219, 0));
    Tap(detail["MaterialGroup/UpgradeBtn"]);
    EXPECT_EQ(Sent(TroopsSkill), 1u);

    // Two events follow one another, the new level and then a `ClientUseUpdate` for the same type.
    // The page is read after both, so either may be the one that refills it.
    SetNumerical(TroopsSkill, 5, 30);
    SetNumerical(ClientUseUpdate, ToNumber(TroopsSkill), 0);
    EXPECT_EQ(TextIn(detail["LevelLab"]), "30/30");
    EXPECT_TRUE(IsShown(detail["MaxMark"]));
    EXPECT_FALSE(IsShown(detail["MaterialGroup"]));
    EXPECT_FALSE(IsShown(detail["NextAttrGrid"]));
    EXPECT_EQ(detail["CurAttrGrid"]->localPosition(), Vec3(0, 169, 0));
    EXPECT_THAT(ShownTexts(detail["CurAttrGrid"], ""), ElementsAre("HP+7200"));
    Tap(detail["MaxMark"]);  // the learn button is gone
    EXPECT_EQ(Sent(TroopsSkill), 0u);
}

TEST_F(TroopsPanelTest, AdvancedSkillsWaitForGuildLevelFive) {
    const ui::View low = OpenHub({}, {TroopsTabType::Skill}, {.level = 4})["SkillGroup/TroopsSkillPanelComponent"];
    Tap(low["SwitchBtn"]);
    // The button's sprite names the set it leads to and not the set on the page. A refused switch
    // therefore leaves "BtnHighSkill" over common icons, and a successful one turns both round.
    EXPECT_EQ(SpriteIn(low["SwitchBtn"]), "BtnHighSkill");
    EXPECT_EQ(SpriteIn(low["SkillGroup/Skill1/Icon"]), "IconTroopsCommonSkill1");
    EXPECT_THAT(ShownNotices(), ElementsAre("Advanced skills open at guild level 5"));
    CloseHub();

    const ui::View page = OpenHub({}, {TroopsTabType::Skill}, {.level = 5})["SkillGroup/TroopsSkillPanelComponent"];
    Tap(page["SwitchBtn"]);
    EXPECT_EQ(SpriteIn(page["SwitchBtn"]), "BtnCommonSkill");
    EXPECT_EQ(SpriteIn(page["SkillGroup/Skill1/Icon"]), "IconTroopsHighSkill1");
    // The one notice is the refusal from the level 4 hub; the switch at level 5 must add none.
    EXPECT_EQ(ShownNotices().size(), 1u);
    Audit(PanelEnum::TroopsPanel, "advanced skills");
}

TEST_F(TroopsPanelTest, TheDungeonShownIsTheLastFoughtTheTeamRoomsOrTheLastOpenOne) {
    struct Case {
        u16 fought;
        u16 room;
        const char* shown;
    };
    // The guild's level 3 makes dungeon 3 the last open one. A dungeon fought before outranks it,
    // and the team's room outranks both: with 4 fought and a room for 2, the page shows 2.
    const Case kCases[]{{0, 0, "Tusk Hollow"}, {4, 0, "Shadow Keep"}, {4, 2, "Serpent Marsh"}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.shown);
        // 12 assists of 10 are used up, and the label has to stop at 0 left and not go below it.
        Join({.numericals = {{MiscNumerical, MiscType::TroopsCopymapAssistCount, 12}}});
        PlayerManager::Inst().SetChallengeTeamCopymapIndex(SceneRuleType::TroopsCopymap, test.fought);
        // 0 means that no room is pushed. Nothing in the loop leaves a room again, so the case
        // that has one stays last.
        if (test.room != 0) {
            const StTeamRoomPlayerData self{kOwnID, "Tester", JobType::RenZu, SexType::Male, 80, 1000, true};
            link.Push(S2CTeamRoomInfoMsg{SceneRuleType::TroopsCopymap, test.room, {self}});
        }
        const ui::View page = OpenHub({TroopsTabType::Pass})["PassGroup/TroopsCopymapPanelComponent"];
        EXPECT_EQ(TextIn(page["PassName/Label"]), test.shown);
        EXPECT_EQ(TextIn(page["AssistLab"]), "Assists left: 0/10");
        CloseHub();
    }
}

TEST_F(TroopsPanelTest, ALockedDungeonTellsTheGuildLevelAndAnEnteredOneItsLaterRewards) {
    // The key holds the scene rule above the low byte and the dungeon's index inside it. The shift
    // binds tighter than the `|`, so rule r with dungeon 1 gives r * 256 + 1.
    const u32 entered = ToNumber(SceneRuleType::TroopsCopymap) << 8 | 1;
    const ui::View page = OpenHub({.numericals = {{RuleEntered, entered, 1}}},
                                  {TroopsTabType::Pass})["PassGroup/TroopsCopymapPanelComponent"];
    const ui::View rows = page["PassGroup/Grid"];
    EXPECT_EQ(TextIn(rows.Child(0)["TopGroup/Lab"]), "Rewards");
    EXPECT_EQ(TextIn(rows.Child(0)["BottomGroup/RewardGroup/Item1/Count"]), "60");
    EXPECT_EQ(TextIn(rows.Child(1)["TopGroup/Lab"]), "First run rewards");
    EXPECT_EQ(TextIn(rows.Child(1)["BottomGroup/RewardGroup/Item1/Count"]), "400");
    // Rows count from 0, so row 3 is the fourth dungeon, which asks for level 5 of a guild that
    // has 3.
    EXPECT_TRUE(IsShown(rows.Child(3)["TopGroup/Limit"]));
    EXPECT_EQ(TextIn(rows.Child(3)["TopGroup/Limit"]), "Guild level 5 needed");
    EXPECT_FALSE(IsShown(rows.Child(2)["TopGroup/Limit"])) << "the guild has exactly the level 3 it needs";

    // The list shows two whole cards, the chosen one and the one before it.
    Tap(rows.Child(1));
    EXPECT_EQ(TextIn(page["PassName/Label"]), "Serpent Marsh");
    EXPECT_TRUE(IsShown(rows.Child(1)["BottomGroup/Opt"]));
    // Row 2 was the choice on opening, being the last open dungeon, so the tap has to clear the
    // old mark as well as set the new one.
    EXPECT_FALSE(IsShown(rows.Child(2)["BottomGroup/Opt"]));
}

TEST_F(TroopsPanelTest, TheGuildsNewFundsAndLevelAsTheServerSendsThemFillTheHallAgain) {
    const ui::View info = OpenHub({}, {}, {.level = 3, .exp = 1200})["HallGroup/TroopsHallPanelComponent/InfoGroup"];
    EXPECT_EQ(TextIn(info["FundsLab"]), "1200/16000");
    link.Push(S2CTroopsLevelMsg{.level = 3, .exp = 1220});  // a donation
    EXPECT_EQ(TextIn(info["FundsLab"]), "1220/16000");
    // The funds are sent as a total and not as a gain, so 300 replaces 1220. The cost and the room
    // for members change with the level, to 25000 and 35.
    link.Push(S2CTroopsLevelMsg{.level = 4, .exp = 300});
    EXPECT_EQ(TextIn(info["LevelLab"]), "Lv.4");
    EXPECT_EQ(TextIn(info["FundsLab"]), "300/25000");
    EXPECT_EQ(TextIn(info["MemberLab"]), "1/35");
}

TEST_F(TroopsPanelTest, TheOrchardsLogShowsTheNewestUseFirstAndEachAnswerAnew) {
    const ui::View page = OpenHub({}, {TroopsTabType::Orchard})["OrchardGroup/TroopsOrchardPanelComponent"];
    const ui::View grid = page["RecordView/Grid"];
    EXPECT_FALSE(IsShown(grid)) << "until the log arrives";
    // The server's list runs from the oldest use to the newest, and the grid turns it round.
    link.Push(S2CTroopsFlatPeachRecordsMsg{{{"Yue", 1'560'000'000, PeachType::Watering},
                                            {"Hua", 1'560'003'600, PeachType::PeachPick}}});
    // Just the end of each line is compared; what stands before the name is left open.
    EXPECT_THAT(ShownTexts(grid, "Label"), ElementsAre(testing::EndsWith("Hua used a Golden Peach"),
                                                       testing::EndsWith("Yue used a Dew Flask")));
    // The second answer repeats the first two uses, so adding it to the old rows would give five
    // lines where three are expected.
    link.Push(S2CTroopsFlatPeachRecordsMsg{{{"Yue", 1'560'000'000, PeachType::Watering},
                                            {"Hua", 1'560'003'600, PeachType::PeachPick},
                                            {"Tester", 1'560'007'200, PeachType::Watering}}});
    EXPECT_THAT(ShownTexts(grid, "Label"), ElementsAre(testing::EndsWith("Tester used a Dew Flask"),
                                                       testing::EndsWith("Hua used a Golden Peach"),
                                                       testing::EndsWith("Yue used a Dew Flask")));
}

TEST_F(TroopsPanelTest, TheOrchardsBoxesOpenAtTheirThresholdsAndOnePeachIsUsedADay) {
    const ui::View page = OpenHub({.money = {{MoneyType::Money, 50'000}},
                                   .numericals = {{TroopsRelated, TroopsRelatedType::FlatPeachValue, 350}}},
                                  {TroopsTabType::Orchard})["OrchardGroup/TroopsOrchardPanelComponent"];
    EXPECT_EQ(TextIn(page["Progress/ValueLab"]), "350/600");
    std::vector<bool> dots;
    ForEachRow(page["BoxGroup"], [&](Row box, int) { dots.push_back(IsShown(box["RedDot"])); });
    // 350 points reach the first two boxes and not the third.
    EXPECT_THAT(dots, ElementsAre(true, true, false));

    // A box that is not reached yet shows its rewards instead of claiming them. That window is
    // closed before the next box is tapped.
    Tap(page["BoxGroup/Box3"]);
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::RewardShowPanel));
    UIManager::Inst().ClosePanel(PanelEnum::RewardShowPanel);
    host().Step();
    Tap(page["BoxGroup/Box2"]);
    const auto claims = link.Take<C2SUpdateNumericalMsg>();
    // Nothing has emptied the link since the hub opened, so the single claim also proves that
    // tapping Box3 sent none.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value, 102u);

    // One bit for each box, the first box at bit 0, so 0b10 marks the second box as claimed.
    SetNumerical(TroopsRelated, TroopsRelatedType::FlatPeachBox, 0b10);
    EXPECT_FALSE(IsShown(page["BoxGroup/Box2/RedDot"]));
    EXPECT_TRUE(IsShown(page["BoxGroup/Box2/Finished"]));

    Tap(page["PeachGroup/PeachWater/UseBtn"]);
    EXPECT_EQ(Sent(TroopsRelated), 1u);
    // One use closes both peaches: the day's count is shared between them and not kept for each.
    SetNumerical(TroopsRelated, TroopsRelatedType::BuyFlatPeach, 1);
    for (const char* peach : {"PeachWater", "PeachPick"}) {
        const ui::View button = page[Format("PeachGroup/{0}/UseBtn", peach)];
        EXPECT_TRUE(IsShown(button["Used"])) << peach;
        EXPECT_FALSE(IsShown(button["RedDot"])) << peach;
        EXPECT_FALSE(ui::TouchPoint(*button.node())) << peach << ": used up for the day, and out of use";
    }
}

}  // namespace
}  // namespace ombrix
