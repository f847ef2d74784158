// What the battle layer keeps besides the replay: rooms, HP on the map, buffs, drops and skill lists.
#include "engine/event/event_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/buff_container.h"
#include "game/battle/drop_manager.h"
#include "game/battle/skill_manager.h"
#include "game/data/battle_rows.h"
#include "game/data/game_constant.h"
#include "game/scene/monster_unit.h"
#include "game/types/event_types.h"
#include "support/game/battle_fixture.h"
#include "support/game/notices.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleStateTest : public BattleTest {
protected:
    // The id of the unit in the scene, as opposed to kWolf, which names the kind of monster.
    static constexpr u32 kSceneWolf = 500;

    BattleStateTest()
        : BattleTest({{"buff", R"(
              id    interval  count  affects
              9001  500       6      5|#2|1
          )"}}) {}

    static Ref<BattleUnit> PlaceWolf() {
        return BattleUnitManager::Inst().CreateBattleUnit<MonsterUnit>(BattleUnitType::Monster, kSceneWolf, 1, kWolf,
                                                                       "Models/Attackers/1001");
    }
};

TEST_F(BattleStateTest, JoiningARoomIsRefusedWithTheFirstReasonThatApplies) {
    const auto refusal = [](SceneRuleType rule) {
        // Each request must be refused, and the notice shown last gives the reason.
        EXPECT_FALSE(battle().JoinTeamRoom(rule, kRule, 1, 1));
        return ShownNotices().back();
    };
    EXPECT_EQ(refusal(SceneRuleType::TroopsCopymap), TextOf(TextId{812}));
    // Rule n requires n - 1 passes. With kRule - 2 that reason comes first; with one more pass the
    // check moves on to the next.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::BaShiYiNanPassCount, kRule - 2);
    EXPECT_EQ(refusal(SceneRuleType::BaShiYiNan), TextOf(TextId{813}));
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::BaShiYiNanPassCount, kRule - 1);
    EXPECT_EQ(refusal(SceneRuleType::BaShiYiNan), TextOf(TextId{811})) << "the player is not in the field";
    Enter(SceneRuleType::Arena);
    // The request that gave notice 812 above gives 814 once the player is in the arena.
    EXPECT_EQ(refusal(SceneRuleType::TroopsCopymap), TextOf(TextId{814}));
    // Refusals are decided on the client, so nothing has gone to the server.
    EXPECT_THAT(_link.Take<C2SJoinTeamRoomMsg>(), IsEmpty());
}

TEST_F(BattleStateTest, RoomsFollowTheServer) {
    constexpr SceneRuleType kType = SceneRuleType::BaShiYiNan;
    battle().UpdateTeamRoomList(kType, 1, {{7, 1, 1, "Lin"}, {8, 1, 1, "Bao"}});
    // Room 8 is already listed, so its entry is replaced. With true as the last argument, a room
    // that is not listed, such as 9, is not added.
    battle().AddTeamRoom(kType, 1, {8, 1, 3, "Shu"}, true);
    battle().AddTeamRoom(kType, 1, {9, 1, 1, "Unlisted"}, true);
    battle().RemoveTeamRoom(kType, 1, 7);
    EXPECT_THAT(battle().GetTeamRoomList(kType, 1), ElementsAre(testing::FieldsAre(8, 1, 3, "Shu")));

    const u32 self = MainPlayer()->playerID();
    battle().UpdateTeamRoomInfoData(kType, 1, {{.playerID = 5, .name = "Shu", .isCaptain = true}});
    battle().AddTeamRoomMember({.playerID = self, .name = "Tester"});
    battle().TeamRoomChangeCaptain(self);
    // Naming a new captain takes the mark from the old one, who is still first in the list.
    EXPECT_FALSE(battle().GetMainTeamRoomInfoData()->playerList[0].isCaptain);
    battle().RemoveTeamRoomMember(5, false);
    EXPECT_THAT(battle().GetMainTeamRoomInfoData()->playerList,
                ElementsAre(testing::Field(&TeamRoomPlayerData::isCaptain, true)));

    Enter(SceneRuleType::PassLevel);
    EXPECT_TRUE(battle().GetMainTeamRoomInfoData()) << "stage battles go on while the team gathers";
    // When the player is the one who leaves, the whole team room is dropped, not just the member.
    battle().RemoveTeamRoomMember(self, true);
    EXPECT_FALSE(battle().GetMainTeamRoomInfoData());
}

TEST_F(BattleStateTest, HpOnTheMapHasSixtyFourBitsAndStaysWithinItsBounds) {
    constexpr u64 kHugeHp = u64{1} << 32;
    std::vector<u32> fallen;
    AddListener<EventTypes::MonsterDead>(Owner(host()), [&](u32 monster) { fallen.push_back(monster); });
    const Ref<BattleUnit> wolf = PlaceWolf();

    // Current and maximum HP. Cut to 32 bits the current value would be 0, and the wolf would
    // count as dead.
    battle().OnSyncBattleUnitHP(kSceneWolf, kHugeHp, kHugeHp + 5);
    // A positive change heals, and 100 is capped by the 5 that are missing.
    battle().OnSynBuffDamage(AttributeType::HP, kSceneWolf, 100);
    EXPECT_EQ(wolf->curHP(), kHugeHp + 5);
    EXPECT_THAT(fallen, IsEmpty());

    battle().OnSyncBattleUnitHP(kSceneWolf, 10, 100);
    // The smallest i32 has no positive counterpart in 32 bits, so its size can't be taken there by
    // negating it. The HP stops at 0 and does not wrap around.
    battle().OnSynBuffDamage(AttributeType::HP, kSceneWolf, std::numeric_limits<i32>::min());
    EXPECT_EQ(wolf->curHP(), 0u);
    battle().OnSyncBattleUnitHP(kSceneWolf, 0, 100);
    // The second report of 0 HP announces no second death. The event carries the kind of monster,
    // not the id in the scene.
    EXPECT_THAT(fallen, ElementsAre(kWolf));
}

