/*
 * The tests open the copy map panel on one of its tabs, change counters of the main player or push
 * server messages, and then check two outcomes: what the widgets show and which requests the fake
 * link has caught. Counters reach the open panel through an event or a pushed message, so a test
 * must store a value before announcing it. Caught requests pile up in the link until they are
 * taken, which is why the tests drain it before the action they measure. Countdowns run on the
 * host's clock and move only when a test steps it. A derived fixture reuses all this with extra
 * table rows for a short third chapter.
 */
#include "engine/event/event_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/rows.h"
#include "game/scene/scene_manager.h"
#include "host/ui/button.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = CopyMapTabType;

// Same unit as the 2000 used to stop a count midway. The checks that nothing was sent prove
// something only while this outlasts the longest countdown of the panel, so raise it if a count is
// made longer.
constexpr i64 kLongerThanAnyCount = 12'000;
// The rule type sits above the low eight bits and the dungeon index is or-ed into them, so the
// cavern's key is kMaterialKeys | 2. An index of 256 or more would spill into the rule type.
constexpr u32 kMaterialKeys = ToNumber(SceneRuleType::MaterialCopymap) << 8;

class CopyMapPanelTest : public PanelTest {
protected:
    // The tables are loaded before the player is made, and derived fixtures hand in their extra
    // rows here for that reason. The final TakeSent drops whatever the setup sent, so a test's
    // first look at the link finds only its own requests.
    explicit CopyMapPanelTest(const std::vector<InlineTable>& changes = {}) {
        LoadSampleTables(changes);
        GiveMainPlayer(
            {.level = 120, .vipLevel = 6, .numericals = {{PassLevelID, 0, 18}, {BackpackGridCount, 0, 100}}});
        _link.TakeSent();
    }

    // Returns the child named "Panel", so the widget paths in the tests start below it.
    ui::View OpenTab(Tab tab) { return Open(PanelEnum::CopyMapPanel, {tab})["Panel"]; }
    static void Close() { UIManager::Inst().ClosePanel(PanelEnum::CopyMapPanel, false); }

    // Stores the number first and announces it second: a handler that reads the player back during
    // the event would otherwise draw the old value. Where a test calls SetNumerical alone, the
    // change stays unannounced until a later event or the opening of the panel.
    void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }
    void SetMisc(MiscType type, u32 value) { Update(MiscNumerical, type, value); }

    /// The rule types of the entries asked for since the last call.
    std::vector<SceneRuleType> Entries() {
        std::vector<SceneRuleType> types;
        // Only scene entry requests count here; a sweep or a rank list request never shows up in
        // the result.
        for (const auto& request : _link.Take<C2SSceneRuleEnterMsg>()) types.push_back(request.ruleType);
        return types;
    }

    FakeLink _link;
};

// Each tab goes through three rounds: the count is left to end, interrupted by another tab, and
// interrupted by closing the panel. The first round is the control, for without a count that
// really fires the two empty results after it would prove nothing.
TEST_F(CopyMapPanelTest, ShowingATabStopsTheCountdownOfEveryOtherTab) {
    const std::pair<Tab, SceneRuleType> kCounting[]{{Tab::CangBaoTu, SceneRuleType::TreasureMap},
                                                    {Tab::LingLongBaoTa, SceneRuleType::LingLongPagodas},
                                                    {Tab::YongChuangTianYa, SceneRuleType::YongChuangTianTing},
                                                    {Tab::XiangYaoChuMo, SceneRuleType::XiangYaoChuMo},
                                                    {Tab::XingXiuHuanJing, SceneRuleType::XingXiuHuanJing}};
    for (const auto& [tab, rule] : kCounting) {
        SCOPED_TRACE(EnumName(tab));
        PlayerManager::Inst().SetSceneAutoChallenge(rule, true);

        // Left alone, the count ends in a challenge of the tab's next level.
        OpenTab(tab);
        StepFor(kLongerThanAnyCount);
        // ElementsAre wants exactly one entry, so a count that started again after its challenge
        // would fail here as well. The call also empties the list for the next round.
        EXPECT_THAT(Entries(), testing::ElementsAre(rule));
        Close();

        const ui::View panel = OpenTab(tab);
        // Stops partway through the count. Had the count already ended within this time, its
        // request would still be waiting in the link and would fail the check below.
        StepFor(2000);
        Tap(panel["ScrollView/TogglesGroup/Materical"]);
        StepFor(kLongerThanAnyCount);
        EXPECT_THAT(Entries(), testing::IsEmpty());
        Close();

        // Nor does a count outlive the panel.
        OpenTab(tab);
        StepFor(2000);
        Close();
        StepFor(kLongerThanAnyCount);
        EXPECT_THAT(Entries(), testing::IsEmpty());
        // Switched off again so that the next tab in the list is the only one this loop has set to
        // count.
        PlayerManager::Inst().SetSceneAutoChallenge(rule, false);
    }
}

