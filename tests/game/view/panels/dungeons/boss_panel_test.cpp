/*
 * Opens the boss panel on one tab after another and checks which bosses get a row, in what order,
 * and what the row offers. The fixture gives a level 120 player with tickets and diamonds and then
 * empties the link. Tests change the state by setting numbers, either before the panel opens or
 * through Update while it is open, and by pushing boss data. Purchases and early openings pass
 * through the reminder panel, so a test confirms there and steps time before it looks for the
 * request. Timed parts work with moments relative to Now and with steps that go past them.
 */
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/rows.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using Tab = BossTabType;

constexpr u64 kHealth = 1'000'000;

// Forms the subtype under which a boss's entries are counted: the rule type above the low eight
// bits, the index within them. Indexes must stay below 256, or two rules would share a key.
u32 RuleKey(SceneRuleType type, u16 index) {
    return ToNumber(type) << 8 | index;
}

// Health defaults to full; passing 0 makes a fallen boss and kHealth / 4 one that shows 25%. The
// tables must be loaded first, as the monster id is read from the boss's rule.
StBossData Boss(SceneRuleType type, u16 index, u64 hp = kHealth) {
    return {.monsterID = DataConfigFactory::GetSceneRule(type, index)->showMonster,
            .index = index,
            .hp = hp,
            .maxHp = kHealth};
}

class BossPanelTest : public PanelTest {
protected:
    BossPanelTest() {
        LoadSampleTables();
        // Level 120 lies between the bosses' levels, so lists contain both open and closed ones:
        // world bosses of Lv.60 and Lv.100 can be fought, while Lv.150 cannot. VIP 6 sets the
        // purchase limit that the world boss test uses up.
        GiveMainPlayer({.level = 120,
                        .vipLevel = 6,
                        .money = {{MoneyType::Diamond, 1000}},
                        .numericals = {{PassLevelID, 0, 18}, {BackpackGridCount, 0, 100}},
                        .items = {{21700, 5}, {21701, 5}, {21702, 5}}});
        _link.TakeSent();
    }

    ui::View OpenTab(Tab tab) { return Open(PanelEnum::BossPanel, {tab})["Panel"]; }

    // The value is stored before the event goes out, because whoever handles the event reads it
    // back from the player.
    void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }
    u32 Now() const { return OmbrixTime::timestamp(); }

    /// The shown rows' labels at `path`, and the names of their models.
    static std::vector<std::string> Models(ui::View grid) {
        std::vector<std::string> names;
        ForEachRow(grid, [&](Row row, int) {
            if (!row->active()) return;
            const Row holder = row["ModelShow"];
            // A row must hold exactly one model. With none or several the count takes the place of
            // the name, so a comparison with expected names fails and tells how many there were.
            names.push_back(holder->childCount() == 1 ? holder.Child(0)->name() : "models: " +
                                                                                      std::to_string(holder->childCount()));
        });
        return names;
    }

    // Gets the view of the card with two buttons, on which purchases and early openings ask their
    // question.
    ui::View Confirmation() { return Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent"]; }

    FakeLink _link;
};

constexpr const char* kPersonalGrid = "GeRenBossGroup/GeRenBossComponent/ScrollView/Grid";
constexpr const char* kWorldPage = "QuanMinBossGroup/QuanMinBossPanelComponent";
constexpr const char* kFieldGrid = "YeWaiBossGroup/YeWaiBossPanelComponent/ScrollView/Grid";

