/*
 * Decides which red dots light up for star lords. The tab checks scan the lords, while
 * `XingJunZiZhi` looks at one lord and writes the aptitude dots into the prompt manager itself.
 * The main tab's check calls it too, so asking about that tab can also change those dots.
 */
#include "game/social/prompts/star_lord_prompts.h"

#include "game/social/prompt_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

constexpr std::pair<PromptType, NumericalType> kAptitudeTabs[] = {
    {P::XingJunZiZhiTab, N::XingJunAptitudeLevel},
    {P::XingJunJueWuTab, N::XingJunJueWuLevel},
    {P::XingJunYuanMaiTab, N::XingJunYuanMaiLevel},
};

bool IsOwned(u32 lordID) {
    return Has(N::XingJunLevel, lordID);
}

/// The rows that all lords share come before a lord's own.
bool CanRaiseAptitude(NumericalType line, u32 lordID) {
    // A lord's own row is looked up only once the shared rows have no next one.
    const DCNumericalEx* shared = NextRow(line, lordID, 0);
    return HoldsMaterials(shared ? shared : NextRow(line, lordID));
}

bool XingJunTab() {
    // Asked once before the scan, since the answer is the same for every lord.
    const bool hasMaterial = HasXingJunMaterial();
    const auto lights = [hasMaterial](u32 lord) {
        if (!IsOwned(lord)) return IsHeld(ActivationItem(lord));
        // The aptitude check comes last and is skipped when an earlier test passes, so the three
        // dots are not rewritten for every lord.
        return hasMaterial || ChuZhan(N::XingJunLevel, lord) || XingJunZiZhi(P::XingJunTab, lord);
    };
    return AnyCompanion(MonsterType::XingJun, lights) || XingJunHeChengTab(ExchangeType::XingJun);
}

bool XingJunShengXingTab(NumericalType line) {
    return AnyCompanion(MonsterType::XingJun,
                        [line](u32 lord) { return IsOwned(lord) && HoldsMaterials(NextRow(line, lord, 0)); });
}

const Conditions kConditions{
    {P::XingJunTab, XingJunTab},
    {P::XingJunShengXingTab, [] { return XingJunShengXingTab(N::XingJunStarLevel); }},
    {P::XingJunXianQiTab, [] { return XingJunShengXingTab(N::XingJunXianQiLevel); }},
};

}  // namespace

bool XingJunZiZhi(PromptType type, u32 lordID) {
    if (!IsOwned(lordID)) return false;

    PromptManager& prompts = PromptManager::Inst();
    const bool isForAll = type == P::XingJunTab || type == P::XingJunZiZhi;
    bool isAnyLit = false;
    for (const auto& [tab, line] : kAptitudeTabs) {
        if (isForAll || type == tab) prompts.SetPromptVisible(tab, CanRaiseAptitude(line, lordID));
        // Tabs that were not recomputed count with the state they already had. With `type` set to
        // `XingJunJueWuTab`, the result is still true if `XingJunZiZhiTab` was lit before.
        isAnyLit |= prompts.GetPromptVisible(tab);
    }
    return isAnyLit;
}

bool XingJunShengXingItem(NumericalType line, u32 lordID) {
    return CanRaiseShared(line, lordID);
}

bool HasXingJunMaterial() {
    // A stack with a count of 0 does not count as material.
    return std::ranges::any_of(Bags().GetItemList(ItemType::Item, ItemSubType::XingJunMaterial),
                               [](const ItemPtr& material) { return material->count() > 0; });
}

}  // namespace ombrix::prompt
