/*
 * Decides the red dots for the role's equipment, skills, looks, runes, forging and bags. The table
 * ties each type to a check put together from the walks and terms in prompt_terms.h, so most
 * checks come down to finding a next row and asking whether its cost is held. PlayerEquip,
 * PlayerRedEquip and Smelt can also be called from outside the table.
 */
#include "game/social/prompts/role_prompts.h"

#include "game/battle/skill_data.h"
#include "game/battle/skill_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

// The worn piece's id finds the link, and the link's referId names the next piece. Recipe and
// needs are both looked up under that second id, not under that of the worn piece.
bool CanForgeNext(const ItemData& worn) {
    const DCExchange* link = DataConfigFactory::GetExchange(worn.id(), ExchangeType::OrangeEquip);
    return link && HoldsMaterials(DataConfigExtraFactory::GetExchangeEx(link->referId, ExchangeType::OrangeEquip)) &&
           MeetsNeeds(DataConfigExtraFactory::GetItemEx(link->referId));
}

bool CanRaiseSkill(u16 skillID) {
    const auto skill = MainPlayer()->GetSkillByID(skillID);
    // A skill must stay below the player's level. At player level 10, a skill of level 9 can go on
    // and is priced by row 10, while one of level 10 stops here.
    if (!skill || skill->level() >= MainPlayer()->level()) return false;

    const DCSkillEx* row = DataConfigExtraFactory::GetSkillEx(skillID);
    const DCDynamicEx* price =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::SkillUpgradeData, skill->level() + 1);
    return row && IsHeld(row->needNumerical) && HoldsFirstCapitals(price);
}

Verdict SkillTab() {
    const SkillManager::Skills& skills = SkillManager::Inst().GetSkillList();
    // An empty list leaves the dot as it is instead of putting it out.
    if (skills.empty()) return kUnchanged;
    return std::ranges::any_of(skills, CanRaiseSkill, &DCSkill::id);
}

// The item id of a look is also its subtype in the level line, so one number serves for the bag's
// side and the stored level. Looks that already have a level are passed over.
bool CanActivateLook(NumericalType line, ItemSubType looks) {
    return AnyItemOf(looks, [line](u32 id) { return !Has(line, id) && HoldsMaterials(LevelRow(line, id, 1)); });
}

bool DanYaoTab() {
    return AnySubtype(N::MeridianElixir, 0,
                      [](u32 elixir) { return HoldsMaterials(LevelRow(N::MeridianElixir, elixir, 1)); });
}

bool FuWenTab() {
    return AnyBetter(Bags().GetBetterFuWenList(), EquipType::Rune1, EquipType::RuneMax) ||
           XingJunHeChengTab(ExchangeType::Rune);
}

// Each slot is a subtype of the line. A slot with no next row gives null, for which HoldsMaterials
// is false, so it cannot light the tab.
bool EquipFoundry(NumericalType line) {
    return AnySlot(EquipType::Weapon, EquipType::EquipMax,
                   [line](EquipType slot) { return HoldsMaterials(NextRow(line, slot)); });
}

bool ItemBagTab() {
    return AnyInBag(ItemContainerType::ItemBag, [](const ItemData& item) {
        return item.subType() != ItemSubType::ChangeNameCard && item.itemCfg()->canUse && item.sn() != 0 &&
               !item.itemCfgEx()->useAffects.empty();
    });
}

const Conditions kConditions{
    {P::PlayerTab, [] { return PlayerEquip() || PlayerRedEquip(); }},
    {P::SkillTab, SkillTab},
    {P::FashionTab, [] { return CanActivateLook(N::FashionLevel, ItemSubType::Fashion); }},
    {P::TitleTab, WhileOpen(OpenFuncType::Title, [] { return CanActivateLook(N::TitleLevel, ItemSubType::Title); })},
    {P::DanYaoTab, DanYaoTab},
    {P::JinMaiTab, [] { return HoldsMaterials(NextRow(N::MeridianVessel)); }},
    {P::FuWenTab, WhileOpen(OpenFuncType::FuWen, FuWenTab)},
    {P::ShenHunTab, [] { return HoldsMaterials(NextRow(N::GodSoul)); }},
    {P::ShenHunShape, [] { return AdvanceSkin(N::GodSoulSkin, ItemSubType::GodSoulSkin); }},
    {P::IntensifyTab, [] { return EquipFoundry(N::IntensifyLevel); }},
    {P::RefineTab, [] { return EquipFoundry(N::RefineLevel); }},
    {P::FoundryTab, [] { return EquipFoundry(N::ForgeLevel); }},
    {P::GemTab, [] { return EquipFoundry(N::GemstoneLevel); }},
    {P::EquipBagTab, Smelt},
    {P::ItemBagTab, ItemBagTab},
};

}  // namespace

bool PlayerEquip() {
    return AnyBetter(Bags().GetBetterEquipList(), EquipType::Weapon, EquipType::EquipMax) ||
           AnyWorn(EquipType::Weapon, EquipType::EquipMax,
                   [](EquipType, const ItemData& worn) { return CanForgeNext(worn); });
}

// Reads the same list of better pieces as PlayerEquip, but for the red slots only, and only once
// the function is open.
bool PlayerRedEquip() {
    return OpenFunction(OpenFuncType::GodEquip) &&
           AnyBetter(Bags().GetBetterEquipList(), EquipType::RedWeapon, EquipType::RedEquipMax);
}

bool Smelt() {
    const u64 pieces = Bags().GetItemCount(0, ItemContainerType::EquipBag);
    const u64 grids = MainNumerical(N::BackpackGridCount);
    // Compares pieces / grids with 4 / 5 without dividing. Of 100 grids, 80 pieces give 400 >= 400
    // and light the dot; 79 give 395 and do not.
    return pieces * 5 >= grids * 4;
}

}  // namespace ombrix::prompt