TEST_F(BossPanelTest, ARowThatComesToShowAnotherBossTakesThatBossesModel) {
    // The list is sorted by whether fights are left, so a row can come to stand for another boss.
    // Titles and models are compared separately, since a row could take the new title and keep the
    // old model.
    const ui::View grid = OpenTab(Tab::GeRenBoss)[kPersonalGrid];
    host().Step();
    // The boss above the player's level has no row.
    EXPECT_THAT(ShownTexts(grid, "BottomGroup/Title/Lab"),
                ElementsAre("Grotto Tyrant Lv.60", "Marsh Colossus Lv.80", "Ember Shogun Lv.100"));
    EXPECT_THAT(Models(grid), ElementsAre("2001", "2004", "3403"));

    // The first boss's fights used up, it goes after the second.
    Update(RuleEnterCount, RuleKey(SceneRuleType::PersonalBoss, 1), 2);
    host().Step();
    EXPECT_THAT(ShownTexts(grid, "BottomGroup/Title/Lab"),
                ElementsAre("Marsh Colossus Lv.80", "Ember Shogun Lv.100", "Grotto Tyrant Lv.60"));
    EXPECT_THAT(Models(grid), ElementsAre("2004", "3403", "2001"));

    // A lower level leaves none of the rows of the higher one.
    MainPlayer()->SetLevel(70);
    // This gives the first boss its fights back and also announces a change, so the list is built
    // again for level 70. Just the Lv.60 boss fits, and the two other rows must be hidden.
    Update(RuleEnterCount, RuleKey(SceneRuleType::PersonalBoss, 1), 0);
    EXPECT_THAT(ShownTexts(grid, "BottomGroup/Title/Lab"), ElementsAre("Grotto Tyrant Lv.60"));
}

