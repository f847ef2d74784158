/*
 * Tells whether a divine weapon has an upgrade the player can pay for. The tab condition runs
 * `ShenQiItem` over the weapons while the artifact function is open, and `ShenQiItem` in turn
 * combines the checks of the separate lines. Each of those checks tests ownership itself, directly
 * or through `NextRowOfWeapon`, so panels can call them alone.
 */
#include "game/social/prompts/divine_weapon_prompts.h"

#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;

bool IsOwned(u32 itemID) {
    return Has(N::ShenQiLevel, itemID);
}

/// Most lines have their rows by the weapon's quality. Null for a weapon that is not owned.
const DCNumericalEx* NextRowOfWeapon(NumericalType line, u32 itemID) {
    const DCItem* weapon = DataConfigFactory::GetItem(itemID);
    return weapon && IsOwned(itemID) ? NextRow(line, itemID, weapon->quality) : nullptr;
}

// Refined means that each attribute with a cap has reached it: values 10 and 8 against caps 10 and
// 9 are not enough. An attribute without a cap is passed over, and a weapon with no attributes yet
// counts as unrefined.
bool IsFullyRefined(const std::vector<AttributeData>& attrs, const OmbrixDataFunc& caps) {
    for (i32 index = 0; index < Count(attrs); ++index) {
        const ConfigAttribute* cap = caps.GetAttribute(index);
        if (cap && At(attrs, index)->baptizeValue < cap->value.value) return false;
    }
    return !attrs.empty();
}

/// One is enough, whatever the list asks for.
bool HoldsAnyOfFirst(const OmbrixDataFunc& costs) {
    const ConfigCapital* first = costs.GetCapital();
    return first && Bags().GetItemByID(first->id);
}

const Conditions kConditions{
    {PromptType::ShenQiTab,
     WhileOpen(OpenFuncType::Artifact, [] { return AnyItemOf(ItemSubType::ShenQi, ShenQiItem); })},
};

}  // namespace

bool ShenQiItem(u32 itemID) {
    if (!DataConfigFactory::GetItem(itemID)) return false;
    // A weapon not owned has activation as its one way to light, so the checks of the other lines
    // are skipped.
    if (!IsOwned(itemID)) return HoldsMaterials(LevelRow(N::ShenQiLevel, itemID, 1));
    return HoldsMaterials(NextRowOfWeapon(N::ShenQiLevel, itemID)) || ShenQiJiLing(itemID) || ShenQiAwake(itemID) ||
           ShenYuan(itemID) || LianShen(itemID) || ShenQiYuanHun(itemID);
}

bool ShenQiJiLing(u32 itemID) {
    // Rows of this line are found by the weapon's own id, not by its quality.
    return IsOwned(itemID) && HoldsMaterials(NextRow(N::ShenQiJiLing, itemID));
}

bool ShenQiAwake(u32 itemID) {
    return HoldsMaterials(NextRowOfWeapon(N::ShenQiAwaken, itemID));
}

bool ShenYuan(u32 itemID) {
    return HoldsMaterials(NextRowOfWeapon(N::ShenQiShenYuan, itemID));
}

bool LianShen(u32 itemID) {
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::ShenQiRefinement, 1);
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::LianShen);
    if (!IsOwned(itemID) || !limits || !costs) return false;
    if (!HoldsAnyOfFirst(costs->firstCapitals) && !HoldsAnyOfFirst(costs->secondCapitals)) return false;

    // This row keeps attributes in its column of capitals.
    OmbrixDataFunc caps;
    // If the caps cannot be parsed the answer is false, because there is nothing to compare with.
    return caps.Parse(ConfigType::Attr, limits->firstCapitals) &&
           !IsFullyRefined(MainPlayer()->GetLianShenBaptizeAttr(static_cast<u16>(itemID)), caps);
}

bool ShenQiYuanHun(u32 itemID) {
    if (!DataConfigFactory::GetItem(itemID)) return false;
    // Condensing asks for needed numericals as well as materials. The three soul lines ask for
    // materials alone.
    return IsWithinReach(NextRowOfWeapon(N::ShenQiNingHun, itemID)) || YuanHun(N::ShenQiTianHun, itemID) ||
           YuanHun(N::ShenQiDiHun, itemID) || YuanHun(N::ShenQiMingHun, itemID);
}

bool YuanHun(NumericalType soulLine, u32 itemID) {
    // The soul line must already be above level 0, so a line that has not been started does not
    // light.
    return IsOwned(itemID) && CanRaiseShared(soulLine, itemID);
}

}  // namespace ombrix::prompt