// Pages that are not shown still hear of counter changes. Each part below changes a counter
// belonging to a hidden page and checks that the visible page, or the link, is left alone.
TEST_F(CopyMapPanelTest, CountersRedrawOnlyThePageShown) {
    PlayerManager::Inst().SetSceneAutoChallenge(SceneRuleType::TreasureMap, true);
    const ui::View panel = OpenTab(Tab::CangBaoTu);
    const ui::View tabs = panel["ScrollView/TogglesGroup"];

    // A hidden treasure map starts no count of its own.
    Tap(tabs["Materical"]);
    SetMisc(MiscType::TreasureMapPassCount, 1);
    SetMisc(MiscType::TreasureMapCount, 1);
    StepFor(kLongerThanAnyCount);
    EXPECT_THAT(Entries(), testing::IsEmpty());

    // Nor does the hidden star realm take the model of the trial's showcase, which shares its slot...
    Tap(tabs["XingXiuHuanJing"]);
    Tap(tabs["YongChuangTianYa"]);
    const ui::View showcase = panel["YongchuangtiantingPanelGroup/YongChuangTianTingPanelComponent/PassRewardBg"];
    ASSERT_TRUE(showcase->active());
    SetMisc(MiscType::XingXiuHuanJingIndex, 1);
    // Children are counted after a step, so a model added or removed on the next frame is counted
    // too. Exactly one child means the trial's model was neither taken away nor joined by a
    // second.
    host().Step();
    EXPECT_EQ(showcase["ModelShow"]->childCount(), 1);

    // ... nor the trial's level rows those of the pagoda.
    Tap(tabs["LingLongBaoTa"]);
    SetMisc(MiscType::YongChuangTianTingCount, 1);
    host().Step();
    ForEachRow(panel["LinglongBaotaPanelGroup/LingLongBaoTaPanelComponent/PassMsgGroup"],
               [](Row floor, int) { EXPECT_EQ(floor["ModelShow"]->childCount(), 1) << floor->name(); });
}

TEST_F(CopyMapPanelTest, AMaterialButtonBarredByTheVipLevelIsFreedWhenTheLevelAllows) {
    MainPlayer()->SetVipLevel(0);
    // Written before the panel opens, so no event is needed. Two runs on key 1 use up the grotto's
    // free ones, which leaves only a bought sweep, and VIP 0 bars that.
    MainPlayer()->SetNumerical(RuleEnterCount, kMaterialKeys | 1, 2);
    const ui::View grid = OpenTab(Tab::Materical)["MaterialCopyMapPanelGroup/ScrollView/Grid"];
    // The grotto has used its free runs, so it comes last.
    const ui::View button = grid.Child(3)["ChallengeGroup/ChallengeButton"];
    ASSERT_EQ(TextIn(button["Label"]), "Buy a sweep");
    EXPECT_FALSE(button->Get<ui::Button>()->enabled());

    MainPlayer()->SetVipLevel(6);
    // The event makes the panel look at the level again. The button is the same view as before, so
    // the row has to be updated in place and keep its position.
    Dispatch<EventTypes::UpdateVip>();
    EXPECT_TRUE(button->Get<ui::Button>()->enabled());
}