TEST_F(BossPanelTest, EntriesDecideBetweenChallengeSweepAndDefeated) {
    struct Case {
        SceneRuleType type;
        u32 entered, enter;
        bool sweep, challenge, kill;
        std::string left;
    };
    // Fights left are the allowance less enter: for the personal boss 2 - 0 = 2 and 2 - 1 = 1,
    // while 2 - 3 is shown as 0. Sweeping depends on entered, and the cases sit on both sides of
    // its bound: 3 and 4 for the personal boss, 1 and 2 for the other. Exactly one of sweep,
    // challenge and kill holds in each case.
    const Case kCases[]{
        {SceneRuleType::PersonalBoss, 3, 0, false, true, false, "Fights left: 2"},
        {SceneRuleType::PersonalBoss, 4, 1, true, false, false, "Fights left: 1"},
        // More entries than allowed still count as used up, and leave nothing below 0.
        {SceneRuleType::PersonalBoss, 4, 3, false, false, true, "Fights left: 0"},
        {SceneRuleType::ExtremeBoss, 1, 0, false, true, false, "Fights left: 1"},
        {SceneRuleType::ExtremeBoss, 2, 0, true, false, false, "Fights left: 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.type) << " entered " << c.entered << " enter " << c.enter);
        MainPlayer()->SetNumerical(RuleEntered, RuleKey(c.type, 1), c.entered);
        MainPlayer()->SetNumerical(RuleEnterCount, RuleKey(c.type, 1), c.enter);
        const bool isPersonal = c.type == SceneRuleType::PersonalBoss;
        const ui::View panel = OpenTab(isPersonal ? Tab::GeRenBoss : Tab::ZhiZunBoss);
        const ui::View grid =
            panel[isPersonal ? kPersonalGrid : "ZhiZunBossGroup/ZhiZunBossPanelComponent/ScrollView/Grid"];
        // The boss under test is the first of those with fights left, or the last when it has none.
        Row row;
        // The row is found by the start of its title because its position changes with the fights
        // left, which differ from case to case.
        ForEachRow(grid, [&](Row each, int) {
            if (TextIn(each["BottomGroup/Title/Lab"]).starts_with(isPersonal ? "Grotto" : "Jade")) row = each;
        });
        ASSERT_TRUE(row);
        EXPECT_EQ(row["TopGroup/RapidBtn"]->active(), c.sweep);
        EXPECT_EQ(row["TopGroup/ChallengeBtn"]->active(), c.challenge);
        EXPECT_EQ(row["TopGroup/Kill"]->active(), c.kill);
        EXPECT_EQ(row["TopGroup/Prompt"]->active(), !c.kill);
        EXPECT_EQ(TextIn(row["TopGroup/CountLab"]), c.left);
        EXPECT_EQ(row["TopGroup/Capital"]->active(), !isPersonal && !c.kill);
        // Numbers are set without an event in this loop, so the panel is closed to make the next
        // case open it with the new ones.
        UIManager::Inst().ClosePanel(PanelEnum::BossPanel, false);
    }
}

TEST_F(BossPanelTest, EveryPersonalSweepNamesNoBossAndOthersNameTheirs) {
    // Four entries are what the personal boss needs for its sweep button, and two suffice for the
    // treasure row, as both rows must offer it before they can be tapped.
    for (const u16 index : {1, 2}) MainPlayer()->SetNumerical(RuleEntered, RuleKey(SceneRuleType::PersonalBoss, index), 4);
    MainPlayer()->SetNumerical(RuleEntered, RuleKey(SceneRuleType::XianShanXunBao, 2), 2);
    const ui::View panel = OpenTab(Tab::GeRenBoss);
    const ui::View grid = panel[kPersonalGrid];
    Tap(grid.Child(0)["TopGroup/RapidBtn"]);
    Tap(grid.Child(1)["TopGroup/RapidBtn"]);
    Tap(panel["ToggleScrollView/TogglesGroup/XianShanXunBao"]);
    host().Step();
    const ui::View treasure = panel["XianShanXunBaoGroup/XianShanPanelComponent"];
    Tap(treasure["ScrollView/Grid"].Child(1)["TopGroup/RapidBtn"]);
    std::vector<std::pair<SceneRuleType, u16>> sweeps;
    // Both personal taps send index 0 although they came from different rows. The treasure tap
    // comes from the second row and sends its own index, 2.
    for (const auto& request : _link.Take<C2SRapidMsg>()) sweeps.emplace_back(request.ruleType, request.ruleIndex);
    EXPECT_THAT(sweeps, ElementsAre(std::pair(SceneRuleType::PersonalBoss, 0), std::pair(SceneRuleType::PersonalBoss, 0),
                                    std::pair(SceneRuleType::XianShanXunBao, 2)));
}

TEST_F(BossPanelTest, WorldBossesShowUpToTheFirstAboveThePlayersLevelAndAskAgainOnceTheyRevive) {
    const ui::View page = OpenTab(Tab::QuanMinBoss)[kWorldPage];
    ASSERT_EQ(_link.Take<C2SBossDataMsg>().size(), 1);
    StBossData fallen = Boss(SceneRuleType::AllPeopleBoss, 2, 0);
    // Boss 2 has no health, died a minute ago and comes back in 15 x 60 seconds, which its row
    // shows as 15:00.
    fallen.deadTime = Now() - 60;
    fallen.rebirth = Now() + 15 * 60;
    _link.Push(S2CBossDataMsg{SceneRuleType::AllPeopleBoss,
                              {Boss(SceneRuleType::AllPeopleBoss, 1, kHealth / 4), fallen,
                               Boss(SceneRuleType::AllPeopleBoss, 3), Boss(SceneRuleType::AllPeopleBoss, 4)}});
    const ui::View grid = page["ScrollView/Grid"];
    // Four bosses arrive but three are shown: Lv.150 is the first above level 120 and ends the
    // list, with a condition in place of its button.
    EXPECT_THAT(ShownTexts(grid, "BottomGroup/Title/Lab"),
                ElementsAre("Thunder Roc Lv.60", "Frost Titan Lv.100", "Moon King Lv.150"));
    const Row dead = grid.Child(1);
    EXPECT_EQ(TextIn(grid.Child(0)["TopGroup/Hp/Label"]), "25%");
    EXPECT_EQ(TextIn(dead["TopGroup/RebirthGroup/TimeLab"]), "Revives in 15:00");
    EXPECT_EQ(TextIn(dead["TopGroup/ChallengeBtn/Label"]), "Revive");
    EXPECT_FALSE(grid.Child(2)["TopGroup/ChallengeBtn"]->active());
    EXPECT_TRUE(grid.Child(2)["TopGroup/ConditionLab"]->active());

    // Ticks may skip the very second: the list is asked for once the moment has passed, and only once.
    Step(15 * 60 * 1000 + 2500);
    StepFor(3000);
    EXPECT_EQ(_link.Take<C2SBossDataMsg>().size(), 1);
}

TEST_F(BossPanelTest, WorldChallengesAndTheirPurchaseAreRefusedWhenNoneAreLeft) {
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::AllPeopleBossBuyCcount, 6);  // all that VIP 6 allows
    const ui::View page = OpenTab(Tab::QuanMinBoss)[kWorldPage];
    _link.Push(S2CBossDataMsg{SceneRuleType::AllPeopleBoss, {Boss(SceneRuleType::AllPeopleBoss, 1)}});
    EXPECT_EQ(TextIn(page["ChallengeLab/Value"]), "0/10");
    EXPECT_FALSE(page["TimeLab"]->active());
    // No challenge count has been set, so the page reads 0 of 10 and the tap below must end in a
    // notice.
    host().Step();
    Tap(page["ScrollView/Grid"].Child(0)["TopGroup/ChallengeBtn"]);
    host().Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("No world boss challenges left"));

    Tap(page["BuyBtn"]);
    const ui::View question = Confirmation();
    EXPECT_EQ(TextIn(question["Desc1"]), "Purchases left today: 0");
    // The question can be confirmed even with 0 purchases left. The refusal follows the
    // confirmation, after the 100 ms step, and no number update reaches the link.
    Tap(question["ConfirmBtn"]);
    StepFor(100);
    EXPECT_EQ(ShownNotices().back(), "No purchases left today");
    EXPECT_TRUE(_link.Take<C2SUpdateNumericalMsg>().empty());

    // A recovery on its way is counted down, and goes from the page when it has come.
    Update(MiscNumerical, MiscType::AllPeopleBossTime, Now() + 90);
    Update(MiscNumerical, MiscType::AllPeopleBossCount, 1);
    EXPECT_EQ(TextIn(page["TimeLab/Value"]), "01:30");
    EXPECT_FALSE(page["BuyBtn"]->active());
    // A whole hour is sixty minutes, not none.
    Update(MiscNumerical, MiscType::AllPeopleBossTime, Now() + 3600);
    Update(MiscNumerical, MiscType::AllPeopleBossCount, 1);
    EXPECT_EQ(TextIn(page["TimeLab/Value"]), "60:00");
    Update(MiscNumerical, MiscType::AllPeopleBossTime, 0);
    // Slightly more than a second, so that a tick once a second comes round and takes the label
    // away.
    StepFor(1100);
    EXPECT_FALSE(page["TimeLab"]->active());
}

