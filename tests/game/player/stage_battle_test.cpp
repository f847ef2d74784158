/*
 * Checks the stage battle at two levels: HitDamage and CriticalOdds are called directly on
 * hand-made fighters, and whole battles run through StageBattle on small tables that the fixture
 * loads. In a battle test the player is set up first, the battle is built from it and a stage
 * rule, and Fight then yields the rounds whose hits are compared with expected values. The outcome
 * is read from result after Fight. The expected numbers depend on the attributes given, so a
 * change to a formula, to the order of random rolls or to the slot numbering shows up here.
 */
#include "game/player/stage_battle.h"

#include "engine/core/random.h"
#include "game/data/data_config_factory.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum AttributeType;
using testing::ElementsAre;

// Moves the given attributes into an otherwise default BattleData, so a formula works on nothing
// but what the case lists.
BattleData Fighter(AttrMap attrs) {
    BattleData fighter;
    fighter.attrs = std::move(attrs);
    return fighter;
}

// The plain figure is a sum: attack less the defence left after piercing, then PVE damage and
// amplification, then superaddition, and a final 1. In the case where bonuses add up this is 100 +
// 30 + 7 + 2 + 1 = 140. The final 1 keeps a hit from doing nothing, as with attack 10 against
// defence 600. A critical hit doubles the figure, adjusted in ten-thousandths: 5000 more turns 501
// into 501 * 2.5 = 1252, with the fraction dropped, while 20000 less would leave a factor of 0, so
// the factor is held at 1.
TEST(StageFormulas, DamageIsAsWorkedOutByHand) {
    const struct {
        // Printed when a check fails, because all the cases share the same two checks and the line
        // number alone would not tell them apart.
        const char* what;
        AttrMap attacker;
        AttrMap target;
        u32 plain;
        // In the saturation case twice the plain figure is 8'000'000'002, which does not fit a
        // u32, so the result stops at the largest u32 and does not wrap.
        u32 critical;
    } cases[] = {
        {"pierced defence",
         {{DC, 1000}, {IgnoreDef, 100}, {AmplifyCriticalDamage, 5000}},
         {{PhysicDef, 600}},
         501,
         1252},
        {"resisted piercing", {{DC, 1000}, {IgnoreDef, 100}}, {{PhysicDef, 600}, {IgnoreDefReduce, 300}}, 401, 802},
        {"defence above attack", {{DC, 10}}, {{PhysicDef, 600}}, 1, 2},
        {"amplification eats only the bonus", {{DC, 100}, {PVEDamage, 30}}, {{AmplifyDamageReduce, 50}}, 101, 202},
        {"bonuses add up", {{DC, 100}, {PVEDamage, 30}, {AmplifyDamage, 7}, {SuperadditionDamage, 2}}, {}, 140, 280},
        {"superaddition eats the base", {{DC, 100}}, {{SuperadditionDamageReduce, 500}}, 1, 2},
        {"a critical hit is never weaker", {{DC, 100}}, {{AmplifyCriticalDamageReduce, 20000}}, 101, 101},
        {"saturation", {{DC, 2'000'000'000}, {PVEDamage, 2'000'000'000}}, {}, 4'000'000'001, 4'294'967'295},
        // Each reduction below exceeds what it reduces: its clamp at 0 comes before the next term is added.
        {"piercing beyond the defence", {{DC, 100}, {IgnoreDef, 700}}, {{PhysicDef, 600}}, 101, 202},
        {"defence above attack, bonuses still count",
         {{DC, 10}, {PVEDamage, 30}, {SuperadditionDamage, 4}},
         {{PhysicDef, 600}},
         35,
         70},
        {"resisted PVE, amplification still counts",
         {{DC, 100}, {PVEDamage, 10}, {AmplifyDamage, 20}},
         {{PVEDamageReduce, 50}},
         121,
         242},
        {"resisted PVE and piercing together",
         {{DC, 100}, {IgnoreDef, 10}, {PVEDamage, 10}, {AmplifyDamage, 20}},
         {{PhysicDef, 50}, {IgnoreDefReduce, 40}, {PVEDamageReduce, 50}},
         71,
         142},
    };
    for (const auto& [what, attacker, target, plain, critical] : cases) {
        EXPECT_EQ(HitDamage(Fighter(attacker), Fighter(target), false), plain) << what;
        EXPECT_EQ(HitDamage(Fighter(attacker), Fighter(target), true), critical) << what;
    }
}