TEST_F(CopyMapPanelTest, AMaterialRowFollowsItsCountersAndTheVipLevelAtEachBoundary) {
    // The cavern's two free runs a day are fights until it has been fought three times, then sweeps. A VIP level buys
    // runs up to (level + 1) / 2 a day, the free ones among them: the third run wants VIP 3, the fourth VIP 5.
    constexpr u16 kCavern = 2;
    constexpr u32 kKey = kMaterialKeys | kCavern;
    enum Sent { Nothing, Fight, FreeSweep, PaidSweep };
    // A bought sweep costs 30 bound diamonds.
    constexpr u64 kPrice = 30;
    // Each row is one state and what it must lead to. With two runs used the button is barred at
    // VIP 2 and free at VIP 3; with three used the step lies between VIP 4 and 5. Holding 29
    // diamonds leaves the button enabled but sends nothing, so the price is checked on the tap,
    // and exactly 30 is enough.
    const struct {
        u32 runs, fought, vip;
        u64 held;
        const char *label, *note;
        bool isFree, isEnabled;
        Sent sent;
    } cases[] = {
        {1, 2, 0, 0, "Challenge", "Free runs: 2 a day", true, true, Fight},
        {1, 3, 0, 0, "Sweep", "Free sweeps: 2 a day", true, true, FreeSweep},
        {2, 3, 2, kPrice, "Buy a sweep", "VIP 3 buys more sweeps", false, false, Nothing},
        {2, 3, 3, kPrice, "Buy a sweep", "VIP 3 buys more sweeps", false, true, PaidSweep},
        {2, 3, 3, kPrice - 1, "Buy a sweep", "VIP 3 buys more sweeps", false, true, Nothing},
        {2, 3, 4, kPrice + 1, "Buy a sweep", "VIP 3 buys more sweeps", false, true, PaidSweep},
        {3, 3, 4, kPrice, "Buy a sweep", "VIP 5 buys more sweeps", false, false, Nothing},
        {3, 3, 5, kPrice, "Buy a sweep", "VIP 5 buys more sweeps", false, true, PaidSweep},
    };
    const ui::View grid = OpenTab(Tab::Materical)["MaterialCopyMapPanelGroup/ScrollView/Grid"];
    for (const auto& [runs, fought, vip, held, label, note, isFree, isEnabled, sent] : cases) {
        SCOPED_TRACE(testing::Message() << runs << " runs, " << fought << " fought, VIP " << vip << ", " << held
                                        << " bound diamonds");
        // As the server tells them, with the window open.
        _link.Push(S2CUpdateMoneyMsg{{}, MoneyType::BindDiamond, held});
        // Every case pushes all four values, so nothing carries over from the case before. Between
        // the pushes the row may pass through mixed states, such as new diamonds with an old run
        // count; only the state after the last push is checked.
        _link.Push(S2CUpdateNumericalMsg{{}, RuleEntered, kKey, fought});
        _link.Push(S2CUpdateNumericalMsg{{}, VIPLevel, 0, vip});
        _link.Push(S2CUpdateNumericalMsg{{}, RuleEnterCount, kKey, runs});
        Row row;
        // The row is found by its name picture because its position changes: a dungeon whose free
        // runs are used moves to the end of the grid.
        ForEachRow(grid, [&row](Row each, int) {
            if (SpriteIn(each["CopeNameImg"]) == "ImgMaterialName2") row = each;
        });
        // An empty row means no picture matched. The assertion ends the test before the row is
        // indexed.
        ASSERT_TRUE(row);
        const ui::View button = row["ChallengeGroup/ChallengeButton"];
        EXPECT_EQ(TextIn(button["Label"]), label);
        EXPECT_EQ(TextIn(row["ChallengeGroup/SweapLab"]), note);
        EXPECT_EQ(button["Prompt"]->active(), isFree);
        EXPECT_EQ(row["ChallengeGroup/MatricalGroup"]->active(), !isFree);
        EXPECT_EQ(button->Get<ui::Button>()->enabled(), isEnabled);
        if (!isFree) {
            EXPECT_EQ(TextIn(row["ChallengeGroup/MatricalGroup/MatericalCount"]), "30");
        }

        // Drops what the redraws may have sent, so the requests counted next come from the tap
        // alone.
        _link.TakeSent();
        if (isEnabled) Tap(button);
        const auto fights = _link.Take<C2SSceneRuleEnterMsg>();
        const auto sweeps = _link.Take<C2SRapidMsg>();
        EXPECT_EQ(fights.size(), sent == Fight ? 1u : 0u);
        ASSERT_EQ(sweeps.size(), sent == FreeSweep || sent == PaidSweep ? 1u : 0u);
        if (sent == Fight) {
            EXPECT_EQ(fights[0].index, kCavern);
        }
        // A free sweep names no dungeon; a bought one names its own.
        if (!sweeps.empty()) {
            EXPECT_EQ(sweeps[0].ruleIndex, sent == PaidSweep ? kCavern : 0);
        }
    }
}

