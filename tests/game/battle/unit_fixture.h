#pragma once

#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/test_map.h"

namespace ombrix {

/// A main player on the test map with the HUD open, and nothing sent yet.
class UnitTest : public EngineTest {
protected:
    void EnterMap(TestMap::Options options = {}) {
        player = TestMap::Enter(std::move(options));
        StepFor(200);
        link.TakeSent();
    }

    /// A cell counted from the one that the player starts in.
    static Vec2i Cell(int right, int down) { return TestMap::kStartCell + Vec2i(right, down); }

    FakeLink link;
    Ref<PlayerUnit> player;
};

}  // namespace ombrix
