/*
 * Runs battles and opens result panels to check what the player sees during and after a fight.
 * Tests on a running battle enter a scene rule, feed rounds or dispatch events, and read the
 * tracking panel; tests on results record drops first and then open the result panel with its
 * outcome, rule and round count, since the panel lists the drops it finds. Drops and the own
 * ladder rank live in shared managers, so a test sets those it depends on before opening the
 * panel.
 */
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/drop_manager.h"
#include "game/player/record_data.h"
#include "game/social/rank_list_manager.h"
#include "game/types/event_types.h"
#include "host/ui/widgets.h"
#include "support/game/battle_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rule = SceneRuleType;

// Adds a few table rows to the battle fixture, and the expected numbers below come from them: star
// bounds of 5 and 8 rounds, king stages of stars 0 to 3 and 4 to 6, and totem levels worth 40 HP
// and 100 attack.
class BattlePanelsTest : public BattleTest {
protected:
    BattlePanelsTest()
        : BattleTest({{"dynamic", R"(
              type                 subtype  minValue  maxValue  dataValue
              PassRuleStarCount    9        8         5         0
              WangZheZhengBaDatas  1        0         3         3
              WangZheZhengBaDatas  2        4         6         2
          )"},
                      {"ui_config", R"(
              type  subtype  res     configs
              130   1        Medal3  3
          )"},
                      {"numerical", R"(
              type                subtype  level  attributes  tempAttributes
              TotemZhenLingLevel  1,2      1      HP|40       DC|100
          )"}}) {}

    // Picks the named page of the result panel and steps into its first child, so the paths in the
    // tests are relative to the page. The arguments are, in order, whether the fight was won, the
    // rule, kRule and, where it matters, the rounds fought.
    ui::View OpenResult(std::string_view page, Args args) {
        return Open(PanelEnum::BattleResultPanel, std::move(args))["Panel"][page].Child(0);
    }

    // A lit star is drawn in plain white, so a star with any other tint counts as unlit.
    static int CountLit(const ui::View& stars) {
        return std::ranges::count_if(stars->children(),
                                     [](const Ref<Node>& star) { return star->Get<ui::Sprite>()->tint() == kWhite; });
    }

    // Must run before the result panel is opened. The trigger tells a prize apart from ordinary
    // loot, as the arena loss below needs.
    static void Drop(MoneyType money, u64 count, TriggerType trigger = TriggerType::None) {
        DropManager::Inst().AddDropBroadcasts(0, ToNumber(money), CapitalType::Money, count, {}, trigger);
    }
};

TEST_F(BattlePanelsTest, SkippingWaitsForItsRoundUnlessTheRuleHonoursAMonthCard) {
    struct Case {
        Rule rule;
        u32 monthCard;
        // Whether the skip button shows right after the first round begins, and in the next field,
        // whether it shows once round 3 is reached.
        bool early;
        bool late;
    };
    // A month card brings the button forward on a treasure map but changes nothing for CrossBoss;
    // PassBossLevel shows none at either moment even with a card, and a replayed record shows it
    // from the start without one.
    for (const Case& test : {Case{Rule::TreasureMap, 0, false, true}, Case{Rule::TreasureMap, 1, true, true},
                             Case{Rule::CrossBoss, 1, false, true}, Case{Rule::PassBossLevel, 1, false, false},
                             Case{Rule::BattleRecord, 0, true, true}}) {
        SCOPED_TRACE(EnumName(test.rule));
        GiveMainPlayer({.numericals = {{NumericalType::MonthCard, 0, test.monthCard}}});
        Enter(test.rule);
        // Five rounds keep the battle going past the third, where the second look is taken.
        battle().UpdateBattleRoundData(std::vector<StBattleRoundsData>(5), BattleResultType::None);
        battle().ExecNextRound();
        EXPECT_EQ(_tracking["PanelInfo/BtnSkip"]->active(), test.early);
        // The round label is the clock here, so the check does not depend on how long a round
        // takes to play.
        ASSERT_TRUE(RunUntil([this] { return TextIn(_tracking["LabRounds"]).starts_with("3/"); }));
        EXPECT_EQ(_tracking["PanelInfo/BtnSkip"]->active(), test.late);
        // Ends the fight and closes its panels, so that the next case starts with a new tracking
        // panel.
        battle().EndBattle(BattleResultType::None, false);
        UIManager::Inst().CloseAllPanel();
    }
}

TEST_F(BattlePanelsTest, SkippingAsksTheServerOnlyForAResultThatIsNotKnown) {
    MainPlayer()->SetNumerical(NumericalType::MonthCard, 0, 1);
    Enter(Rule::PersonalBoss);
    // No rounds have arrived yet, so the tap can only ask the server, and the battle has to go on
    // meanwhile.
    Tap(_tracking["PanelInfo/BtnSkip"]);
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientUseUpdate/3=0"));
    EXPECT_TRUE(battle().IsInBattle());

    // Now the outcome is known on the client, and the same tap leads straight to the losing page.
    battle().UpdateBattleRoundData({{}}, BattleResultType::Failure);
    Tap(_tracking["PanelInfo/BtnSkip"]);
    host().Step();
    EXPECT_TRUE(
        UIManager::Inst().GetPanelObject(PanelEnum::BattleResultPanel)->Find("Panel/CommonLoseGroup")->active());
}

TEST_F(BattlePanelsTest, WithoutThePrivilegeTheSpeedButtonHasTwoSteps) {
    Enter(Rule::PersonalBoss);
    const ui::View button = _tracking["PanelInfo/BtnSpeed"];
    // The second tap wraps back to the first speed instead of reaching a third.
    Tap(button);
    EXPECT_EQ(SpriteIn(button), "FightSpeed2");
    Tap(button);
    EXPECT_EQ(SpriteIn(button), "FightSpeed1");
}

TEST_F(BattlePanelsTest, NumbersFloatUpAndLeaveNothingBehind) {
    Enter(Rule::PersonalBoss);
    const ui::View numbers = _tracking["HpTweenGroup"];
    // Unit 77 has no place in this battle, so its damage adds no number: three events leave two
    // children.
    Dispatch<EventTypes::DamageEvent>(DamageData{.targetUnitID = 77, .damage = 5});
    Dispatch<EventTypes::DamageEvent>(DamageData{.targetUnitID = 2, .damage = 1284, .type = AttachEffectType::Crit});
    Dispatch<EventTypes::DamageEvent>(DamageData{.targetUnitID = 1, .damage = 5, .type = AttachEffectType::Evasion});
    ASSERT_EQ(numbers->childCount(), 2);
    EXPECT_EQ(TextIn(numbers.Child(0)["Crit/Label"]), "1284");
    // A dodged hit shows its word in place of an amount, even though the event carries 5 damage.
    EXPECT_EQ(TextIn(numbers.Child(1)["AddHit/Label"]), "");
    EXPECT_EQ(TextIn(numbers.Child(1)["AddHit/LabType"]), "Dodged");
    // Each number has to remove itself when its flight ends, or the group would grow through a
    // long fight.
    host().StepFor(1200);
    EXPECT_EQ(numbers->childCount(), 0);
}

TEST_F(BattlePanelsTest, EachFurtherTotemAddsATenth) {
    GiveMainPlayer({.numericals = {{NumericalType::TotemZhenWeiCount, 100, 1},
                                   {NumericalType::TotemZhenWeiCount, 104, 2},
                                   {NumericalType::TotemZhenLingLevel, 1, 1},
                                   {NumericalType::TotemZhenLingLevel, 2, 1}}});
    Enter(Rule::PersonalBoss);
    Tap(_tracking["PanelInfo/TuTengInfo"]);
    const ui::View tips = _tracking["TotemInfoTipsGroup/TotemTipsComponent"];
    EXPECT_EQ(TextIn(tips["TotemAttrGrid"].Child(1)["IconBg/Lab"]), "5");
    // The second entry has a count of 2: the base 100 plus a tenth for the one totem beyond the
    // first gives 110. The HP below is the sum of the two levels held, 40 + 40 = 80.
    EXPECT_EQ(TextIn(tips["TotemAttrGrid"].Child(1)["AttrLabel"]), "Attack +110");
    EXPECT_EQ(TextIn(tips["AllAttrTable"].Child(0)), "HP+ 80");
}

TEST_F(BattlePanelsTest, CatchingTellsTheServerOnceTheHeroIsBack) {
    Enter(Rule::CaptureThePet);
    Tap(_tracking["BtnCatch"]);
    // Nothing may go out at the tap itself; the request follows within the two seconds stepped
    // below.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    host().StepFor(2000);
    EXPECT_THAT(TakeRequests(), ElementsAre("MiscNumerical/63=0"));
}

TEST_F(BattlePanelsTest, RevivalAndGatheringCountDownAndGo) {
    // The revival time is kept in the battle state and the event merely announces it, while the
    // gathering event carries its own end time.
    battle().SetRebirthTime(OmbrixTime::timestamp() + 3);
    Dispatch<EventTypes::UpdateRebirthTime>();
    Dispatch<EventTypes::Gather>(OmbrixTime::timestamp() + 3);
    EXPECT_EQ(TextIn(_tracking["RebirthGroup/RebirthTime"]), "3");
    EXPECT_NEAR(_tracking.Find<ui::Slider>("GatherGroup/Slider")->value(), 0.4f, 0.02f);
    // A little over the three seconds, so both countdowns have run out and hidden their groups.
    host().StepFor(4200);
    EXPECT_FALSE(_tracking["RebirthGroup"]->active());
    EXPECT_FALSE(_tracking["GatherGroup"]->active());
}

TEST_F(BattlePanelsTest, ATreasureMapEarnsStarsByItsRounds) {
    // Rounds on both sides of the table's bounds: 5 still earns three stars, 6 and 8 earn two, and
    // 9 is past the upper bound and earns one.
    for (const auto& [rounds, stars] : {std::pair{5, 3}, {6, 2}, {8, 2}, {9, 1}}) {
        const ui::View page = OpenResult("CommonWinGroup", {true, Rule::TreasureMap, kRule, rounds});
        EXPECT_EQ(CountLit(page["StarGroup"]), stars) << rounds << " rounds";
        ClosePanel(PanelEnum::BattleResultPanel);
    }
}

TEST_F(BattlePanelsTest, TheResultListsTheDropsAndClosesAfterFourSeconds) {
    Drop(MoneyType::Money, 500);
    const ui::View page = OpenResult("CommonWinGroup", {true, Rule::PassBossLevel, kRule});
    EXPECT_EQ(page["RewardsGroup/RewardsGrid"]->childCount(), 1);
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Collect (4)");
    // After 3.8 of the 4 seconds, the 0.2 left is rounded up to 1. The next half second passes the
    // end, which closes the panel and empties the list of drops.
    host().StepFor(3800);
    EXPECT_EQ(TextIn(page["ConfirmBtn/Label"]), "Collect (1)");
    host().StepFor(500);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BattleResultPanel));
    EXPECT_THAT(DropManager::Inst().GetDropBroadcasts(), IsEmpty());
}

