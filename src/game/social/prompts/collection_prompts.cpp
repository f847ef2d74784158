// The red dots of what the role collects: talismans, totems and illustration cards.

#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

// ---- Talismans. ----

bool FaBaoTab() {
    // A dot needs both a talisman in the bag and an opened slot with nothing worn; an empty bag
    // settles it before the slots are searched.
    if (Bag(ItemContainerType::FabaoBag).empty()) return false;
    return AnySlot(EquipType::FaBao1, EquipType::FaBaoMax,
                   [](EquipType slot) { return Has(N::TalismanGrid, slot) && !MainPlayer()->GetEquip(slot); });
}

bool FaBaoShengJiTab() {
    return AnyWorn(EquipType::FaBao1, EquipType::FaBaoMax, [](EquipType slot, const ItemData&) {
        const u32 level = MainNumerical(N::TalismanGrid, slot);
        // Level 0 is a slot that is not opened. Otherwise the price is in the row of the next
        // level: a slot at level 4 reads row 5.
        return level != 0 &&
               HoldsFirstCapitals(DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TalismanUpgrade, level + 1));
    });
}

bool FaBaoFenJieTab() {
    // Locked talismans do not count, so a bag holding only those leaves the dot dark.
    return AnyInBag(ItemContainerType::FabaoBag, [](const ItemData& talisman) { return !talisman.hasLock(); });
}

// ---- Totems. ----

constexpr u32 kMinFormationLevel = 31;
constexpr u32 kFormationPositions = 10;
/// Under `TotemZhenWeiCount`, subtype 0 counts the opened positions, and those from here hold their totems.
constexpr u32 kFirstPositionSubtype = 100;

bool TotemTab() {
    return AnySubtype(N::TotemLevel, 1, [](u32 totem) {
        const DCNumericalEx* next = NextRow(N::TotemLevel, totem);
        // Without a next row the totem cannot rise. This test must precede the lookup below, which
        // dereferences its result unchecked.
        if (!next) return false;
        const u32 level = MainNumerical(N::TotemLevel, totem) + 1;
        // A nonzero stage in the row of the coming level marks a breakthrough, which has to meet
        // all needs; an ordinary step asks only for materials. A totem at level 9 is judged by row
        // 10.
        const bool isBreakthrough = DataConfigFactory::GetNumerical(N::TotemLevel, totem, level)->stage != 0;
        return isBreakthrough ? MeetsNeeds(next) : HoldsMaterials(next);
    });
}

u32 CountTotemsFitForFormation() {
    u32 count = 0;
    for (u32 totem = 1; DataConfigFactory::GetNumerical(N::TotemZhenLingLevel, totem, 1); ++totem) {
        // Level 30 is too low and 31 is enough, but the totem also needs a TotemZhenLingLevel of
        // its own.
        if (MainNumerical(N::TotemLevel, totem) >= kMinFormationLevel && Has(N::TotemZhenLingLevel, totem)) ++count;
    }
    return count;
}

bool TotemZhenLingTab() {
    u32 filled = 0;
    for (u32 position = 0; position < kFormationPositions; ++position) {
        // The ten positions are stored under subtypes 100 to 109, and a nonzero value means that
        // the position is taken.
        if (Has(N::TotemZhenWeiCount, kFirstPositionSubtype + position)) ++filled;
    }
    const u32 opened = MainNumerical(N::TotemZhenWeiCount);
    // Totems already placed are part of the fit ones, so there must be more fit totems than filled
    // positions. With 4 opened and 3 filled, 5 fit totems light the dot and 3 do not.
    const bool canFill = opened > filled && CountTotemsFitForFormation() > filled;
    return canFill || (opened != 0 && HoldsMaterials(NextRow(N::TotemZhenWeiCount)));
}

bool ZhenLingTab() {
    return AnySubtype(N::TotemZhenLingLevel, 1, [](u32 totem) {
        // Materials alone are not enough: the totem itself must be owned.
        return Has(N::TotemLevel, totem) && HoldsMaterials(NextRow(N::TotemZhenLingLevel, totem));
    });
}

bool ZhenQiTab() {
    return AnySubtype(N::TotemZhenQiLevel, 1,
                      [](u32 totem) { return HoldsMaterials(NextRow(N::TotemZhenQiLevel, totem)); });
}

// ---- Illustration cards. ----

bool TuJianActive() {
    // A card in the bag counts only while it has no star yet.
    return AnyInBag(ItemContainerType::TuJianBag, [](const ItemData& card) { return !Has(N::TuJianStar, card.id()); });
}

bool CanRaiseCard(u32 cardID) {
    // A card without a star has first to be activated, which TuJianActive covers.
    if (!Has(N::TuJianStar, cardID)) return false;
    const DCItem& card = *DataConfigFactory::GetItem(cardID);
    // Cards of the same quality and subtype share their rows: quality 4 with subtype 2 gives 402.
    // The level still comes from the card's own id.
    const u32 rowSubtype = ToNumber(card.quality) * 100u + ToNumber(card.subType);
    return HoldsMaterials(NextRow(N::TuJianStar, cardID, rowSubtype));
}

bool TuJianStar() {
    for (const TuJianType type : {TuJianType::YaoShou, TuJianType::Xian, TuJianType::Shen}) {
        const std::vector<u32>& cards = MainPlayer()->GetAllItemDatas(ItemType::TuJian, type);
        if (cards.empty()) break;
        if (std::ranges::any_of(cards, CanRaiseCard)) return true;
    }
    return false;
}

const Conditions kConditions{
    {P::FaBaoTab, FaBaoTab},
    {P::FaBaoShengJiTab, FaBaoShengJiTab},
    {P::FaBaoDaZaoTab,
     [] {
         // Holding one of the two prices is enough to light this tab.
         return HoldsEitherCapitals(
             DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::Talisman));
     }},
    {P::FaBaoFenJieTab, FaBaoFenJieTab},
    {P::TotemTab, TotemTab},
    {P::TotemZhenLingTab, TotemZhenLingTab},
    {P::ZhenLingTab, ZhenLingTab},
    {P::ZhenQiTab, ZhenQiTab},
    {P::TuJianActive, TuJianActive},
    {P::TuJianStar, TuJianStar},
    {P::TuJianResolve, [] { return !Bag(ItemContainerType::TuJianBag).empty(); }},
};

}  // namespace

}  // namespace ombrix::prompt
