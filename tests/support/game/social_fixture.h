#pragma once

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {

/// The sample tables, a main player, floating notices, and a link whose frames reach the real handlers.
class SocialTest : public EngineTest {
protected:
    static constexpr u32 kMe = 1001;

    explicit SocialTest(const std::vector<InlineTable>& changes = {}, const TestRole& role = {}) {
        LoadSampleTables(changes);
        UIManager::Inst().Init();
        GiveMainPlayer(role);
        link.TakeSent();
    }

    /// The notices since the last call, which it waits out.
    std::vector<std::string> TakeNotices() {
        std::vector<std::string> notices = ShownNotices();
        StepFor(4000);
        return notices;
    }

    static std::string Text(u32 id) { return TextOf(TextId{id}); }
    static std::string Text(u32 id, int part) { return TextPart(TextId{id}, part); }

    FakeLink link;
};

}  // namespace ombrix