TEST_F(BattlePanelsTest, AnArenaWinShowsItsPrizeAndThePlacesGained) {
    Drop(MoneyType::BindDiamond, 25);
    Drop(MoneyType::Money, 500);
    const ui::View page = OpenResult("ArenaWinGroup", {true, Rule::Arena, kRule});
    EXPECT_EQ(TextIn(page["GetReward/Sprite/Label"]), "25");
    // The bound diamonds are shown as the prize and are left out of the grid, so two drops make
    // one cell.
    EXPECT_EQ(page["RewardsGrid"]->childCount(), 1);

    const auto record = std::make_shared<ArenaRecordData>(RecordType::Arena, 0);
    record->oldRankIdx = 9;
    record->rankIdx = 3;
    // The record arrives while the page is already open. Index 3 is shown as rank 4, and 9 - 3 = 6
    // places are gained.
    Dispatch<EventTypes::AddRecord>(RecordType::Arena, 0, record);
    EXPECT_EQ(TextIn(page["CurrentRank/Sprite/Label"]), "4");
    EXPECT_EQ(TextIn(page["AddRankGroup/RankCount"]), "6");
    EXPECT_FALSE(page["UnAddGroup"]->active());
}

// A win that leaves the hero where they stood gains no places, from the fight's record as from the ladder's
// answer that comes after it; one place up is a gain of one.
TEST_F(BattlePanelsTest, AnArenaWinCountsOnlyPlacesActuallyGained) {
    struct Case {
        u32 before, after;
        bool gained;
    };
    for (const Case c : {Case{9, 8, true}, Case{9, 9, false}, Case{9, 10, false}}) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        // Indexes from 0 in the record and in the ladder's answer; ranks from 1 on the screen.
        RankListManager::Inst().UpdateSelfRank(RankListArea::Server, RankListType::Arena, c.before + 1);
        const ui::View page = OpenResult("ArenaWinGroup", {true, Rule::Arena, kRule});
        // The last two values are the old and the new index.
        _link.Push(S2CAddRecordMsg{RecordType::Arena, 0, {.values = {0, 1, c.before, c.after}}});
        EXPECT_EQ(page["AddRankGroup"]->active(), c.gained);
        // A win that ends lower, 9 to 10, shows neither group: it is no gain, and the place was
        // not kept either.
        EXPECT_EQ(page["UnAddGroup"]->active(), c.before == c.after);
        if (c.gained) {
            EXPECT_EQ(TextIn(page["AddRankGroup/RankCount"]), "1");
        }

        // Hidden by hand so that the check after the ladder's answer proves that the answer shows
        // the group again by itself, and is not just seeing what the record left behind.
        page.Hide("AddRankGroup");
        _link.Push(S2CRankListIndexMsg{RankListArea::Server, RankListType::Arena, static_cast<i32>(c.after)});
        EXPECT_EQ(TextIn(page["CurrentRank/Sprite/Label"]), std::to_string(c.after + 1));
        EXPECT_EQ(page["AddRankGroup"]->active(), c.gained);
        if (c.gained) {
            EXPECT_EQ(TextIn(page["AddRankGroup/RankCount"]), "1");
        }
        ClosePanel(PanelEnum::BattleResultPanel);
        // Lets the closed panel go before the next case opens it again.
        host().StepFor(100);
    }
}