// With 9 floors passed the three rows end at floor 12, the top. With 12 passed the next block has
// no floors, and the rest of the page, such as the ranking, must be drawn all the same.
TEST_F(CopyMapPanelTest, APagodaBlockPastTheTopHidesItsFloorsAndStillShowsTheRest) {
    SetMisc(MiscType::LingLongPagodasPassCount, 9);
    const ui::View panel = OpenTab(Tab::LingLongBaoTa);
    const ui::View page = panel["LinglongBaotaPanelGroup/LingLongBaoTaPanelComponent"];
    EXPECT_EQ(TextIn(page["PassMsgGroup"].Child(2)["TopGroup/PassCount"]), "Floor 12");
    // Drops the requests of the first showing, so the single rank list request expected later
    // belongs to the return to this tab.
    _link.TakeSent();

    SetMisc(MiscType::LingLongPagodasPassCount, 12);
    // Leaving the tab and coming back draws the page anew with the higher count.
    Tap(panel["ScrollView/TogglesGroup/Materical"]);
    Tap(panel["ScrollView/TogglesGroup/LingLongBaoTa"]);
    ForEachRow(page["PassMsgGroup"], [](Row floor, int) {
        EXPECT_FALSE(floor->active()) << floor->name();
        EXPECT_EQ(floor["ModelShow"]->childCount(), 0) << floor->name();
    });
    EXPECT_EQ(TextIn(page["TimeLab"]), "Auto");
    EXPECT_EQ(_link.Take<C2SRankListMsg>().size(), 1u);
    // An empty answer leaves the places vacant, and is not asked for again.
    Dispatch<EventTypes::UpdateRankList>(RankListArea::Server, RankListType::Tower);
    EXPECT_TRUE(_link.Take<C2SRankListMsg>().empty());
    EXPECT_EQ(TextIn(page["RankGroup"].Child(0)), "1. Vacant");
    Tap(page["ChallengeBtn"]);
    EXPECT_THAT(Entries(), testing::IsEmpty());
}

