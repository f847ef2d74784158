/*
 * Checks whether fate stones can be equipped, raised, strengthened, awakened or combined.
 * `MingGeTab` joins the separate checks for the tab's dot, treating common and yellow slots apart
 * because each kind is filled from its own spare stones.
 */
#include "game/social/prompts/fate_prompts.h"

#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using E = EquipType;
using N = NumericalType;
using Q = EquipQuality;

constexpr size_t kStonesPerSynthesis = 3;

bool HasSpare(EquipQuality quality) {
    return !Bags().GetMingGes(quality).empty();
}

bool MingGeTab() {
    constexpr Q kCommonQualities[] = {Q::White, Q::Green, Q::Blue, Q::Purple, Q::Orange, Q::Red};
    return Fate(E::MingGe1, E::MingGeMax, std::ranges::any_of(kCommonQualities, HasSpare)) ||
           Fate(E::YellowMingGe1, E::YellowMingGeMax, HasSpare(Q::Yellow)) || FateIntensify() || FateAwake() ||
           FateSynthesise();
}

const Conditions kConditions{
    {PromptType::MingGeTab, MingGeTab},
};

}  // namespace

bool Fate(EquipType first, EquipType end, bool hasSpareStone) {
    return AnySlot(first, end, [hasSpareStone](EquipType slot) {
        const ItemPtr stone = MainPlayer()->GetEquip(slot);
        // The level belongs to the stone, not to the player's numericals: a stone at level 4 needs
        // the materials of row 5. An empty slot depends on the spare stone alone.
        return stone ? HoldsMaterials(LevelRow(N::MingGeUpgradeLevel, stone->id(), stone->level() + 1)) : hasSpareStone;
    });
}

bool FateIntensify() {
    return AnyWorn(E::MingGe1, E::YellowMingGeMax, [](EquipType slot, const ItemData& stone) {
        // Strength is read under the slot while the row is found by the stone's id, so another
        // stone in the slot is judged from the same level.
        return HoldsMaterials(NextRow(N::MingGeIntensifyLevel, slot, stone.id()));
    });
}

bool FateAwake() {
    return AnyWorn(E::YellowMingGe1, E::YellowMingGeMax, [](EquipType, const ItemData& stone) {
        return HoldsMaterials(LevelRow(N::MingGeAwakenLevel, stone.id(), stone.awakenLevel() + 1));
    });
}

bool FateSynthesise() {
    return Bags().GetMingGes(Q::Red).size() >= kStonesPerSynthesis;
}

std::set<u32> HasFateEquipType(EquipType slot) {
    std::set<u32> subtypes;
    for (const auto& [wornIn, stone] : MainPlayer()->equips()) {
        const bool isFateSlot = wornIn >= E::MingGe1 && wornIn < E::YellowMingGeMax;
        // The asked slot is left out so that its own stone does not count against it. Two stones
        // of one subtype give a single entry.
        if (stone && isFateSlot && wornIn != slot) subtypes.insert(stone->subType());
    }
    return subtypes;
}

}  // namespace ombrix::prompt
