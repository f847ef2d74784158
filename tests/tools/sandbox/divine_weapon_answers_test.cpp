// The sandbox's divine weapons, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "game/view/ui/game_helper.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The veteran's halberd (purple) stands at level 3 with its primal soul at 3; the sword (red) sleeps.
constexpr u16 kHalberd = 20500, kSword = 20502;
constexpr u16 kWeaponSpark = 20711, kSoulPearl = 20717, kSoulScroll = 20718, kSand = 20715, kFineSand = 20716;

class DivineWeaponAnswersTest : public VeteranGameTest {
protected:
    void Raise(NumericalType line, u16 weapon) { Ask(C2SUpdateNumericalMsg{line, weapon}); }
    u64 Get(NumericalType type, Subtype subtype = {}) { return role().GetNumerical(type, subtype); }
    const std::vector<StAttributeData>& Refined(u16 weapon) {
        return std::ranges::find(role().player.refinementAttrs, weapon, &StRefinementAttr::targetID)->attrs;
    }
};

TEST_F(DivineWeaponAnswersTest, AWeaponAwakensFromItsOwnRowAndRisesByItsQualityWithTheSpiritOfAll) {
    const u32 sparks = role().CountItems(kWeaponSpark);
    Raise(ShenQiLevel, kSword);
    EXPECT_EQ(Get(ShenQiLevel, kSword), 1u);
    EXPECT_EQ(role().CountItems(kWeaponSpark), sparks - 15);  // five for each place after the halberd
    Raise(ShenQiLevel, kHalberd);
    EXPECT_EQ(Get(ShenQiLevel, kHalberd), 4u);
    EXPECT_EQ(role().CountItems(kWeaponSpark), sparks - 15 - 8);
    // Four levels of the halberd, one of the bow and one of the sword: the weapon spirit's first level only.
    EXPECT_EQ(Get(ShenQiLevel, 0), 6u);
    EXPECT_EQ(Get(SuitAttr, ToNumber(ShenQiLevel)), 1u);

    // The rows by quality count towards the power as well.
    const u64 power = Get(FightPower);
    Raise(ShenQiAwaken, kHalberd);
    EXPECT_EQ(Get(ShenQiAwaken, kHalberd), 5u);
    EXPECT_GT(Get(FightPower), power);

    // A sleeping weapon's other lines wait for it.
    Raise(ShenQiAwaken, 20503);
    EXPECT_EQ(Get(ShenQiAwaken, 20503), 0u);
}

TEST_F(DivineWeaponAnswersTest, EachStepOfAWeaponRaisesTheHerosPowerAsItRaisesTheWeaponsTotal) {
    // The bow from its first level, whose own row stays counted, and the halberd from its third.
    for (const u16 weapon : {u16{20501}, kHalberd}) {
        SCOPED_TRACE(weapon);
        const u64 hero = Get(FightPower), weapons = Get(FightPower, ToNumber(ShenQiLevel));
        const u64 level = Get(ShenQiLevel, weapon);
        Raise(ShenQiLevel, weapon);
        ASSERT_EQ(Get(ShenQiLevel, weapon), level + 1);
        EXPECT_GT(Get(FightPower, ToNumber(ShenQiLevel)), weapons);
        EXPECT_EQ(Get(FightPower) - hero, Get(FightPower, ToNumber(ShenQiLevel)) - weapons);
    }
}