// Odds are in ten-thousandths. The values fit 500 plus twice the rating's lead over the
// resistance: a lead of 1250 gives 500 + 2500 = 3000, and 4250 gives exactly 9000.
TEST(StageFormulas, CriticalOddsLieBetweenFiveAndNinetyPercent) {
    const auto odds = [](u32 rating, u32 resistance) {
        return CriticalOdds(Fighter({{CriticalChance, rating}}), Fighter({{CriticalChanceReduce, resistance}}));
    };
    EXPECT_EQ(odds(700, 700), 500);
    // A resistance above the rating has to count as no lead at all; a plain unsigned 0 - 1000
    // would wrap to a huge number and give the highest odds.
    EXPECT_EQ(odds(0, 1000), 500);
    EXPECT_EQ(odds(1250, 0), 3000);
    EXPECT_EQ(odds(4250, 0), 9000);
}

// The three stages are shaped for the tests: one boar that can be beaten, two boars whose health
// outlasts the four rounds allowed, and a wave of fourteen. Googletest builds a new fixture for
// each test, so the tables are loaded again each time.
class StageBattleTest : public EngineTest {
protected:
    StageBattleTest() {
        LoadTables({{"skill", R"(
                        id     maxTarget
                        101    1
                        102    3
                        60001  1
                    )"},
                    {"monster", R"(
                        id  name   type
                        1   Boar   -
                        20  Fox    Pet
                        31  Lotus  XianLv
                        32  Willow  XianLv
                    )"},
                    {"scene_rule", R"(
                        type       index  waveMinCount  waveMaxCount  passLimitRound  monsters  monsterAttrs
                        PassLevel  1      1             1             5               1         HP|1200;DC|300;PhysicDef|600
                        PassLevel  2      2             2             4               1         HP|900000;DC|1
                        PassLevel  3      14            14            1               1         HP|10
                    )"}});
    }

    // The index must be one of the PassLevel rows above, since the rule found is dereferenced
    // without a check.
    static const DCSceneRule& Stage(u16 index) {
        return *DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, index);
    }

    // Flattens rounds, attacks and hits into one line per hit, in the order they were fought, so
    // that a whole battle can be compared at once. An exclamation mark after the damage stands for
    // a critical hit.
    static std::vector<std::string> Describe(const std::vector<StBattleRoundsData>& rounds) {
        std::vector<std::string> hits;
        for (const StBattleRoundsData& round : rounds) {
            for (const StAttack& attack : round.datas) {
                for (const StAttackData& hit : attack.datas) {
                    hits.push_back(fmt::format("round {}: {} hits {} for {}{}, {} left", round.curRounds,
                                               attack.battleID, hit.targetID, hit.damage,
                                               hit.type == AttachEffectType::Crit ? "!" : "", hit.curHp));
                }
            }
        }
        return hits;
    }

    // Keeps the order of the side's list, which is not the order of the slots: the player comes
    // first in the list even when a companion holds slot 0.
    static auto Formation(const std::vector<StBattleData>& side) {
        std::vector<std::string> places;
        for (const StBattleData& unit : side) {
            places.push_back(fmt::format("{} slot {} at {}", unit.name, unit.battleID, unit.positionID));
        }
        return places;
    }
};

TEST_F(StageBattleTest, AFixedSeedGivesTheBattleWorkedOutByHand) {
    PlayerUnit& player = GiveMainPlayer();
    player.UpdateAttr(
        {{DC, 1000}, {IgnoreDef, 100}, {PhysicDef, 100}, {CriticalChance, 1250}, {AmplifyCriticalDamage, 5000}});
    // Seeded before the battle is built, so that earlier use of the generator cannot shift the
    // rolls. The player's hits meet the first and the last roll: 8594 is above 3000 and gives a
    // plain hit, 1791 is below it and gives a critical one.
    OmbrixRandom::SetSeed(13);  // rolls 8594, 8929 and 1791, against the player's odds of 3000

    StageBattle battle(player, Stage(1));

    // 1000 - (600 - 100) + 1 = 501, or 2.5 times that; the boar does 300 - 100 + 1.
    EXPECT_THAT(Describe(battle.Fight()),
                ElementsAre("round 1: 1 hits 2 for 501, 699 left", "round 1: 2 hits 1 for 201, 799 left",
                            "round 2: 1 hits 2 for 1252!, 0 left"));
    EXPECT_EQ(battle.result(), BattleResultType::Win);
}

TEST_F(StageBattleTest, SkillsTakeTurnsAndRunningOutOfRoundsIsAFailure) {
    StageBattle battle(GiveMainPlayer({.skills = {{101, 1}, {102, 1}}}), Stage(2));

    std::vector<std::pair<u16, size_t>> skillsAndHits;
    const std::vector<StBattleRoundsData> rounds = battle.Fight();
    for (const StBattleRoundsData& round : rounds) {
        // The first attack of each round is the player's, so this records which skill it used and
        // how many targets that skill struck.
        skillsAndHits.emplace_back(round.datas.at(0).skillID, round.datas.at(0).datas.size());
    }

    using testing::Pair;
    // Skill 102 may strike three targets but finds only two boars, hence two hits. This has to be
    // an ASSERT, because the next check indexes into the second round and its hits.
    ASSERT_THAT(skillsAndHits, ElementsAre(Pair(101, 1), Pair(102, 2), Pair(101, 1), Pair(101, 1)));
    EXPECT_NE(rounds[1].datas[0].datas[0].targetID, rounds[1].datas[0].datas[1].targetID);
    EXPECT_EQ(battle.result(), BattleResultType::Failure);
}

// The two XianLv companions swap around the player: the one from the second setting gets slot 0,
// ahead of the player's slot 1, and the one from the first setting gets slot 2. The pet follows in
// slot 3 under the name the player gave it, not the table's Fox.
TEST_F(StageBattleTest, TheSecondCompanionGoesFirstInSlotZero) {
    PlayerUnit& player = GiveMainPlayer({.numericals = {{NumericalType::BattleInSetting1, AssistType::XianLv, 31},
                                                        {NumericalType::BattleInSetting2, AssistType::XianLv, 32},
                                                        {NumericalType::BattleInSetting3, AssistType::Pet, 20}}});
    player.UpdatePetName(20, "Ember");

    const StageBattle battle(player, Stage(2));

    EXPECT_THAT(Formation(battle.attackers()),
                ElementsAre("Tester slot 1 at 8", "Willow slot 0 at 9", "Lotus slot 2 at 7", "Ember slot 3 at 3"));
    // Slots run on from the attackers' side, so with four attackers the boars get 4 and 5.
    // Positions start again on each side, which is why 8 and 7 appear twice.
    EXPECT_THAT(Formation(battle.defenders()), ElementsAre("Boar slot 4 at 8", "Boar slot 5 at 7"));
}

// The rule asks for exactly fourteen monsters, so the ten found here come from the limit and not
// from a random count.
TEST_F(StageBattleTest, AWaveStopsAtTenMonsters) {
    EXPECT_EQ(StageBattle(GiveMainPlayer(), Stage(3)).defenders().size(), 10u);
}

// The first battle is there so that anything remembered from it would show up as an old name,
// health or wing in the second.
TEST_F(StageBattleTest, EachBattleShowsThePlayerAsItIsNow) {
    PlayerUnit& player = GiveMainPlayer();
    StageBattle(player, Stage(1)).Fight();
    player.SetName("Renamed");
    player.UpdateAttr({{HP, 5000}});
    player.SetNumerical(NumericalType::ShowSkin, NumericalType::WingLevel, 77);

    // The record is copied out because the battle is a temporary that is gone at the end of this
    // statement.
    const StBattleData record = StageBattle(player, Stage(1)).attackers().at(0);

    EXPECT_EQ(record.name, "Renamed");
    EXPECT_EQ(record.maxHp, 5000u);
    EXPECT_EQ(record.wingShowID, 77);
}

}  // namespace
}  // namespace ombrix
