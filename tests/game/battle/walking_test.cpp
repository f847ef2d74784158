/*
 * Drives units across the test map in simulated time and checks where they stand, what they play
 * and what the server is told. A test enters a map, asks for a walk, steps the clock and then
 * reads the player, the recorded arrivals and the messages taken from the link. Taking messages
 * removes them, so each check sees only what was sent since the last one. Later tests add
 * followers, paths given by the server, and the automatic modes that choose a goal by themselves.
 */
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/ui_manager.h"
#include "unit_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using TestMap::AddMonster;
using TestMap::CellOf;
using TestMap::PixelOf;

// Collects the outcome of walks in `results`, in the order in which they are reported.
class Walking : public UnitTest {
protected:
    // The return value tells whether the walk was accepted; the callback tells later whether it
    // arrived. The two can differ: an unreachable cell is accepted and yet never reports true.
    bool WalkTo(Vec2i cell) {
        return player->Move(cell, [this](bool arrived) { results.push_back(arrived); });
    }

    // The follower appears on the player's starting cell, so any gap seen later comes from the
    // walk itself.
    Ref<BattleUnit> AddFollower(u32 id, FollType slot) {
        const Ref<BattleUnit> follower = AddMonster(id, TestMap::kWolf, Cell(0, 0));
        EXPECT_TRUE(player->AddFollower(follower, slot));
        return follower;
    }

    std::vector<bool> results;
};

TEST_F(Walking, AWalkIsReportedTakesItsTimeAndEndsStanding) {
    EnterMap();
    ASSERT_TRUE(WalkTo(Cell(5, 0)));  // 160 pixels: one second
    // The whole walk is told in one message, not cell by cell.
    EXPECT_THAT(link.Take<C2SMoveMsg>(), SizeIs(1));
    // A straight walk over five cells is held as a single waypoint, its end.
    EXPECT_THAT(player->GetMovePathList(), ElementsAre(PixelOf(Cell(5, 0))));

    // 900 ms is short of the one second that the walk needs; the 200 ms further down bring the
    // total to 1100 and carry it past the arrival.
    StepFor(900);
    EXPECT_EQ(player->curActionType(), ActionType::Move);
    EXPECT_THAT(results, IsEmpty());

    StepFor(200);
    EXPECT_EQ(CellOf(*player), Cell(5, 0));
    EXPECT_EQ(player->curActionType(), ActionType::Stand);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(player->isMoving());
}

TEST_F(Walking, CopyMapsAreNotToldOfWalks) {
    EnterMap({.copymap = true});
    WalkTo(Cell(2, 0));
    EXPECT_TRUE(player->isMoving());
    EXPECT_THAT(link.Take<C2SMoveMsg>(), IsEmpty());
}

TEST_F(Walking, AWalkThatIsNotToBeSentIsKeptFromTheServer) {
    EnterMap();
    // The callback is left empty here, so a walk must also run without anyone waiting for its
    // outcome.
    ASSERT_TRUE(player->Move(Cell(2, 0), {}, /*send=*/false));
    EXPECT_TRUE(player->isMoving());
    EXPECT_THAT(link.Take<C2SMoveMsg>(), IsEmpty());
}