TEST_F(DivineWeaponAnswersTest, ThePrimalSoulUnlocksSoulSkillsWhichAreRaisedOnlyOnceOpen) {
    Raise(ShenQiDiHun, kHalberd);  // still locked
    EXPECT_EQ(Get(ShenQiDiHun, kHalberd), 0u);
    const u32 pearls = role().CountItems(kSoulPearl);
    for (int step = 0; step < 4; ++step) Raise(ShenQiNingHun, kHalberd);
    EXPECT_EQ(Get(ShenQiNingHun, kHalberd), 7u);
    // The breakthrough to the second stage costs double.
    EXPECT_EQ(role().CountItems(kSoulPearl), pearls - 2 - 8 - 4 - 4);
    EXPECT_EQ(Get(ShenQiDiHun, kHalberd), 1u);
    EXPECT_EQ(Get(ShenQiMingHun, kHalberd), 0u);

    const u32 scrolls = role().CountItems(kSoulScroll);
    Raise(ShenQiDiHun, kHalberd);
    EXPECT_EQ(Get(ShenQiDiHun, kHalberd), 2u);
    EXPECT_EQ(role().CountItems(kSoulScroll), scrolls - 2);
    Raise(ShenQiDiHun, kHalberd);  // the third level asks for the primal soul's eighth
    EXPECT_EQ(Get(ShenQiDiHun, kHalberd), 2u);
}

TEST_F(DivineWeaponAnswersTest, RefiningProposesWithinTheCapsAndKeepingMakesItTheRefinedValue) {
    const u32 sand = role().CountItems(kSand), fine = role().CountItems(kFineSand);
    for (int roll = 0; roll < 20; ++roll) {
        const std::vector<StAttributeData> before = Refined(kHalberd);
        Ask(C2SRefinementMsg{RefinementType::Artifact, kHalberd, true, false});
        const std::vector<StAttributeData>& after = Refined(kHalberd);
        for (size_t index = 0; index < after.size(); ++index) {
            EXPECT_EQ(after[index].baptizeValue, before[index].baptizeValue);
            EXPECT_GE(after[index].baptizeTempValue, 0) << "fine sand never proposes a loss";
        }
    }
    EXPECT_EQ(role().CountItems(kFineSand), fine - 20);
    EXPECT_EQ(role().CountItems(kSand), sand);

    const std::vector<StAttributeData> proposed = Refined(kHalberd);
    Ask(C2SRefinementMsg{RefinementType::Artifact, kHalberd, false, true});
    const u32 caps[]{3000, 300, 150};
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(Refined(kHalberd)[index].baptizeValue,
                  std::min<i64>(proposed[index].baptizeValue + i64{proposed[index].baptizeTempValue}, caps[index]));
        EXPECT_EQ(Refined(kHalberd)[index].baptizeTempValue, 0);
    }
    // A weapon that sleeps is not refined.
    Ask(C2SRefinementMsg{RefinementType::Artifact, kSword, false, false});
    EXPECT_EQ(role().CountItems(kSand), sand);
}

TEST_F(DivineWeaponAnswersTest, TheWeaponsTotalCountsEveryLineOfEachAndWhatRefiningKeeps) {
    // As the god soul's window counts them one by one: the halberd 7370 with its heaven soul, the bow 2000; the sleeping sword nothing.
    const auto total = [&] { return Get(FightPower, ToNumber(ShenQiLevel)); };
    Raise(ShenQiAwaken, kHalberd);  // a line besides the level
    EXPECT_EQ(total(), 7370u + 2000 + 260);

    // A proposal adds nothing until it is kept; then each point kept counts (hit points half, attack five).
    const std::vector<StAttributeData> before = Refined(kHalberd);
    Ask(C2SRefinementMsg{RefinementType::Artifact, kHalberd, true, false});
    EXPECT_EQ(total(), 7370u + 2000 + 260);
    const std::vector<StAttributeData> proposed = Refined(kHalberd);
    Ask(C2SRefinementMsg{RefinementType::Artifact, kHalberd, false, true});
    i64 gained = 0;
    for (size_t index = 0; index < proposed.size(); ++index) {
        gained += GameHelper::CalculateFightPower(proposed[index].type, Refined(kHalberd)[index].baptizeValue) -
                  GameHelper::CalculateFightPower(before[index].type, before[index].baptizeValue);
    }
    EXPECT_EQ(i64(total()), 7370 + 2000 + 260 + gained);
}

}  // namespace
}  // namespace ombrix::sandbox
