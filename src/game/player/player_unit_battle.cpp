/*
 * Computes a whole field fight up front and hands the finished rounds and result to BattleManager,
 * which plays them. The flag raised on entry lets EndBattle act only on such a fight.
 */
#include "game/battle/battle_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/player/stage_battle.h"

namespace ombrix {

void PlayerUnit::OnUpdateBattlein() {
    if (_sceneType != SceneRuleType::PassLevel) return;
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(_sceneType, _sceneIdx);
    if (!rule) return;

    StageBattle battle(*this, *rule);
    if (battle.defenders().empty()) return;
    const std::vector<StBattleRoundsData> rounds = battle.Fight();

    // Raised after the early returns, so a missing rule or an empty wave leaves the flag as it
    // was.
    _isInPassLevelBattle = true;
    BattleManager::Inst().EnterBattle(_sceneType, _sceneIdx, battle.attackers(), battle.defenders(), {}, {});
    BattleManager::Inst().UpdateBattleRoundData(rounds, battle.result());
}

void PlayerUnit::EndBattle(BattleResultType resultType, bool /*startRefreshMonster*/) {
    if (_isInPassLevelBattle) BattleManager::Inst().EndBattle(resultType, true);
}

}  // namespace ombrix