TEST_F(BattlePanelsTest, AnArenaLossKnowsItsPrizeByTheTrigger) {
    MainPlayer()->SetArenaHistoryRank(12);
    RankListManager::Inst().UpdateSelfRank(RankListArea::Server, RankListType::Arena, 31);
    Drop(MoneyType::BindDiamond, 25);
    // Here the money is the prize because of its trigger, and the bound diamonds go to the grid,
    // the reverse of what their types would give after a win.
    Drop(MoneyType::Money, 7, TriggerType::ArenaRankList);
    const ui::View page = OpenResult("ArenaLoseGroup", {false, Rule::Arena, kRule});
    EXPECT_EQ(TextIn(page["GetReward/Sprite/Label"]), "7");
    EXPECT_EQ(page["RewardsGrid"]->childCount(), 1);
    EXPECT_EQ(TextIn(page["HistoryHighRank/Sprite/Label"]), "12");
    // Without a fight record the page takes the rank held by the rank list, which already counts
    // from 1.
    EXPECT_EQ(TextIn(page["CurrentRank/Sprite/Label"]), "31");
    Audit(PanelEnum::BattleResultPanel, "arena-lost");
}

TEST_F(BattlePanelsTest, AKingContestWinShowsTheStarsWithinItsStage) {
    // Star 5 lies in the stage of stars 4 to 6 and is the second of them, so two stars are lit and
    // not five.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::WangZheZhengBaStar, 5);
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::WangZheZhengBaKeepWin, 6);
    Drop(MoneyType::Money, 500);
    const ui::View page = OpenResult("WangZheResultGroup", {true, Rule::WangZheZhengBa, kRule});
    EXPECT_EQ(SpriteIn(page["LevelCount"]), "KingLevelCount12");
    EXPECT_EQ(CountLit(page["StarGrid"]), 2);
    EXPECT_TRUE(page["StarReward"].Child(1)->active());
    EXPECT_EQ(TextIn(page["Rewards/Count"]), "500");
    Audit(PanelEnum::BattleResultPanel, "king");
}

