// Entering and leaving scene rules. One with monsters is a battle, fought where the role stands; any other is a place.

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

void EnterRule(Game& game, const DCSceneRule& rule) {
    if (!rule.monsters.empty()) {
        Challenge(game, rule);
    } else if (rule.terrainId != 0) {
        EnterScene(game, rule);
    }
}

}  // namespace

void AddSceneAnswers(Answers& answers) {
    answers.OnEnter(SendAttributes);
    answers.OnEnter(EnterField);
    answers.OnOtherSceneRules(EnterRule);
    answers.On<C2SSceneRuleQuitMsg>([](Game& game, const auto&) { EnterField(game); });
}

}  // namespace ombrix::sandbox
