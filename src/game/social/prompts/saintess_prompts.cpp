/*
 * Decides the dots of three XuanNv tabs: growth, the FaQi materials and the ascension with its
 * equipment. The equipment checks are public, and FeiShengTab asks them only at Stage3.
 */
#include "game/social/prompts/saintess_prompts.h"

#include "game/social/prompts/growth_prompts.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;

constexpr u32 kFirstMergedLevel = 3;
constexpr size_t kPiecesPerMerge = 3;

bool XuanNvTab() {
    return Advance(N::XuanNvLevel) || AdvanceReward(N::XuanNvLevel) || ArrtDan(N::XuanNvLevel);
}

Verdict XuanNvFaQiTab() {
    // While locked this answers false and so puts the dot out, unlike WhileOpen, which would leave
    // it.
    if (!OpenFunction(OpenFuncType::FaQi)) return false;
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::XuannvFaqi);
    if (!costs) return kUnchanged;
    return HoldsEitherCapitals(costs);
}

Verdict FeiShengTab() {
    const Subtype stage = MainPlayer()->GetXuannvFeishengStage();
    const DCNumericalEx* next = NextRow(N::XuanNvFeiShengLevel, stage);
    // When the present stage has no further level, the first level of the following stage is the
    // next step: from the end of stage 1 this takes stage 2, level 1.
    if (!next) next = LevelRow(N::XuanNvFeiShengLevel, stage + 1, 1);
    if (!next) return kUnchanged;
    return HoldsMaterials(next) || (stage == XuanNvFeiShengStage::Stage3 && (FeiShengEquipUp() || FeiShengCompound()));
}

const Conditions kConditions{
    {PromptType::XuanNvTab, XuanNvTab},
    {PromptType::XuanNvFaQiTab, XuanNvFaQiTab},
    {PromptType::FeiShengTab, FeiShengTab},
};

}  // namespace

bool FeiShengEquipUp() {
    return AnySlot(EquipType::XuanNv1, EquipType::XuanNvMax,
                   [](EquipType slot) { return HoldsMaterials(NextRow(N::XuanNvIntensify, slot)); });
}

// The price stands on the row of the merged level: pieces of level 3 are checked against row 4.
// The first missing row ends the walk.
bool FeiShengCompound() {
    const u64 money = MainPlayer()->GetMoney(MoneyType::Money);
    for (u32 level = kFirstMergedLevel;; ++level) {
        const DCDynamic* merged = DataConfigFactory::GetDynamic(DynamicDataType::XuanNvFeiShengEquip, level + 1);
        if (!merged) return false;
        if (Bags().GetFeishengEquipList(level).size() >= kPiecesPerMerge && money > merged->dataValue) return true;
    }
}

}  // namespace ombrix::prompt
