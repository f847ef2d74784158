#pragma once

#include "engine/event/event_manager.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {

/// Panels that raise numericals, with the test in the server's place.
class UpgradeTest : public PanelTest {
protected:
    /// Long enough for any step that is armed.
    static constexpr i64 kPause = 300;

    UpgradeTest() { LoadSampleTables(); }

    void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }

    /// The same value as the server sends it, through its handler.
    void Answer(NumericalType type, Subtype subtype, u64 value) {
        _link.Push(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype), .value = value});
    }

    /// How many requests to raise `type` have been sent since this was last asked.
    size_t TakeSteps(NumericalType type) {
        return std::ranges::count(_link.Take<C2SUpdateNumericalMsg>(), type, &C2SUpdateNumericalMsg::type);
    }

private:
    FakeLink _link;
};

}  // namespace ombrix