// The label names the boss now faced, one more than those defeated, and stops at five: 0 gives
// 1/5, 4 gives 5/5, and 5 stays at 5/5 rather than 6/5.
TEST_F(CopyMapPanelTest, TheStarRealmCountsItsBossesAndChallengesWithinBounds) {
    const ui::View panel = OpenTab(Tab::XingXiuHuanJing);
    const ui::View top = panel["XingxiuHuanjingPanelGroup/XingXiuHuanJingPanelComponent/TopGroup"];
    const std::pair<u32, std::string_view> kPasses[]{{0, "1/5"}, {4, "5/5"}, {5, "5/5"}};
    for (const auto& [defeated, shown] : kPasses) {
        SetMisc(MiscType::XingXiuHuanJingIndex, defeated);
        EXPECT_EQ(TextIn(top["PassLab"]), shown);
    }

    // The loop ended with all five defeated. Going back to 1 leaves a boss to challenge, so below
    // only the counts decide whether a request goes out.
    SetMisc(MiscType::XingXiuHuanJingIndex, 1);
    // Three free challenges a day; more used than free and bought leaves none, and asks for nothing.
    const struct {
        // What is left is 3 + bought - used, held at zero: 4 used gives -1, 0 and 1 for 0, 1 and 2
        // bought. The counters are unsigned, so a plain subtraction would turn the first case into
        // a huge number.
        u32 used, bought;
        std::string_view left;
        bool challenges;
    } kCounts[]{{4, 0, "Left today: 0/3", false}, {4, 1, "Left today: 0/3", false}, {4, 2, "Left today: 1/3", true}};
    for (const auto& count : kCounts) {
        SCOPED_TRACE(count.bought);
        // The bought count is stored silently; the event sent by SetMisc on the next line makes
        // the page read both. In the other order the label would be drawn from the old bought
        // count.
        MainPlayer()->SetNumerical(RuleBuyCount, (ToNumber(SceneRuleType::XingXiuHuanJing) << 8) | 1, count.bought);
        SetMisc(MiscType::XingXiuHuanJingCount, count.used);
        EXPECT_EQ(TextIn(top["ChallengeCount"]), count.left);
        Tap(top["ChallengeBtn"]);
        EXPECT_EQ(Entries().size(), count.challenges ? 1u : 0u);
    }
}

TEST_F(CopyMapPanelTest, TheStarRealmShowsTheBossHealthLeftInWholePercents) {
    const ui::View panel = OpenTab(Tab::XingXiuHuanJing);
    const ui::View top = panel["XingxiuHuanjingPanelGroup/XingXiuHuanJingPanelComponent/TopGroup"];
    // Boss records last the whole run, so a lodge that no test reports stands for one not heard of yet.
    SetMisc(MiscType::XingXiuHuanJingIndex, 4);
    ASSERT_EQ(TextIn(top["BossHpLab"]), "100%");
    // Back to the first lodge, the one the records below report on. The fifth was used above only
    // to see a lodge without a record shown at full health.
    SetMisc(MiscType::XingXiuHuanJingIndex, 0);

    // The percentage is rounded down: 1 of 3 gives 33%. 53 and 59 catch a calculation in single
    // precision, where 53 / 100 falls just short of 0.53; multiplied by 100 and cut to a whole
    // number, it would show 52%.
    const struct {
        u64 hp, maxHp;
        std::string_view shown;
    } kHealths[]{{1, 3, "33%"}, {53, 100, "53%"}, {59, 100, "59%"}, {3, 3, "100%"}, {0, 7, "0%"}};
    for (const auto& health : kHealths) {
        SCOPED_TRACE(health.shown);
        StBossData boss;
        boss.index = 1;  // the first lodge, as none is defeated
        boss.hp = health.hp;
        boss.maxHp = health.maxHp;
        // The record is stored before the event, which carries only the rule type and the lodge,
        // not the health.
        SceneManager::Inst().UpdateBossData(SceneRuleType::XingXiuHuanJing, boss);
        Dispatch<EventTypes::UpdateBoss>(SceneRuleType::XingXiuHuanJing, u16{1});
        EXPECT_EQ(TextIn(top["BossHpLab"]), health.shown);
        // The slider keeps the exact fraction, so for 1 of 3 it stands at 0.333... while the label
        // says 33%.
        EXPECT_NEAR(top.Find<ui::Slider>("BossHp")->value(), static_cast<float>(health.hp) / health.maxHp, 1e-6);
    }
}

