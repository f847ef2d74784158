// The cross-server boss and the guild boss, each caught in mid-fight, and the duties of the guild's station.

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u64 kBossHealth = 8'000'000;
constexpr u16 kShieldLeft = 4000;
constexpr size_t kAttackers = 5;
constexpr int kTargetTypeShift = 24;  // see TaskTargetKey

const DCSceneRule* BossField(SceneRuleType type) {
    const bool isBossField = type == SceneRuleType::CrossBoss || type == SceneRuleType::TroopsBoss;
    return isBossField ? DataConfigFactory::GetSceneRule(type, 1) : nullptr;
}

void SendBoss(Game& game, const C2SBossDataMsg& request) {
    const DCSceneRule* rule = BossField(request.ruleType);
    if (!rule) return;
    const StBossData boss{.monsterID = rule->showMonster,
                          .index = rule->index,
                          .hp = kBossHealth * 3 / 4,
                          .maxHp = kBossHealth,
                          .shield = kShieldLeft};
    game.Send(S2CBossDataMsg{rule->type, {boss}});
}

void SendDamageRank(Game& game, const C2SSceneRankMsg& request) {
    if (!BossField(request.ruleType)) return;
    S2CSceneRankMsg ranking{.ruleType = request.ruleType, .index = request.ruleIndex};
    for (const Person& person : People().first(kAttackers)) {
        const auto place = static_cast<u16>(ranking.datas.size());
        ranking.datas.push_back(
            {person.id, place, Game::kServerID, person.name, person.job, person.sex, person.fightPower});
    }
    game.Send(ranking);
}

void FinishDuty(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCTaskEx* duty = DataConfigExtraFactory::GetTaskEx(request.value);
    const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::StationTaskPrice));
    if (!duty || !Pay(game, price, TriggerType::Task)) return;
    for (const auto& [key, target] : duty->targets) {
        CountDeed(game, static_cast<TaskTargetType>(key >> kTargetTypeShift), target.value);
    }
}

}  // namespace

void AddBossFieldAnswers(Answers& answers) {
    answers.On<C2SBossDataMsg>(SendBoss);
    answers.On<C2SSceneRankMsg>(SendDamageRank);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::TroopsStationTask, FinishDuty);
}

}  // namespace ombrix::sandbox
