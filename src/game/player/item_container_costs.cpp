/*
 * Decides whether the owner meets a cost or condition, and words the notice when not.
 * CheckItemByList passes each capital to CheckItem, which asks Meets; numerical ones go on to
 * MeetsNumerical, which gets the current value from NumericalOf and picks the comparison. Only a
 * failed check with a prompt reaches PromptLack. Nothing is deducted here.
 */
#include "game/player/item_container.h"

#include "game/data/derived_rows.h"
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kNotEnough{9};
constexpr TextId kNeedServerDay{405};
constexpr TextId kUnmetConditions{416};

/// A numerical that a capital can ask for. A capital keeps the subtype in its `level`.
struct Condition {
    NumericalType type;
    Subtype subtype;

    bool Matches(const ConfigCapital& capital) const {
        // The type must be tested first, because the level means a subtype only in a numerical
        // capital.
        return capital.type == CapitalType::Numerical && NumericalTypeOf(capital) == type &&
               capital.level.value == subtype;
    }
};

constexpr Condition kServerDay{NumericalType::MiscNumerical, MiscType::OpenServerDay};
constexpr Condition kArenaRank{NumericalType::MiscNumerical, MiscType::ArenaRank};
constexpr Condition kGuildLevel{NumericalType::TroopsRelated, TroopsRelatedType::TroopsLevel};

/// In the order of the parts of kUnmetConditions.
constexpr Condition kWordedConditions[] = {
    {NumericalType::MiscNumerical, MiscType::MaterialCopymapPassCount},
    {NumericalType::MiscNumerical, MiscType::LingLongPagodasPassCount},
    {NumericalType::MiscNumerical, MiscType::XiangYaoChuMoPassCount},
    {NumericalType::MiscNumerical, MiscType::AnswerCount},
    {NumericalType::EscortsRelated, EscortsSubType::EscortsTotalCount},
    kArenaRank,
    kGuildLevel,
    {NumericalType::MiscNumerical, MiscType::TroopsBattleScore},
    {NumericalType::MiscNumerical, MiscType::BaShiYiNanPassCount},
};

}  // namespace

bool ItemContainer::CheckItem(const ConfigCapital* data, bool isPrompt) const {
    // Null passes, and so does an entry of a list for which As gives null.
    if (!data || Meets(*data)) return true;
    if (isPrompt) PromptLack(*data);
    return false;
}

bool ItemContainer::CheckItemByList(const OmbrixDataFunc& func, bool isPrompt) const {
    if (func.empty()) return true;
    return func.Exec([&](const ConfigData& value) { return CheckItem(value.As<ConfigCapital>(), isPrompt); });
}

bool ItemContainer::Meets(const ConfigCapital& data) const {
    switch (data.type) {
        case CapitalType::Money: return _owner.GetMoney(MoneyTypeOf(data)) >= data.count.value;
        // Counts the stacks of all bags together, as ItemBag is the default container.
        case CapitalType::Item: return GetItemCount(data.id) >= data.count.value;
        case CapitalType::Numerical: return MeetsNumerical(data);
        default: return true;
    }
}

bool ItemContainer::MeetsNumerical(const ConfigCapital& data) const {
    const u32 value = NumericalOf(data);
    // With 100 asked for, rank 50 passes and rank 150 fails.
    if (kArenaRank.Matches(data)) return value <= data.count.value;  // the smaller, the better
    // Strictly below: with a limit of 3, two purchases so far pass and three fail.
    if (NumericalTypeOf(data) == NumericalType::DynTaskBuyCount) return value < data.count.value;  // a limit
    return value >= data.count.value;
}

u32 ItemContainer::NumericalOf(const ConfigCapital& data) const {
    const NumericalType type = NumericalTypeOf(data);
    if (type == NumericalType::Level) return _owner.level();
    if (type == NumericalType::VIPLevel) return _owner.vipLevel();
    if (kServerDay.Matches(data)) return PlayerManager::Inst().GetServerOpenDay();
    if (kGuildLevel.Matches(data)) {
        // Without a guild the value falls through to the owner's own numerical below.
        if (const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData()) return guild->level();
    }
    return _owner.GetNumerical(type, data.level.value);
}

std::string ItemContainer::GetLackText(const ConfigCapital& data) {
    if (kServerDay.Matches(data)) return TextOf(kNeedServerDay, data.count.value);
    for (int part = 0; part < Count(kWordedConditions); ++part) {
        // The index in the table is also the index of the text part, so kArenaRank, at index 5,
        // takes part 5. Inserting a condition in the middle shifts the texts of those after it.
        if (kWordedConditions[part].Matches(data)) return TextPart(kUnmetConditions, part);
    }
    return TextOf(kNotEnough, GameHelper::GetItemName(data, true));
}

void ItemContainer::PromptLack(const ConfigCapital& data) const {
    if (data.type == CapitalType::Item) {
        // Cannot wrap below zero, since CheckItem calls this only after Meets has found too few:
        // 10 needed and 4 held gives 6.
        const u32 missing = data.count.value - GetItemCount(data.id);
        OpenPanel(PanelEnum::MaterialObtainPanel, {data.id, data.subType, data.type, nullptr, missing});
    }
    // Reached for items too, so a missing item both opens the panel and gives a notice.
    AddBroadcast(GetLackText(data));
}

}  // namespace ombrix