TEST_F(BossPanelTest, TheFieldListStopsAtTheFirstBossTheServerHasNotToldOf) {
    const ui::View grid = OpenTab(Tab::YeWaiBoss)[kFieldGrid];
    EXPECT_EQ(_link.Take<C2SBossDataMsg>().size(), 1);
    StBossData killed = Boss(SceneRuleType::FieldBoss, 1, 0);
    killed.status = 1;
    StBossData present = Boss(SceneRuleType::FieldBoss, 2);
    // 120 seconds is less than the five minutes by which the flight precedes the revival. In
    // unsigned numbers 120 - 300 would wrap to a huge value, so the result has to stop at 0.
    present.rebirth = 120;
    _link.Push(S2CBossDataMsg{SceneRuleType::FieldBoss, {killed, present}});
    // A revival less than five minutes after the start of time flees at that start, not in the far future.
    EXPECT_EQ(TextIn(grid.Child(0)["TopGroup/Taopao/Lab"]), GameHelper::GetDateFormatEx(0, DateStyle::Clock));
    EXPECT_THAT(ShownTexts(grid, "BottomGroup/Title/Lab"), ElementsAre("Dune Wyrm Lv.80", "Bandit Warlord Lv.40"));
    // The killed boss has index 1 but stands second, behind the one that can still be fought. The
    // server told of these two, so the list ends here.
    const Row fallen = grid.Child(1);
    EXPECT_EQ(TextIn(fallen["TopGroup/Taopao/Lab"]), "Not fleeing");
    EXPECT_TRUE(fallen["TopGroup/Kill"]->active());
    EXPECT_FALSE(fallen["TopGroup/Shuaxin"]->active());

    host().Step();
    Tap(grid.Child(0)["TopGroup/EnterBtn"]);
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::YeWaiBossPanel));
}

