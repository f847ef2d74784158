#pragma once

#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {

/// A main player, a scene camera and the battle tracking panel: all that a turn battle needs, without a map.
///
/// Rule index `kRule` exists for the rule types that the tests fight under, with 8 rounds, of which 2 cannot be
/// skipped.
class BattleTest : public PanelTest {
protected:
    static constexpr u16 kRule = 900;
    static constexpr u16 kWolf = 9001;  // a monster row
    // Skills. Each lands its hits after 600 ms and takes a second.
    static constexpr u16 kMelee = 9001;
    static constexpr u16 kVolley = 9002;  // from afar, with an effect on each target
    static constexpr u16 kFlurry = 9003;  // one target after another

    explicit BattleTest(std::vector<InlineTable> moreRows = {});

    static StBattleData Hero(u8 slot, u8 position, u64 hp = 1000);
    static StBattleData Wolf(u8 slot, u8 position, u64 hp = 100);
    static StAttackData Hit(u8 slot, u32 damage, u64 hpLeft, std::vector<StAttachEffectData> effects = {});

    /// The hero in slot 1 against wolves in slots 2 and 3, with a reserve of 70 HP for slot 9.
    void Enter(SceneRuleType rule);
    /// Replays one round and leaves the result open.
    void Replay(std::vector<StAttack> attacks);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, i64 limit = 20'000);
    /// Runs to the end of the replay's first round.
    void FinishRound();

    static BattleManager& battle() { return BattleManager::Inst(); }
    static Ref<BattleUnit> unit(u8 slot) { return battle().GetBattleGroupUnit(slot); }
    /// The numerical requests since the last call, as "type/subtype=value".
    std::vector<std::string> TakeRequests();

    FakeLink _link;
    ui::View _tracking;  // the tracking panel's "Panel"
};

}  // namespace ombrix