TEST_F(BattleStateTest, AHitTakesAtMostTheHpLeftAndAHealAtMostTheMissingHp) {
    constexpr u32 kTarget = kSceneWolf + 10, kAttacker = kSceneWolf + 11;
    const auto place = [](u32 id) {
        return BattleUnitManager::Inst().CreateBattleUnit<MonsterUnit>(BattleUnitType::Monster, id, 1, kWolf,
                                                                       "Models/Attackers/1001");
    };
    const Ref<BattleUnit> wolf = place(kTarget);
    // The attacker must exist for the damage calls below; the manager keeps it without a reference
    // here.
    place(kAttacker);
    const struct {
        u64 hp;
        std::vector<i32> changes;
        u64 left;
    } cases[] = {
        {80, {-79}, 1},
        {80, {-80}, 0},
        {80, {-81}, 0},
        {80, {20}, 100},
        {80, {21}, 100},
        // The hit stops at 0 before the heal is added, and the heal then counts in full.
        {80, {-150, 30}, 30},
        {80, {40, -50}, 50},
    };
    for (const auto& [hp, changes, left] : cases) {
        // Sets the HP afresh, also after a case that ended at 0, so the cases don't depend on each
        // other. In the last one 80 + 40 stops at 100, and taking 50 leaves 50, not 70.
        battle().OnSyncBattleUnitHP(kTarget, hp, 100);
        for (const i32 change : changes) battle().OnSynDamage(kAttacker, kTarget, change, false);
        EXPECT_EQ(wolf->curHP(), left) << hp << " changed by " << testing::PrintToString(changes);
    }
}

TEST_F(BattleStateTest, ABuffIsAnnouncedOnceWhenItComesAndOnceWhenItGoes) {
    std::vector<bool> announced;
    AddListener<EventTypes::BuffIconEvent>(Owner(host()),
                                           [&](bool added, const BuffPtr&) { announced.push_back(added); });
    // The reference points into the unit and outlives the Ref returned here, because the manager
    // keeps the wolf alive.
    const BuffContainer& buffs = PlaceWolf()->buffContainer();
    // The repeated buff and the id without a table row are not announced.
    for (const u32 id : {9001, 9001, 9999}) battle().AddBuff(kSceneWolf, id);
    // The row's interval of 500 times its count of 6.
    EXPECT_EQ(buffs.GetBuffData(9001)->buffCD(), 3000u);
    EXPECT_TRUE(buffs.HasBuff(BuffAffectType::Dizziness));

    battle().RemoveBuff(kSceneWolf, 9001);
    battle().RemoveBuff(kSceneWolf, 9001);
    EXPECT_FALSE(buffs.HasBuff(BuffAffectType::Dizziness));
    EXPECT_THAT(announced, ElementsAre(true, false));
}

TEST_F(BattleStateTest, LikeDropsAddUpAndAreAnnouncedOnce) {
    DropManager& drops = DropManager::Inst();
    const u32 coins = ToNumber(MoneyType::Money);
    drops.AddDropBroadcasts(0, coins, CapitalType::Money, 30, EquipQuality::Green, TriggerType::None);
    drops.AddDropBroadcasts(0, coins, CapitalType::Money, 12, EquipQuality::Red, TriggerType::None);
    drops.AddDropBroadcasts(5, 0, CapitalType::Item, 0, EquipQuality::Red, TriggerType::None);
    // Both money drops share one entry, which keeps the quality of the first. The item with id 0
    // and amount 0 adds none. The check is an assertion because the next line reads the entry.
    ASSERT_EQ(drops.GetDropBroadcasts().size(), 1u);
    EXPECT_EQ(drops.GetDropBroadcasts()[0].quality(), EquipQuality::Green);

    // Clearing is what shows the notice, with the sum 30 + 12. The second call finds nothing left
    // to announce.
    drops.ClearDropBroadcast();
    drops.ClearDropBroadcast();
    EXPECT_THAT(ShownNotices(), ElementsAre(testing::HasSubstr("42")));
}

TEST(SkillManagerTest, ListsSkillsByTheCurrentRoleAndByFeature) {
    LoadTables({{"skill", R"(
        id  needJob  numericalType  affects  desc
        1   RenZu    -              1|150    Deals {0} more
        2   MoZu     -              -        Plain
        3   None     #WingLevel|1   -        -
    )"}});
    SkillManager& skills = SkillManager::Inst();
    // Matches a list with exactly one skill, so an extra row would fail as well.
    const auto hasId = [](u16 id) { return ElementsAre(testing::Field(&DCSkill::id, id)); };
    EXPECT_THAT(skills.GetNumSkills(NumericalType::WingLevel), hasId(3));
    // The placeholder takes the second number of the row's affects. A skill that is not in the
    // table gives an empty text.
    EXPECT_EQ(skills.GetSkillDesc(1, 1), "Deals 150 more");
    EXPECT_EQ(skills.GetSkillDesc(4, 1), "");

    GiveMainPlayer({.job = JobType::RenZu});
    // Skill 3 names no job and is absent from both roles' lists. The list follows the current
    // player, so changing the role is enough to change it.
    EXPECT_THAT(skills.GetSkillList(), hasId(1));
    GiveMainPlayer({.job = JobType::MoZu});
    EXPECT_THAT(skills.GetSkillList(), hasId(2));
}

}  // namespace
}  // namespace ombrix