// The Dune Wyrm asks for level 80: a hero of exactly that level may go in, one below is told the level.
TEST_F(BossPanelTest, AFieldBossOpensFromExactlyItsLevel) {
    // One level below, exactly at and one above the bound of 80, so a strict comparison in place
    // of an inclusive one would fail at 80.
    for (const auto& [level, opens] : {std::pair<u16, bool>{79, false}, {80, true}, {81, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        GiveMainPlayer({.level = level, .numericals = {{PassLevelID, 0, 18}}});
        const ui::View grid = OpenTab(Tab::YeWaiBoss)[kFieldGrid];
        _link.Push(S2CBossDataMsg{SceneRuleType::FieldBoss,
                                  {Boss(SceneRuleType::FieldBoss, 1), Boss(SceneRuleType::FieldBoss, 2)}});
        Row row;
        ForEachRow(grid, [&](Row shown, int) {
            // A hidden row may still carry an old title, so a match counts only when the row is
            // active.
            if (shown->active() && TextIn(shown["BottomGroup/Title/Lab"]) == "Dune Wyrm Lv.80") row = shown;
        });
        ASSERT_TRUE(row);
        EXPECT_EQ(row["TopGroup/EnterBtn"]->active(), opens);
        EXPECT_EQ(row["TopGroup/EnterLab"]->active(), !opens);
        ClosePanel(PanelEnum::BossPanel);
        host().Step();
    }
}

TEST_F(BossPanelTest, AnEarlyOpeningCostsTheWholeMinutesLeft) {
    // Each whole minute left costs 2 diamonds: 210 seconds are 3 whole minutes and cost 6, and 59
    // seconds are none and cost 0. The question is asked even at a price of 0.
    for (const auto& [left, price] : {std::pair(210, "Open the box now for 6 diamonds?"),
                                      std::pair(59, "Open the box now for 0 diamonds?")}) {
        MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBox, 2);
        MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBoxTime, Now() + left);
        const ui::View page = OpenTab(Tab::XianShanXunBao)["XianShanXunBaoGroup/XianShanPanelComponent"];
        EXPECT_EQ(SpriteIn(page["BoxShape"]), "ImgBaoxiang2");
        EXPECT_EQ(TextIn(page["UnLockBtn/Label"]), "Open early");
        Tap(page["UnLockBtn"]);
        const ui::View question = Confirmation();
        EXPECT_EQ(TextIn(question["Desc"]), price);
        Tap(question["ConfirmBtn"]);
        // A confirmed question runs its callback after the reminder panel has gone, so time must
        // pass before the command is on the link.
        StepFor(100);
        const auto sent = _link.Take<C2SUpdateNumericalMsg>();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_THAT(std::tuple(sent[0].type, sent[0].subtype, sent[0].value), testing::FieldsAre(MiscNumerical, 60, 0));
        UIManager::Inst().ClosePanel(PanelEnum::BossPanel, false);
    }
}

TEST_F(BossPanelTest, TheBoxUnlocksOnTime) {
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBox, 1);
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBoxTime, Now() + 3);
    const ui::View page = OpenTab(Tab::XianShanXunBao)["XianShanXunBaoGroup/XianShanPanelComponent"];
    EXPECT_EQ(TextIn(page["UnLockTime"]), "Unlocks in 00:00:03");
    EXPECT_FALSE(page["UnLockBtn/Prompt"]->active());
    // 4000 ms takes the clock past the 3 seconds with the page left open, so the time label, the
    // mark and the button's text have to change without any event from the test.
    StepFor(4000);
    EXPECT_FALSE(page["UnLockTime"]->active());
    EXPECT_TRUE(page["UnLockBtn/Prompt"]->active());
    EXPECT_EQ(TextIn(page["UnLockBtn/Label"]), "Open");
    // Unlocked, it opens without a question.
    Tap(page["UnLockBtn"]);
    EXPECT_EQ(_link.Take<C2SUpdateNumericalMsg>().size(), 1);
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel));

    // Without a box the button only says so.
    Update(MiscNumerical, MiscType::XianShanBox, 0);
    EXPECT_TRUE(page["UnLockBtn/UnGet"]->active());
    EXPECT_FALSE(page["BoxShape"]->active());
    Tap(page["BuyBoxBtn"]);
    EXPECT_EQ(TextIn(Confirmation()["Desc"]), "Buy a treasure box for 200 diamonds?");
}

TEST_F(BossPanelTest, ALockedTabKeepsTheTabShown) {
    MainPlayer()->SetLevel(20);
    const ui::View panel = OpenTab(Tab::XianShanXunBao);  // the opener's tab needs no unlock
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Treasure Mountain");
    Tap(panel["ToggleScrollView/TogglesGroup/YeWaiBoss"]);
    // The tap on the locked tab must change nothing: title and page are read right after it, with
    // no frame in between.
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Treasure Mountain");
    EXPECT_TRUE(panel["XianShanXunBaoGroup"]->active());
    EXPECT_FALSE(panel["YeWaiBossGroup"]->active());
}

}  // namespace
}  // namespace ombrix