TEST_F(BattlePanelsTest, OnlyAFollowerThatIsOwnedTakesASlot) {
    MainPlayer()->SetNumerical(NumericalType::BattleInSetting2, NumericalType::PetLevel, kWolf);
    MainPlayer()->SetNumerical(NumericalType::PetLevel, kWolf, 12);
    const ui::View slots = Open(PanelEnum::BattleInSettingPanel, {NumericalType::PetLevel, 77})["Panel"];
    EXPECT_EQ(TextIn(slots["ItemGrid"].Child(1)["Level"]), "Lv.12");
    // The follower's item stands in line with the button of the slot it fills.
    EXPECT_EQ(slots["ItemGrid"].Child(1)->position().x, slots["BtnGrid"].Child(1)->position().x);

    // Follower 77 has no level yet and so is not owned: the tap sends nothing. Once it has level
    // 1, the same tap on the panel still open fills the third slot and closes the panel.
    Tap(slots["BtnGrid"].Child(2));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    MainPlayer()->SetNumerical(NumericalType::PetLevel, 77, 1);
    Tap(slots["BtnGrid"].Child(2));
    EXPECT_THAT(TakeRequests(), ElementsAre("BattleInSetting3/51=77"));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BattleInSettingPanel));

    // The number of slots depends on the kind of follower; this kind has two.
    EXPECT_EQ(Open(PanelEnum::BattleInSettingPanel, {NumericalType::XianLvLevel, 1})["Panel/BtnGrid"]->childCount(), 2);
}

}  // namespace
}  // namespace ombrix
