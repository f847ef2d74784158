// The field: waves that the client fights by itself, each stage's boss, and the way to the next map.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kVeteranStage = 18;
// Commands of `ClientUseUpdate` that have no name.
constexpr u16 kGoToNextMap = 9;
constexpr u16 kAutoChallengeOn = 10;

/// A beaten boss counts only once the client has shown the battle, since moving on rebuilds the scene.
struct BossBattle {
    bool isWon = false;
    /// Tells its `BattleFinish` from that of the wave that it cut short.
    bool hasBegun = false;
};

const DCSceneRule* StageAhead(const Role& role, u32 steps = 0) {
    return DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, role.GetNumerical(PassLevelID) + steps);
}

bool AreWavesBeaten(const Role& role) {
    const DCSceneRule* stage = StageAhead(role);
    return stage && role.GetNumerical(PassLevelWaveCount) >= stage->passWaveCount;
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    for (u32 stage = 1; stage < kVeteranStage; ++stage) {
        role.SetNumerical(PassLevelBossMask, stage, 1);
        role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::PassBossLevel, stage), 1);
    }
    role.SetNumerical(PassLevelID, 0, kVeteranStage);
    if (const DCSceneRule* stage = StageAhead(role)) role.SetNumerical(PassLevelWaveCount, 0, stage->passWaveCount);
}

void GoToNextStage(Game& game) {
    game.SetNumerical(PassLevelWaveCount, 0, 0);
    game.AddNumerical(PassLevelID, 0, 1);
    EnterField(game);
}

/// At the end of a map the role stays, until the player travels on.
void CountBeatenBoss(Game& game) {
    if (!std::exchange(game.role().State<BossBattle>(), {}).isWon) return;
    const DCSceneRule& stage = *StageAhead(game.role());
    game.SetNumerical(PassLevelBossMask, stage.index, 1);

    const DCSceneRule* next = StageAhead(game.role(), 1);
    if (next && next->terrainId == stage.terrainId) {
        GoToNextStage(game);
    } else {
        game.SetNumerical(PassLevelID, 0, stage.index);  // Has the main screen look at the stage again.
    }
}

void RewardWave(Game& game, const C2SUpdateNumericalMsg&) {
    const DCSceneRule* stage = StageAhead(game.role());
    if (!stage) return;
    // As the stage's spoils: the client keeps them to itself and lists them when a wave ends, over no other window.
    Grant(game, DataConfigExtraFactory::GetSceneRuleEx(stage->type, stage->index)->showDrops, TriggerType::PassLevel);
    CountDeed(game, TaskTargetType::PassLevelWave);
    if (!AreWavesBeaten(game.role())) game.AddNumerical(PassLevelWaveCount, 0, 1);
    CountBeatenBoss(game);  // Should its replay have been lost with the link.
}

void ChallengeBoss(Game& game, const DCSceneRule& rule) {
    if (rule.index != game.role().GetNumerical(PassLevelID) || !AreWavesBeaten(game.role())) return;
    game.role().State<BossBattle>() = {.isWon = Challenge(game, rule)};
}

void GoToNextMap(Game& game, const C2SUpdateNumericalMsg&) {
    const Role& role = game.role();
    if (role.GetNumerical(PassLevelBossMask, role.GetNumerical(PassLevelID)) != 0 && StageAhead(role, 1))
        GoToNextStage(game);
}

}  // namespace

void AddStageAnswers(Answers& answers) {
    answers.OnBirth([](Game& game) { game.role().SetNumerical(PassLevelID, 0, 1); });
    answers.OnVeteran(SetUpVeteran);
    answers.OnSceneRule(SceneRuleType::PassLevel, [](Game& game, const auto&) { EnterField(game); });
    answers.OnSceneRule(SceneRuleType::PassBossLevel, ChallengeBoss);

    answers.OnNumerical(ClientUseUpdate, ClientUseUpdateType::PassLevelReward, RewardWave);
    answers.OnNumerical(ClientUseUpdate, ClientUseUpdateType::BattleRounds,
                        [](Game& game, const auto&) { game.role().State<BossBattle>().hasBegun = true; });
    answers.OnNumerical(ClientUseUpdate, ClientUseUpdateType::BattleFinish, [](Game& game, const auto&) {
        if (game.role().State<BossBattle>().hasBegun) CountBeatenBoss(game);
    });
    answers.OnNumerical(MiscNumerical, MiscType::SeekHelpCount,
                        [](Game& game, const auto&) { game.AddNumerical(MiscNumerical, MiscType::SeekHelpCount, 1); });
    answers.OnNumerical(ClientUseUpdate, kGoToNextMap, GoToNextMap);
    answers.OnNumerical(ClientUseUpdate, kAutoChallengeOn,
                        [](Game& game, const auto&) { CountDeed(game, TaskTargetType::OpenAutoBattle); });
}

}  // namespace ombrix::sandbox