TEST_F(Walking, RefusedAndPointlessWalks) {
    EnterMap();
    // This walk has no callback, so breaking it off adds nothing to `results`.
    player->Move(Cell(5, 0));
    EXPECT_TRUE(WalkTo(Cell(0, 0)));
    EXPECT_TRUE(player->isMoving()) << "its own cell leaves the walk under way alone";
    EXPECT_TRUE(WalkTo({5000, 5000}));
    EXPECT_FALSE(player->isMoving()) << "an unreachable one stops it";

    player->SetIsAttacking(true);
    EXPECT_FALSE(WalkTo(Cell(2, 0)));
    player->SetIsAttacking(false);
    player->SetCurHP(0);
    EXPECT_FALSE(WalkTo(Cell(2, 0)));
    // Four walks were asked for with a callback, two accepted and two refused, yet just two
    // reports came in, both false.
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(Walking, FollowersSetOffOneAfterAnotherAndStopWithTheLeader) {
    EnterMap();
    const Ref<BattleUnit> first = AddFollower(11, FollType::XianLv);
    const Ref<BattleUnit> second = AddFollower(12, FollType::TianShen);
    // The second follower already has a slot and the one asked for is taken; Max is no slot at
    // all. Both calls must leave the line as it was.
    EXPECT_FALSE(player->AddFollower(second, FollType::XianLv));
    EXPECT_FALSE(player->AddFollower(second, FollType::Max));

    WalkTo(Cell(6, 0));
    // The line forms by distance: the first follower starts once the leader is two cells ahead,
    // the second once the first is two cells ahead of it.
    ASSERT_TRUE(StepUntil([&] { return first->isMoving(); }));
    EXPECT_EQ(CellOf(*player), Cell(2, 0));
    EXPECT_FALSE(second->isMoving());
    ASSERT_TRUE(StepUntil([&] { return second->isMoving(); }));
    EXPECT_EQ(CellOf(*first), Cell(2, 0));

    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    // Taken in the step in which the leader's arrival is reported. The followers must halt there,
    // short of the leader, instead of closing up, which the order along x below confirms.
    const Vec3 stoppedAt = first->position();
    StepFor(500);
    EXPECT_EQ(first->position(), stoppedAt);
    EXPECT_LT(first->position().x, player->position().x);
    EXPECT_LT(second->position().x, first->position().x);
}

TEST_F(Walking, AFollowerWhoseCheckComesAfterTheArrivalDoesNotRunOnTheSpot) {
    EnterMap();
    const Ref<BattleUnit> follower = AddFollower(11, FollType::Pet);
    player->SetMoveSpeed(100);
    WalkTo(Cell(3, 0));
    StepFor(500);
    EXPECT_EQ(follower->curActionType(), ActionType::Stand);
}

TEST_F(Walking, AtACornerTheModelTurnsAsItSetsOffOnTheNextLeg) {
    EnterMap();
    const float row = player->position().y;
    player->OnSyncMove({PixelOf(Cell(3, 0)), PixelOf(Cell(3, 3))});
    // Walking down the map lowers y in the world. The margin of 0.01 keeps rounding on the level
    // first leg from passing for a step down.
    ASSERT_TRUE(StepUntil([&] { return player->position().y < row - 0.01f; }));

    // The turn takes its first step of 24 degrees in the frame of the first step down, not before.
    const float turned = glm::degrees(std::acos(glm::dot(player->transform()->forward(), Vec3(1, 0, 0))));
    // The first leg runs along +x, so the angle between that axis and the model's forward
    // direction is how far it has turned.
    EXPECT_NEAR(turned, 24, 0.1);
}

TEST_F(Walking, AServerPathIsWalkedEvenWithoutASpeedAndMayEndInRemoval) {
    EnterMap();
    const Ref<BattleUnit> wolf = AddMonster(11, TestMap::kWolf, Cell(0, 0));
    wolf->OnSyncMove({PixelOf(Cell(1, 0)), PixelOf(Cell(1, 1)), PixelOf(Cell(2, 1))});
    StepFor(1000);
    EXPECT_EQ(CellOf(*wolf), Cell(2, 1));
    EXPECT_EQ(wolf->curActionType(), ActionType::Stand);
    // A path that came from the server is not reported back to it.
    EXPECT_THAT(link.Take<C2SMoveMsg>(), IsEmpty());

    // The callback removes the very unit whose walk is ending, so the code that reports an arrival
    // must cope with its unit going away during the call. The Ref held here then reads as empty.
    wolf->Move(Cell(0, 0), [](bool) { MonsterManager::Inst().RemoveMonster(11); });
    StepFor(1000);
    EXPECT_FALSE(wolf);
}

TEST_F(Walking, OnAFieldStageThePlayerRoamsWithoutEnd) {
    EnterMap({.rule = SceneRuleType::PassLevel, .copymap = true});
    for (int walk = 0; walk < 2; ++walk) {
        ASSERT_THAT(player->GetMovePathList(), Not(IsEmpty()));
        const Vec2 goal = player->GetMovePathList().back();
        // A new last waypoint means that the next walk has been chosen. Two rounds show that
        // roaming goes on after the first goal; the limit keeps a player who stands still from
        // hanging the test.
        ASSERT_TRUE(StepUntil([&] { return player->GetMovePathList().back() != goal; }, 60'000));
    }
}

TEST_F(Walking, AutoChallengeWalksToTheNearestLivingBossBeforeItAsksForTheBattle) {
    EnterMap({.rule = SceneRuleType::CrossBoss});
    // The wolf is one cell away but no boss, and boss 12 is as near but has no life left. Of the
    // living bosses, 14 at three cells beats 13 at five.
    AddMonster(11, TestMap::kWolf, Cell(1, 0));
    AddMonster(12, TestMap::kBoss, Cell(0, 1), 0);
    AddMonster(13, TestMap::kBoss, Cell(5, 0));
    AddMonster(14, TestMap::kBoss, Cell(-3, 0));
    // Without the saved setting, starting the AI must not send the player anywhere.
    player->StartAI();
    EXPECT_FALSE(player->isMoving());

    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoChallengeBoss, true);
    player->StartAI();
    // The request waits for the arrival: nothing is sent at the start of the walk, and one message
    // once the player stands at the boss.
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), IsEmpty());
    StepFor(1000);
    EXPECT_EQ(CellOf(*player), Cell(-3, 0));
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), SizeIs(1));

    // The player now stands at (-3, 0), so this guardian is one cell away.
    AddMonster(15, TestMap::kGuardian, Cell(-2, 0));
    player->MoveAttackMonster(MonsterType::TroopsBattle);
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), SizeIs(1)) << "a neighbour is attacked at once";

    // The unsigned literal names one monster by its id, where the call above named a kind.
    player->MoveAttackMonster(15u);
    StepFor(1000);
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), IsEmpty());
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), SizeIs(1)) << "a guardian that is named takes a turn instead";
}

TEST_F(Walking, SwitchedOffTheBossFieldsAutomaticFightEndsItsWalkAndAsksForNoBattle) {
    EnterMap({.rule = SceneRuleType::CrossBoss});
    AddMonster(13, TestMap::kBoss, Cell(5, 0));
    const Ref<Node> scene = UIManager::Inst().GetPanelObject(PanelEnum::ScenePanel);
    ASSERT_TRUE(scene);
    const Ref<Node> automatic = scene->Find("Panel/BottomGroup/FunctionGroup/AutoChallenge");
    ASSERT_TRUE(automatic->Click());
    EXPECT_TRUE(player->isMoving());
    ASSERT_TRUE(automatic->Click());
    EXPECT_FALSE(player->isMoving());
    // One second would have been enough for the five cells, so a walk that was still going on
    // would have reached the boss by now.
    StepFor(1000);
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), IsEmpty());
    EXPECT_NE(CellOf(*player), Cell(5, 0));
}

}  // namespace
}  // namespace ombrix
