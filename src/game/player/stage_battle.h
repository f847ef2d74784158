#pragma once

#include <optional>
#include <vector>

#include "game/net/records/battle_records.h"
#include "game/types/battle_records.h"

namespace ombrix {

class PlayerUnit;
struct DCSceneRule;

/// The one kind of battle that the client decides itself: the role and its companions against a wave of a field stage.
/// It comes out as the records that the server sends for its own battles, and is replayed like those.
class StageBattle {
public:
    /// Lines up the player's side and draws the wave.
    StageBattle(const PlayerUnit& player, const DCSceneRule& rule);

    const std::vector<StBattleData>& attackers() const { return _attackers; }
    const std::vector<StBattleData>& defenders() const { return _defenders; }

    /// Fights until one side has fallen or the stage's rounds are used up.
    std::vector<StBattleRoundsData> Fight();
    /// After `Fight`. Running out of rounds is a failure.
    BattleResultType result() const;

private:
    void GetBattleDatas();
    StBattleData BuildBattleData() const;
    u16 ChosenAssist(AssistType type) const;
    std::optional<StBattleData> GetAssistBattleData(u16 monsterID, AssistType assistType) const;
    void GetPassLevelMonsters();

    void OnAttakSort();
    StBattleRoundsData OnRoundResult(u8 curRounds);
    bool OnAttack(const BattleData& attacker, StAttack& stAttack);
    std::vector<BattleData*> GetRandomTargets(u8 count, bool isAttack);
    bool IsAllDead(bool isAttack) const;

    const PlayerUnit& _player;
    const DCSceneRule& _rule;
    u8 _battleGUID = 0;                          // the last battle slot given out
    OrderedMap<AttributeType, u32> _attributes;  // of every monster of the wave
    std::vector<StBattleData> _attackers;
    std::vector<StBattleData> _defenders;
    std::vector<BattleData> _fighters;  // in the order in which they act
};

/// The chance of a critical hit, in ten-thousandths.
i32 CriticalOdds(const BattleData& attacker, const BattleData& target);
u32 HitDamage(const BattleData& attacker, const BattleData& target, bool isCritical);

}  // namespace ombrix
