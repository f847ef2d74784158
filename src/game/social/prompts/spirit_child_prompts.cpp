/*
 * Decides which red dots light up for spirit children, for one child or for a whole tab. The
 * growth checks find the table row of the next level and ask whether its materials are held. The
 * condition table pairs each tab with a check that takes no id, and several of these run the
 * per-child checks over the children.
 */
#include "game/social/prompts/spirit_child_prompts.h"

#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

constexpr u32 kYuHunSlots = 6;
/// The rows of spirit slot n are the levels from 1000 n + 1.
constexpr u32 kYuLingLevelsPerSlot = 1000;

bool IsOwned(u32 childID) {
    return Has(N::SoulBoyLevel, childID);
}

bool AnyOwnedChild(auto&& passes) {
    return AnyCompanion(MonsterType::SoulBoy, [&](u32 child) { return IsOwned(child) && passes(child); });
}

bool CanRerollSkills() {
    return BaptizeSkill(BaptizeMaterialSubType::SoulBoySkill);
}

// An owned child without the materials can still light the tab through `ChuZhan`, but not at its
// last level, where there is no next row.
bool LightsAttrSubTab(u32 childID) {
    if (LingTongAttrTab(childID)) return true;
    return IsOwned(childID) && NextRow(N::SoulBoyLevel, childID) && ChuZhan(N::SoulBoyLevel, childID);
}

// An empty socket only needs a gem for that slot in the bag. A filled one looks up its row by the
// gem's own quality: quality 4 at level 7 asks for the materials of level 8 in quality 4.
bool CanImproveGem(u32 childID, u32 slot) {
    const YuhunData& socket = MainPlayer()->GetYuhunData(static_cast<u16>(childID), slot);
    if (!socket.equipData) return !Bags().GetYuhunEquips(slot).empty();
    return HoldsMaterials(LevelRow(N::SoulBoyYuHun, socket.equipData->quality(), socket.level + 1));
}

const Conditions kConditions{
    {P::LingTongHeChengTab, [] { return XingJunHeChengTab(ExchangeType::SoulBoy); }},
    {P::LingTongAttrSubTab, [] { return AnyCompanion(MonsterType::SoulBoy, LightsAttrSubTab); }},
    {P::LingTongSkillSubTab, [] { return AnyCompanion(MonsterType::SoulBoy, IsOwned) && CanRerollSkills(); }},
    {P::YuLingSubTab, [] { return AnyOwnedChild(YuLingItem); }},
    {P::YuHunSubTab, [] { return AnyOwnedChild([](u32 child) { return YuHunItem(child); }); }},
    {P::YuHunTianFuSubTab, [] { return AnyCompanion(MonsterType::SoulBoy, TianFu); }},
};

}  // namespace

bool LingTongItem(u32 childID) {
    if (!DataConfigFactory::GetMonster(childID)) return false;
    // Skill materials are not tied to a child, so holding them lights every owned one.
    if (!IsOwned(childID)) return CanActivate(childID);
    return CanRerollSkills() || YuLingItem(childID) || YuHunItem(childID) || TianFu(childID);
}

bool LingTongAttrTab(u32 childID) {
    return IsOwned(childID) ? HoldsMaterials(NextRow(N::SoulBoyLevel, childID)) : CanActivate(childID);
}

bool YuLingItem(u32 childID) {
    const auto rowOf = [childID](u32 slot, u32 level) {
        return LevelRow(N::SoulBoyYuLing, childID, slot * kYuLingLevelsPerSlot + level);
    };
    // Slots are counted until one has no first row, so the table must number them without gaps.
    // Slot 2 at level 14 tests row 2 * 1000 + 15 = 2015.
    for (u32 slot = 0; rowOf(slot, 1); ++slot) {
        const u32 level = MainPlayer()->GetYulingData(static_cast<u16>(childID), slot).level;
        if (HoldsMaterials(rowOf(slot, level + 1))) return true;
    }
    return false;
}

bool YuHunItem(u32 childID, u32 slot) {
    for (u32 each = 0; each < kYuHunSlots; ++each) {
        // `kAnyYuHunSlot` is 9, outside 0 to 5, so it never hides a real slot.
        if ((slot == kAnyYuHunSlot || slot == each) && CanImproveGem(childID, each)) return true;
    }
    return false;
}

bool TianFu(u32 childID) {
    return HoldsMaterials(NextRow(N::SoulBoyGeniusLevel, childID));
}

}  // namespace ombrix::prompt
