#pragma once

#include <vector>

#include "game/net/records/battle_records.h"
#include "sandbox/growth.h"

namespace ombrix {
struct DCSceneRule;
}

// Where the role goes, and the turn battles that the server decides.
namespace ombrix::sandbox {

struct Person;

/// Puts the role on the map of a rule.
void EnterScene(Game& game, const DCSceneRule& rule);
/// The same for its current field stage.
void EnterField(Game& game);

/// One unit of a battle. `Fight` gives it its slot, its place and its health.
struct Fighter {
    StBattleData record;
    Attributes attributes;
    std::vector<u16> skills;  ///< Used in turn; without any, the plain attack.
    /// A foe that comes worn: its health left, of the full health of its attributes. 0 for all of it.
    u64 healthLeft = 0;
};

/// `monsterID` must have a row.
Fighter MonsterFighter(u16 monsterID, Attributes attributes);
/// Another player, in their own looks and name, with the strength and skills of a monster that has a row.
Fighter PersonFighter(const Person& person, u16 monsterID);

/// The role and its companions against these opponents, for at most the rule's `passLimitRound` rounds.
/// Sends the whole record and tells whether the role has won; `damageDealt`, when given, is what its side took
/// off the opponents' health. A fight for damage alone is won by lasting its rounds.
bool Fight(Game& game, const DCSceneRule& rule, std::vector<Fighter> opponents, u64* damageDealt = nullptr,
           bool isForDamage = false);

/// A fight between two others played again for the role to watch, as a record of `type` and `index`: the loser comes
/// worn, so that the one who won stands at the end.
void Replay(Game& game, SceneRuleType type, u16 index, Fighter left, Fighter right, bool leftWins);

/// Whether `Challenge` lets the role in: a rule whose `limitEnterCount` (and entries bought) are used today, whose
/// `needNumerical` the role does not meet, or whose `enterMaterials` it cannot pay once the free entries are used up,
/// is refused before any fight.
bool MayChallenge(Game& game, const DCSceneRule& rule);

/// The general answer to a rule with monsters: refuses what `MayChallenge` refuses, takes `enterMaterials` once the
/// free entries are used up, and fights. The first
/// monster has the `monsterAttrs`, the others a fifth of that health. A win is counted and pays what the rule's window
/// lists for a clear (`showDrops`; the treasure map's `rapidIncomes`, the star realm's `hourIncomes`, the guild
/// dungeons' drops), the first one `passIncomes` too, save in the star realm, whose first defeats are claimed as tasks;
/// a later win of a team stage pays what its card lists for a stage entered (the tribulations' `rapidIncomes`, the
/// team dungeons' `hourIncomes`). True for a win.
bool Challenge(Game& game, const DCSceneRule& rule);

/// The subtype of the numericals that count entries (`RuleEntered` and its like).
u32 RuleKey(SceneRuleType type, u32 index);

}  // namespace ombrix::sandbox
