/*
 * Sets up a small turn battle and drives it through the battle manager. The constructor loads the
 * tables, makes the main player and opens the tracking panel, in that order. A test then enters a
 * battle, replays a round of attacks and runs frames until the state it waits for is reached,
 * while the link collects the requests sent on the way.
 */
#include "support/game/battle_fixture.h"

#include "engine/core/format.h"
#include "game/scene/scene_manager.h"

namespace ombrix {

BattleTest::BattleTest(std::vector<InlineTable> moreRows) {
    moreRows.push_back({"monster", R"(
        id    name  shape  icon       level
        9001  Wolf  1001   IconChest  3
    )"});
    moreRows.push_back({"skill", R"(
        id    isRemote  effectType  startEffect  eventTime
        9001  0         0           -            600
        9002  1         1           60001        600
        9003  0         4           -            600
    )"});
    moreRows.push_back({"scene_rule", R"(
        type                                                                                             index  passLimitRound  passWaitRound
        PassBossLevel,Arena,PersonalBoss,TreasureMap,BaShiYiNan,CrossBoss,WangZheZhengBa,TroopsCopymap  900    8               2
    )"});
    LoadSampleTables(moreRows);
    GiveMainPlayer();
    SceneManager::Inst().InitCamera();
    _tracking = Open(PanelEnum::BattleTrackingPanel)["Panel"];
    // The link has been listening since before this body ran, so what the setup sent is dropped
    // here and a test sees only its own requests.
    _link.TakeSent();
}

// Takes slot, position and HP from a wolf's record and replaces the fields that make it a monster,
// so a new field set in Wolf reaches heroes too.
StBattleData BattleTest::Hero(u8 slot, u8 position, u64 hp) {
    StBattleData hero = Wolf(slot, position, hp);
    hero.type = BattleUnitType::Player;
    hero.name = "Mei";
    hero.job = JobType::RenZu;
    hero.templateID = 0;
    return hero;
}

StBattleData BattleTest::Wolf(u8 slot, u8 position, u64 hp) {
    return {.type = BattleUnitType::Monster,
            .battleID = slot,
            .name = "Wolf",
            .templateID = kWolf,
            .curHp = hp,
            .maxHp = hp,
            .positionID = position};
}

// The HP left is stored as given, not worked out from the damage: 30 damage to a wolf with 100 HP
// is Hit(2, 30, 70).
StAttackData BattleTest::Hit(u8 slot, u32 damage, u64 hpLeft, std::vector<StAttachEffectData> effects) {
    return {.targetID = slot, .damage = damage, .curHp = hpLeft, .attachEffect = std::move(effects)};
}

// Slots must differ across both sides, because unit() looks up by slot alone; the hero and the
// first wolf can both have position 8.
void BattleTest::Enter(SceneRuleType rule) {
    battle().EnterBattle(rule, kRule, {Hero(1, 8)}, {Wolf(2, 8), Wolf(3, 7)}, {}, {Wolf(9, 0, 70)});
}

void BattleTest::Replay(std::vector<StAttack> attacks) {
    battle().UpdateBattleRoundData({{1, {}, std::move(attacks)}}, BattleResultType::None);
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, i64 limit) {
    return host().StepUntil(condition, limit);
}

void BattleTest::FinishRound() {
    // ASSERT_TRUE leaves only this method, so after a timeout the test is marked as failed but its
    // next lines still run.
    ASSERT_TRUE(RunUntil([] { return battle().GetCurRounds() == 1; }));
}

std::vector<std::string> BattleTest::TakeRequests() {
    std::vector<std::string> requests;
    for (const auto& request : _link.Take<C2SUpdateNumericalMsg>()) {
        requests.push_back(Format("{0}/{1}={2}", request.type, request.subtype, request.value));
    }
    return requests;
}

}  // namespace ombrix
