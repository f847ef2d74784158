#pragma once

#include "game/social/prompt_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {

/// Asks the real conditions about roles. Managers index the tables once, so a test loads one set for all its cases.
class PromptConditionTest : public EngineTest {
protected:
    struct Case {
        std::string_view what;
        PromptType dot{};
        bool isLit = false;
        TestRole role{};
    };

    static bool IsLit(PromptType dot) {
        UpdatePrompt(dot);
        return PromptManager::Inst().GetPromptVisible(dot);
    }

    static bool IsLitFor(const TestRole& role, PromptType dot) {
        GiveMainPlayer(role);
        PromptManager::Inst().Reset();
        return IsLit(dot);
    }

    static void Check(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            EXPECT_EQ(IsLitFor(each.role, each.dot), each.isLit) << EnumName(each.dot) << ": " << each.what;
        }
    }
};

}  // namespace ombrix
