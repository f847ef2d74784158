/*
 * Feeds battle records to the replay and checks the damage shown, the HP, deaths and positions it
 * leaves, and the requests it sends to the server. A test enters a battle, hands over rounds of
 * attacks and lets simulated time run until a round or the battle is over. Each damage event is
 * written to a shared list as target, type and amount, so most tests compare one short list of
 * lines. Requests are taken from a queue, which empties it for the next check.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/camera/camera_manager.h"
#include "game/battle/skill_effect.h"
#include "game/battle/skill_manager.h"
#include "game/data/game_res_manager.h"
#include "game/net/login_manager.h"
#include "game/types/event_types.h"
#include "host/audio/audio_source.h"
#include "host/scene/scene.h"
#include "support/game/battle_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Effect = AttachEffectType;

class ReplayTest : public BattleTest {
protected:
    ReplayTest() {
        // The listener captures `this` and belongs to the host, so it reports for as long as the
        // host runs.
        AddListener<EventTypes::DamageEvent>(Owner(host()), [this](const DamageData& hit) {
            _numbers.push_back(Format("{0}: {1} {2}", hit.targetUnitID, hit.type, hit.damage));
        });
    }

    // Builds an extra effect of a hit. The slot is the unit that the effect lands on, which may
    // differ from the target of the hit itself.
    static StAttachEffectData With(Effect type, u8 slot, u32 value = 0, u64 hpLeft = 0) {
        return {.type = type, .value = value, .targetID = slot, .curHp = hpLeft};
    }

    bool RunToEnd() {
        return RunUntil([] { return !battle().IsInBattle(); });
    }

    std::vector<std::string> _numbers;
};

TEST_F(ReplayTest, AServerRecordEndsWithItsHpDeathsResultAndRequests) {
    // More than 32 bits can hold, so the hero's HP has to survive the whole way from record to
    // unit.
    constexpr u64 kHugeHp = 5'000'000'000;
    battle().EnterBattle(SceneRuleType::PersonalBoss, kRule, {Hero(1, 8, kHugeHp)}, {Wolf(2, 8), Wolf(3, 7)}, {}, {});
    const Vec3 home = unit(1)->position();
    // Round 1 has the hero kill wolf 2 and wolf 3 strike back for 7; in round 2 a volley kills
    // wolf 3.
    battle().UpdateBattleRoundData({{1, {}, {{1, kMelee, {Hit(2, 100, 0)}}, {3, kMelee, {Hit(1, 7, kHugeHp - 7)}}}},
                                    {2, {}, {{1, kVolley, {Hit(3, 100, 0)}}}}},
                                   BattleResultType::Win);

    ASSERT_TRUE(RunUntil([] { return unit(2)->dead(); }));
    // A melee attacker has walked up to its target by the time the blow lands, to within about one
    // cell.
    EXPECT_LE(glm::distance(unit(1)->position(), unit(2)->position()), 1.01f);

    FinishRound();
    EXPECT_FALSE(unit(2));
    EXPECT_EQ(unit(1)->curHP(), kHugeHp - 7);
    // After the strike the hero is back where it started.
    EXPECT_EQ(Vec2(unit(1)->position()), Vec2(home));
    // Nothing is sent while the battle still runs; the requests come with its end.
    EXPECT_THAT(TakeRequests(), IsEmpty());

    const Ref<BattleUnit> hero = unit(1);
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(hero);
    EXPECT_THAT(_numbers, ElementsAre("2: None 100", "1: None 7", "3: None 100"));
    EXPECT_EQ(battle().GetBattleResultType(), BattleResultType::Win);
    EXPECT_EQ(battle().GetCurBattleRuleType(), SceneRuleType::Max);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::BattleResultPanel));
    // 328580 is rule type 5 above index 900.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("ClientUseUpdate/1=328580", "ClientUseUpdate/1=328580", "ClientUseUpdate/21=0"));
}

TEST_F(ReplayTest, AStageBattleAsksForItsRewardUnlessItIsBrokenOff) {
    Enter(SceneRuleType::PassLevel);
    battle().UpdateBattleRoundData({{1, {}, {{1, kVolley, {Hit(2, 1, 99)}}}}}, BattleResultType::Win);
    ASSERT_TRUE(RunToEnd());
    // Request 22 goes out only when the stage is played to its end. Quitting below sends 21 alone.
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientUseUpdate/22=0", "ClientUseUpdate/21=0"));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BattleResultPanel));

    Enter(SceneRuleType::PassLevel);
    battle().EndBattle(BattleResultType::PlayerQuit, false);
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientUseUpdate/21=0"));
}

TEST_F(ReplayTest, TheWatchdogEndsABattleWithoutRoundsAndNoEarlierWinShows) {
    Enter(SceneRuleType::BattleRecord);
    // Leaves a Win behind, which the next battle must not report as its own.
    battle().EndBattle(BattleResultType::Win, false);
    TakeRequests();

    Enter(SceneRuleType::PersonalBoss);
    // No rounds ever arrive. The battle still waits at 5.5 seconds and has ended by 6.3, with no
    // result of its own.
    host().StepFor(5500);
    EXPECT_TRUE(battle().IsInBattle());
    host().StepFor(800);
    EXPECT_FALSE(battle().IsInBattle());
    EXPECT_EQ(battle().GetBattleResultType(), BattleResultType::None);
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientUseUpdate/3=0", "ClientUseUpdate/21=0"));
}

TEST_F(ReplayTest, AnEndInMidStrikeLeavesNothingToHauntTheNextBattle) {
    Enter(SceneRuleType::BattleRecord);
    Replay({{1, kVolley, {Hit(2, 60, 40)}}, {1, kVolley, {Hit(3, 60, 40)}}});
    // Long enough for the first attack to be under way, so that timers and hits are pending when
    // the battle ends.
    host().StepFor(1300);
    battle().EndBattle(BattleResultType::None, false);

    Enter(SceneRuleType::BattleRecord);
    // A hit left over from the first battle would land in this time and lower the HP of the new
    // unit 2.
    host().StepFor(4000);
    EXPECT_THAT(_numbers, IsEmpty());
    EXPECT_EQ(unit(2)->curHP(), 100u);
}

// An attack with an unknown skill ends its round, including the valid attack after it. The next
// round must still begin with its own first attack, so only damage 1 and 4 appear.
TEST_F(ReplayTest, ARoundThatIsGivenUpCostsTheNextOneNoAttack) {
    constexpr u16 kUnknownSkill = 9999;
    Enter(SceneRuleType::BattleRecord);
    battle().UpdateBattleRoundData(
        {{1, {}, {{1, kVolley, {Hit(2, 1, 99)}}, {1, kUnknownSkill, {Hit(2, 2, 97)}}, {1, kVolley, {Hit(2, 3, 94)}}}},
         {2, {}, {{1, kVolley, {Hit(3, 4, 96)}}}}},
        BattleResultType::None);
    ASSERT_TRUE(RunToEnd());
    EXPECT_THAT(_numbers, ElementsAre("2: None 1", "3: None 4"));
}

TEST_F(ReplayTest, SkipsAnyNumberOfAttacksOnEmptySlots) {
    Enter(SceneRuleType::PersonalBoss);
    // Slot 77 holds no unit. With this many attacks to pass over, skipping by nested calls would
    // exhaust the stack.
    std::vector<StAttack> attacks(100'000, {1, kMelee, {Hit(77, 1, 0)}});
    attacks.push_back({1, kMelee, {Hit(2, 5, 95)}});
    Replay(std::move(attacks));
    FinishRound();
    EXPECT_THAT(_numbers, ElementsAre("2: None 5"));
}

TEST_F(ReplayTest, TheFallenAreRevivedReplacedOrRemoved) {
    Enter(SceneRuleType::PersonalBoss);
    const Vec2 place = unit(3)->birthPos();
    // Unit 2 falls and is revived with 30 HP, so the later hit for 10 leaves it at 20.
    Replay({{1, kVolley, {Hit(2, 100, 0, {With(Effect::Revive, 2, 0, 30)})}},
            {1, kVolley, {Hit(3, 100, 0, {With(Effect::Substitute, 9)})}},
            {1, kVolley, {Hit(2, 10, 20, {With(Effect::TheShock, 1, 1000, 0)})}}});
    FinishRound();
    host().StepFor(1500);

    EXPECT_EQ(unit(2)->curHP(), 20u);
    EXPECT_FALSE(unit(3));
    EXPECT_FALSE(unit(1)) << "the shock kills the attacker, not the target";
    EXPECT_EQ(unit(9)->curHP(), 70u);
    EXPECT_EQ(unit(9)->birthPos(), place);
    // Once it has entered the fight, the substitute's data must be gone from the reserve.
    EXPECT_FALSE(battle().GetSubbedData(9));
    EXPECT_THAT(_numbers, ElementsAre("2: None 100", "2: Revive 0", "3: None 100", "2: None 10", "1: TheShock 1000"));
}

// Stops as soon as the first target is hit, when the second must still be at 100. It then falls to
// 80 by the strike and to 75 by the extra hit.
TEST_F(ReplayTest, AFlurryStrikesItsTargetsInTurnWithTheirExtraHits) {
    Enter(SceneRuleType::PersonalBoss);
    Replay({{1, kFlurry, {Hit(2, 10, 90), Hit(3, 20, 80, {With(Effect::AddHit, 3, 5, 75)})}}});
    ASSERT_TRUE(RunUntil([] { return unit(2)->curHP() == 90; }));
    EXPECT_EQ(unit(3)->curHP(), 100u);
    FinishRound();
    EXPECT_EQ(unit(3)->curHP(), 75u);
    EXPECT_THAT(std::vector(_numbers.end() - 2, _numbers.end()), ElementsAre("3: None 20", "3: AddHit 5"));
}

TEST_F(ReplayTest, AnAllyJoinsInWithoutAdvancingTheAttacks) {
    Enter(SceneRuleType::PersonalBoss);
    // Wolf 3 adds its 4 damage inside wolf 2's attack. If that counted as an attack of its own,
    // one of the two volleys below would be missing.
    Replay({{2, kVolley, {Hit(1, 10, 990, {With(Effect::AClick, 3, 4, 986)})}},
            {1, kVolley, {Hit(2, 1, 99)}},
            {1, kVolley, {Hit(3, 2, 98)}}});
    FinishRound();
    EXPECT_THAT(_numbers, ElementsAre("1: None 10", "1: AClick 4", "2: None 1", "3: None 2"));
    EXPECT_EQ(Vec2(unit(3)->position()), unit(3)->birthPos());
}

TEST_F(ReplayTest, SpeedIsSavedAndShortensSkills) {
    battle().SetBattleSpeed(2.5f);
    // 2.5 is not among the speeds that can be chosen, so nothing is saved.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    battle().SetBattleSpeed(2);
    // The speed is stored in thousandths: 2 becomes 2000.
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientSaveValues/15=2000"));
    // Half of the 1000 ms that the skill takes at normal speed.
    EXPECT_EQ(battle().GetSkillTime(kMelee), 500u);

    Enter(SceneRuleType::PersonalBoss);
    Replay({{1, kVolley, {Hit(2, 1, 99)}}});
    ASSERT_TRUE(RunUntil([] { return unit(1)->curActionType() == ActionType::Attack; }));
    const u64 start = OmbrixTime::millitimestamp();
    ASSERT_TRUE(RunUntil([this] { return !_numbers.empty(); }));
    // Measured from the start of the attack pose to the first damage, at double speed.
    EXPECT_NEAR(OmbrixTime::millitimestamp() - start, 300, 40);
}

// The speed must not outlive the role that set it: the skill time is back at 1000.
TEST_F(ReplayTest, TheNextUserFightsAtTheSpeedTheyChose) {
    battle().SetBattleSpeed(2);
    LoginManager::Inst().ForgetWorldAndRole();
    GiveMainPlayer();  // a role that never chose a speed
    EXPECT_EQ(battle().GetSkillTime(kMelee), 1000u);
}

TEST_F(ReplayTest, AVolleyShowsAnEffectAndASoundOnEachTargetAndClearsThemAtBattleSpeed) {
    const auto roots = [](auto matches) {
        return std::ranges::count_if(Scene::Inst().roots(), [&](const Node* root) { return matches(*root); });
    };
    // The hits that land show effects of their own, so only the volley's are counted.
    const auto effects = [&] { return roots([](const Node& root) { return root.name() == "60001"; }); };
    // Counts only sounds that are still playing, since a finished source may remain in the scene.
    const auto swishes = [&] {
        return roots([](const Node& root) {
            const Ref<AudioSource> source = root.Get<AudioSource>();
            return source && source->isPlaying() && root.name().starts_with("Skill@");
        });
    };
    battle().SetBattleSpeed(2);
    Enter(SceneRuleType::PersonalBoss);
    host().Step();
    const Ref<Node> slash = GameResManager::Inst().LoadSkillEffect("60001", false);
    ASSERT_TRUE(slash);
    const u32 lifetime = SkillEffect::LifetimeOf(*slash);

    const u64 start = OmbrixTime::millitimestamp();
    // Uses the skill directly, without a round, so that nothing but the volley's own timing is
    // measured.
    SkillManager::Inst().UseSkill(unit(1), kVolley, {{.targetID = 2, .damage = 4}, {.targetID = 3, .damage = 5}});
    host().Step();
    EXPECT_EQ(effects(), 2);
    EXPECT_EQ(swishes(), 2);
    ASSERT_TRUE(RunUntil([this] { return !_numbers.empty(); }));
    EXPECT_NEAR(OmbrixTime::millitimestamp() - start, 300, 40);
    EXPECT_THAT(_numbers, ElementsAre("2: None 4", "3: None 5"));
    ASSERT_TRUE(RunUntil([&] { return effects() == 0; }));
    // The effect is cleared after half its natural lifetime, because it plays at double speed.
    EXPECT_NEAR(OmbrixTime::millitimestamp() - start, lifetime / 2, 40);

    // Only a critical hit shakes the camera.
    const CameraPtr camera = CameraManager::Inst().GetCamera();
    const Vec3 still = camera->position();
    // Reports whether the camera leaves its resting place within 600 ms of the skill.
    const auto shakes = [&](AttachEffectType type) {
        SkillManager::Inst().UseSkill(unit(1), kVolley, AttackData{.targetID = 2, .type = type}, nullptr);
        return RunUntil([&] { return camera->position() != still; }, 600);
    };
    // The plain hit goes first, while the camera is known to be at rest.
    EXPECT_FALSE(shakes(Effect::None));
    EXPECT_TRUE(shakes(Effect::Crit));
}

TEST_F(ReplayTest, RecordsThatCannotBePlacedAreLeftOutAndDuelsLastThirtyRounds) {
    StBattleData unknown = Wolf(4, 1);
    unknown.templateID = 9999;
    // Wolf 2 and wolf 3 are placed at 0 and 11, which are no valid places, and the fourth has an
    // unknown template. Hero 5 is the one record that can stand.
    battle().EnterBattle(SceneRuleType::Arena, kRule, {Hero(1, 8)}, {Wolf(2, 0), Wolf(3, 11), unknown, Hero(5, 8)}, {},
                         {});
    EXPECT_FALSE(unit(2) || unit(3) || unit(4));
    EXPECT_EQ(unit(5)->teamType(), BattleTeamType::Left);
    EXPECT_EQ(battle().GetMaxRoundCount(), 30);
}

// As after a sign-in again, when the server starts a battle while the first scene loads, before its HUD is there.
TEST_F(ReplayTest, ABattleWithoutItsPanelOpensItForTheTeamsToStandOn) {
    ClosePanel(PanelEnum::BattleTrackingPanel);
    // Lets the panel finish closing before the battle begins.
    Step();
    battle().EnterBattle(SceneRuleType::Arena, kRule, {Hero(1, 8)}, {Wolf(2, 8)}, {}, {});
    // The units must be there at once, before any frame has run.
    EXPECT_TRUE(unit(1) && unit(2));

    Step();
    const ui::View tracking(UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel));
    ASSERT_TRUE(tracking);
    // Finding the panel isn't enough: it opened after the battle began and must still show the
    // battle's state.
    EXPECT_TRUE(tracking["Panel/PanelInfo"]->active()) << "the battle's controls, as for a battle it saw begin";
}

}  // namespace
}  // namespace ombrix
