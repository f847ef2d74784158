/*
 * Sends real screen taps into a running map and checks whether the player walks, a challenge
 * button appears or an attack request goes out. Enter has to come first, since it looks up the
 * button group the tests read.
 */
#include "engine/camera/camera_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "host/render/camera.h"
#include "support/game/fake_link.h"
#include "support/game/panel_fixture.h"
#include "support/game/test_map.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapTapsTest : public PanelTest {
protected:
    void Enter(TestMap::Options options = {}) {
        TestMap::Enter(std::move(options));
        host().StepFor(500);
        _challenge = UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel)->Find("Panel/ChallengeBtnGroup");
        // Drops what entering the map sent, so that later checks see only what the taps caused.
        _link.TakeSent();
    }

    static Vec2i Cell(int right, int down) { return TestMap::kStartCell + Vec2i(right, down); }

    void TapWorld(Vec3 point) {
        host().Tap(Vec2(CameraManager::Inst().GetCamera()->camera()->WorldToScreenPoint(point)));
    }

    /// Lets a new unit's model load first.
    void TapUnit(const BattleUnit& unit) {
        constexpr float kWaistHeight = 0.4f;
        host().StepFor(200);
        TapWorld(unit.position() + Vec3(0, kWaistHeight, 0));
    }

    // Taking empties the list, so each call reports only the requests since the one before.
    std::vector<u32> TakeAttacks() {
        std::vector<u32> targets;
        for (const auto& request : _link.Take<C2SBattleAttackMsg>()) targets.push_back(request.targetID);
        return targets;
    }

    FakeLink _link;
    ui::View _challenge;
};

TEST_F(MapTapsTest, ATapOnTheGroundWalksThere) {
    Enter();
    // The wolf serves only to turn a cell into a world position. It is removed before the tap,
    // which would otherwise pick it.
    const Vec3 spot = TestMap::AddMonster(11, TestMap::kWolf, Cell(5, -3))->position();
    MonsterManager::Inst().RemoveMonster(11);
    host().Step();
    TapWorld(spot);
    EXPECT_TRUE(host().StepUntil([] { return TestMap::CellOf(*MainPlayer()) == Cell(5, -3); }, 3000));
}

TEST_F(MapTapsTest, AChallengeAsksAtOnceAndAgainOnArrival) {
    Enter();
    TapUnit(*TestMap::AddMonster(11, TestMap::kWolf, Cell(6, 0)));
    EXPECT_THAT(TakeAttacks(), IsEmpty());
    Tap(_challenge["ChallengeBtn"]);
    EXPECT_THAT(TakeAttacks(), ElementsAre(11));
    host().StepFor(3000);
    // The wolf is six cells away: the first request goes out before the walk, this one after it.
    EXPECT_THAT(TakeAttacks(), ElementsAre(11));

    MonsterManager::Inst().RemoveMonster(11);
    EXPECT_FALSE(_challenge->active());
}

TEST_F(MapTapsTest, NobodyIsPickedInADungeon) {
    Enter({.copymap = true});
    TapUnit(*TestMap::AddMonster(11, TestMap::kWolf, Cell(6, 0)));
    host().StepFor(1000);
    EXPECT_FALSE(_challenge->active());
    // The tap must not fall through to the ground and start a walk either.
    EXPECT_EQ(TestMap::CellOf(*MainPlayer()), TestMap::kStartCell);
}

}  // namespace
}  // namespace ombrix