TEST_F(CopyMapPanelTest, TheTreasureMapSaysWhyItRefuses) {
    SetMisc(MiscType::TreasureMapPassCount, 2);
    const ui::View page = OpenTab(Tab::CangBaoTu)["TreasureMapPanelGroup/TreasureMapPanelComponent"];
    // The cases go in pairs around a condition: sweeping is refused at VIP 0 and allowed at 6, and
    // claiming fails on the level at VIP 5 but at 6 gets as far as finding no chest.
    const struct {
        u32 vipLevel;
        std::string_view button;
        std::string_view notice;
    } kRefusals[]{{0, "AutoTreasureBtn", "Sweeping opens at VIP 3"},
                  {6, "AutoTreasureBtn", ""},  // levels 1 and 2 are still to be swept today
                  {5, "ObtainBtn", "Your VIP level is too low"},
                  {6, "ObtainBtn", "No star chests to claim"}};
    for (const auto& refusal : kRefusals) {
        SCOPED_TRACE(refusal.button);
        // No UpdateVip follows, so the buttons have to read the level when they are tapped.
        MainPlayer()->SetVipLevel(refusal.vipLevel);
        // Notices pile up over the cases. Without the count from before the tap, a text left by an
        // earlier case could pass for a new one.
        const size_t before = ShownNotices().size();
        Tap(page[refusal.button]);
        const std::vector<std::string> notices = ShownNotices();
        if (refusal.notice.empty()) {
            EXPECT_EQ(notices.size(), before);
            EXPECT_EQ(_link.Take<C2SRapidMsg>().size(), 1u);
        } else {
            ASSERT_GT(notices.size(), before);
            EXPECT_EQ(notices.back(), refusal.notice);
        }
    }

    // At most one level beyond the best.
    Tap(page["PassGroup"].Child(3));
    Tap(page["TreasureBtn"]);
    EXPECT_EQ(ShownNotices().back(), "Clear the level before this one first");
    Tap(page["PassGroup"].Child(2));
    Tap(page["TreasureBtn"]);
    // Entries has not been called earlier in this test, so the single element also shows that the
    // refused tap on level 4 sent nothing.
    EXPECT_THAT(Entries(), testing::ElementsAre(SceneRuleType::TreasureMap));
}

// The extra rows go through the base constructor because the tables are loaded there. Levels 13
// and 14 follow the twelve of the sample, and the chapter's only chest asks for 2 stars.
class TreasureMapTest : public CopyMapPanelTest {
protected:
    // A third chapter of two levels and one star chest.
    TreasureMapTest()
        : CopyMapPanelTest({{"scene_rule", R"(
              type         index  chapter  section  name          copymap  needNumerical  showMonster
              TreasureMap  13,14  3        0        Last Pages    1        #Level|1       1011
          )"},
                            {"task", R"(
              id     type         subtype         tabIdx  name        targets                 rewards
              31606  Achievement  TreasureMapBox  3       Two stars   TreasureMapStar|@3|=2   $Money|100
          )"}}) {}
};

TEST_F(TreasureMapTest, AShorterChapterHidesTheBoxesOfTheLongerOne) {
    // Six levels passed makes level 7 the next one, which lies in chapter 2. Twelve passed,
    // further down, makes it level 13 in chapter 3.
    SetMisc(MiscType::TreasureMapPassCount, 6);
    SetMisc(MiscType::TreasureMapCount, 6);
    const ui::View page = OpenTab(Tab::CangBaoTu)["TreasureMapPanelGroup/TreasureMapPanelComponent"];
    ASSERT_EQ(TextIn(page["TreasureCount"]), "Chapter 2");
    // Collects the active flag of each box in row order, hidden boxes included, so the result
    // shows which boxes are hidden and not just how many remain.
    const auto shown = [](ui::View group) {
        std::vector<bool> active;
        ForEachRow(group, [&](Row box, int) { active.push_back(box->active()); });
        return active;
    };
    EXPECT_THAT(shown(page["PassGroup"]), testing::Each(true));

    // The chapter changes while the page stays open, so boxes drawn for chapter 2 are still there
    // and must be switched off. A newly opened page would not test that.
    SetMisc(MiscType::TreasureMapPassCount, 12);
    SetMisc(MiscType::TreasureMapCount, 12);
    ASSERT_EQ(TextIn(page["TreasureCount"]), "Chapter 3");
    // Two levels fill two of the six boxes, and one star chest fills one of the three reward
    // boxes.
    EXPECT_THAT(shown(page["PassGroup"]), testing::ElementsAre(true, true, false, false, false, false));
    EXPECT_THAT(shown(page["RewardGroup"]), testing::ElementsAre(true, false, false));
    EXPECT_EQ(TextIn(page["PassCount"]), "Level 13");
}

}  // namespace
}  // namespace ombrix
