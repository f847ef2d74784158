/*
 * Answers questions about the expedition's line-up from one table of companion families and from
 * the main player's expedition data. Find looks a family up for SlotsOf and KindName, and
 * HasFreeSlot combines those places with the current list.
 */
#include "game/view/panels/dungeons/expedition_line_up.h"

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/challenge_prompts.h"
#include "game/types/text_id.h"

namespace ombrix::expedition {
namespace {

using enum NumericalType;

constexpr TextId kKindNames{687};

struct Kind {
    NumericalType type;
    OpenFuncType unlock;  // `Max` for a row that is always there
    u32 slots;
    u32 namePart;
};

// The order here is the order in which AssistTypeList returns the families. Each type may stand
// only once, as Find stops at the first match.
constexpr Kind kKinds[]{
    {kPlayerKind, OpenFuncType::Max, 1, 0},       {PetLevel, OpenFuncType::Max, 4, 1},
    {XianLvLevel, OpenFuncType::XianLv, 2, 2},    {XuanNvLevel, OpenFuncType::XuanNv, 1, 3},
    {SoulBoyLevel, OpenFuncType::LingTong, 4, 4}, {TianShenLevel, OpenFuncType::TianShen, 4, 5},
    {XingJunLevel, OpenFuncType::XingJun, 4, 6},
};

const Kind* Find(NumericalType type) {
    const auto found = std::ranges::find(kKinds, type, &Kind::type);
    return found != std::end(kKinds) ? &*found : nullptr;
}

}  // namespace

std::vector<NumericalType> AssistTypeList() {
    std::vector<NumericalType> kinds;
    for (const Kind& kind : kKinds) {
        if (kind.unlock == OpenFuncType::Max || OpenFunction(kind.unlock, false)) kinds.push_back(kind.type);
    }
    return kinds;
}

u32 SlotsOf(NumericalType kind) {
    const Kind* found = Find(kind);
    // A kind outside the table counts as having 4 places.
    return found ? found->slots : 4;
}

std::string KindName(NumericalType kind) {
    const Kind* found = Find(kind);
    return TextPart(kKindNames, found ? found->namePart : 0);
}

bool IsFixed(NumericalType kind) {
    return kind == kPlayerKind || kind == XuanNvLevel;
}

AssistList& AssistsOf(NumericalType kind) {
    // Needs a main player, which is not checked here. The reference is to the stored list itself,
    // so changes through it alter the line-up.
    return MainPlayer()->expeditionData().assistPool[kind];
}

bool HasFreeSlot(NumericalType kind) {
    // Pets with 3 of 4 places taken pass this test; the prompt's count then decides whether a
    // companion can fill the fourth.
    if (IsFixed(kind) || AssistsOf(kind).size() >= SlotsOf(kind)) return false;
    return prompt::YuanZhengGetCanEmptyCount(kind) > 0;
}

bool AnyFreeSlot(const std::vector<NumericalType>& kinds) {
    return std::ranges::any_of(kinds, HasFreeSlot);
}

const DCDynamicEx* Prices() {
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::ExpeditionPriceData, 1);
}

void Request(NumericalType type, Subtype subType, u32 value) {
    // Without a main player the request is dropped silently.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(type, subType, value);
}

}  // namespace ombrix::expedition
