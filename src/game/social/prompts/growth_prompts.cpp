/*
 * Tells whether a growth line such as mount or wing can progress in some way. `AdcanceTab`
 * combines the checks for levels, rewards, pills, stage items, skills, equipment and, where asked,
 * skins. The table at the end turns it into one condition per line, each held back until the
 * line's function opens. Panels can call the same checks singly.
 */
#include "game/social/prompts/growth_prompts.h"

#include "engine/time/ombrix_time.h"
#include "game/battle/skill_manager.h"
#include "game/player/task_manager.h"
#include "game/social/prompts/prompt_terms.h"
#include "game/social/prompts/reward_prompts.h"

namespace ombrix::prompt {
namespace {

using E = EquipType;
using F = OpenFuncType;
using N = NumericalType;
using P = PromptType;
using S = ItemSubType;

constexpr u8 kSlotsPerLine = 4;

bool HasExpired(const ItemData& item) {
    const DCItem& row = *item.itemCfg();
    // A zero `durationDay` means the item does not expire. The comparison is strict: with a
    // `durationTime` of 7, a difference of 7 days is still valid and 8 is expired.
    return row.durationDay && OmbrixTime::GetDiffDays(item.createTime, OmbrixTime::timestamp()) > row.durationTime;
}

bool CanRaiseAnySkill(NumericalType skillType) {
    return std::ranges::any_of(SkillManager::Inst().GetNumSkills(skillType),
                               [skillType](const DCSkill* skill) { return AdvanceSkill(skillType, skill->id); });
}

Condition LineTab(F function, N line, E firstSlot, N skillType) {
    // The values are captured by copy because the condition runs long after this call has
    // returned. Skins are left out here, since `isSkin` defaults to false.
    return WhileOpen(function, [=] { return AdcanceTab(line, firstSlot, skillType); });
}

Condition LineTab(F function, N line, E firstSlot, N skillType, S itemSubType, N skinType) {
    return WhileOpen(function, [=] { return AdcanceTab(line, firstSlot, skillType, itemSubType, true, skinType); });
}

const Conditions kConditions{
    {P::MountTab, LineTab(F::Mount, N::MountLevel, E::Mount1, N::MountSkill, S::Mount, N::MountSkin)},
    {P::WingTab, LineTab(F::Wing, N::WingLevel, E::Wing1, N::WingSkill, S::Wing, N::WingSkin)},
    {P::GuardingTab,
     LineTab(F::Guarding, N::GuardingLevel, E::Guarding1, N::GuardingSkill, S::Guarding, N::GuardingSkin)},
    {P::GodWeaponTab,
     LineTab(F::GodWeapon, N::GodWeaponLevel, E::GodWeapon1, N::GodWeaponSkill, S::GodWeapon, N::GodWeaponSkin)},
    {P::FaZhenTab, LineTab(F::FaZhen, N::FaZhenLevel, E::FaZhen1, N::FaZhenSkill)},
    {P::XianLvXianWeiTab, LineTab(F::XianWei, N::XianWeiLevel, E::XianWei1, N::XianWeiSkill)},
    {P::HuaNianTab, LineTab(F::HuaNian, N::HuaNianLevel, E::HuaNian1, N::HuaNianSkill)},
    {P::LingQiTab, LineTab(F::LingQi, N::LingQiLevel, E::LingQi1, N::LingQiSkill)},
    {P::TongLingTab, LineTab(F::TongLing, N::TongLingLevel, E::TongLing1, N::TongLingSkill)},
    {P::ShouHunTab, LineTab(F::ShouHun, N::ShouHunLevel, E::ShouHun1, N::ShouHunSkill)},
};

}  // namespace

bool AdcanceTab(NumericalType line, EquipType firstSlot, NumericalType skillType, ItemSubType itemSubType, bool isSkin,
                NumericalType skinType) {
    // The end is exclusive and relies on a line's four slots having consecutive numbers: a first
    // slot of 20 covers 20 to 23.
    const auto slotsEnd = static_cast<EquipType>(ToNumber(firstSlot) + kSlotsPerLine);
    return Advance(line) || AdvanceReward(line) || ArrtDan(line) || CanShootUp(line) || CanRaiseAnySkill(skillType) ||
           AnyBetter(Bags().GetBetterEquipList(), firstSlot, slotsEnd) ||
           (isSkin && AdvanceSkin(skinType, itemSubType));
}

bool Advance(NumericalType line) {
    const DCNumericalEx* next = NextRow(line);
    // `HoldsMaterials` must come first, as it rejects a missing row before `next` is dereferenced.
    // The second test keeps a row that asks for nothing from lighting the dot.
    return HoldsMaterials(next) && !next->materials.empty();
}

bool AdvanceReward(NumericalType line) {
    return AchievementPrompt(TaskManager::Inst().GetAdvanceRewardTaskList(line));
}

bool ArrtDan(NumericalType line) {
    // Pills are checked against row 1 whatever the line's level.
    return HoldsMaterials(LevelRow(N::AttributeDan, line, 1));
}

bool IsShootUpItem(const ItemData& item, NumericalType line) {
    // Subtype and expiry are tested before the tables are read for the line that the item serves.
    if (item.subType() != S::DirectElixir || HasExpired(item)) return false;
    const ConfigCapital* need = item.itemCfgEx()->needNumerical.GetCapital();
    return need && NumericalTypeOf(*need) == line;
}

bool CanShootUp(NumericalType line) {
    return AnyInBag(ItemContainerType::ItemBag, [line](const ItemData& item) { return IsShootUpItem(item, line); });
}

bool AdvanceSkill(NumericalType skillType, u32 skillID) {
    // A skill at level 0 has not been learned and is refused, although it may have a first row to
    // pay for.
    return Has(skillType, skillID) && DataConfigExtraFactory::GetSkillEx(skillID) &&
           IsWithinReach(NextRow(skillType, skillID));
}

bool AdvanceSkin(NumericalType skinType, ItemSubType itemSubType) {
    // Ownership is not asked for: a skin at level 0 is tested against row 1, which makes
    // activation and raising one check.
    return AnyItemOf(itemSubType, [skinType](u32 skin) { return HoldsMaterials(NextRow(skinType, skin)); });
}

}  // namespace ombrix::prompt
