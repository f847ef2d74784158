// The treasure hunt, the lucky wheels and the god beast's taming: the hunt's free single draw, paid draws, the batch of
// prizes, the hunt's lucky value, stars and first-draw bonus, and the lists of recent prizes.

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kTenDraws = 10;
constexpr size_t kMaxRecords = 20;

struct Pool {
    MiscType kind;
    TreasureSubtype records;
    u16 uiType;  // the prizes are the ids of this ui-config row's subtype 0, drawn in turn
};

constexpr Pool kPools[]{{MiscType::Treasure, TreasureSubtype::Treasure, 121},
                        {MiscType::GodEquipTreasure, TreasureSubtype::GodEquipTreasure, 123},
                        {MiscType::TotemTreasure, TreasureSubtype::TotemTreasure, 124},
                        {MiscType::AwakenTreasure, TreasureSubtype::AwakenTreasure, 125},
                        {MiscType::ShenShouJiangLin, TreasureSubtype::ShenShouJiangLin, 126}};

const Pool* PoolOf(u32 kind) {
    const auto found = std::ranges::find(kPools, kind, [](const Pool& pool) { return ToNumber(pool.kind); });
    return found == std::end(kPools) ? nullptr : &*found;
}

const Pool* PoolOfRecords(u16 subtype) {
    const auto found = std::ranges::find(kPools, subtype, [](const Pool& pool) { return ToNumber(pool.records); });
    return found == std::end(kPools) ? nullptr : &*found;
}

std::vector<u16> PrizesOf(const Pool& pool) {
    return PoolItems(pool.uiType);
}

struct HuntLog {
    std::map<u16, std::vector<StRecordData>> wins;  // by record subtype
    u64 drawn = 0;
};

std::vector<StRecordData>& WinsOf(Game& game, const Pool& pool) {
    std::vector<StRecordData>& wins = game.role().State<HuntLog>().wins[ToNumber(pool.records)];
    if (wins.empty()) {
        // Others have hunted before the role came.
        const std::vector<u16> prizes = PrizesOf(pool);
        for (const u32 index : {2u, 4u, 7u}) {
            if (!prizes.empty()) wins.push_back({.names = {People()[index].name}, .values = {prizes[index % prizes.size()]}});
        }
    }
    return wins;
}

bool IsFree(const Role& role, MiscType kind, TreasureBtnType button) {
    return button == TreasureBtnType::Once && kind == MiscType::Treasure && role.GetNumerical(MiscNumerical, kind) == 0;
}

/// Pays, then sends the batch: its opening notice, each prize, what the press brings beside them as its row has it (the
/// pouches, which the results leave out, and the hunt's treasure stars), and its closing notice; the records, and for
/// the hunt the lucky value and the bonus flag, follow as their own updates.
void Hunt(Game& game, const C2SUpdateNumericalMsg& request) {
    const Pool* pool = PoolOf(request.subtype);
    if (!pool) return;
    const auto button = static_cast<TreasureBtnType>(request.value);
    const bool free = IsFree(game.role(), pool->kind, button);
    const DCDynamicEx* row = DrawRow(request.subtype, ToNumber(button));
    const ConfigCapital* cost = row ? row->firstCapitals.GetCapital() : nullptr;
    const std::vector<u16> prizes = PrizesOf(*pool);
    if (!cost || prizes.empty() || (!free && !TakeAmount(game, AmountOf(*cost), TriggerType::Treasure))) return;

    const u32 draws = button == TreasureBtnType::Multiple ? kTenDraws : 1;
    const TriggerType trigger = draws == kTenDraws ? TriggerType::TreasureTen : TriggerType::Treasure;
    u64& drawn = game.role().State<HuntLog>().drawn;
    std::vector<StRecordData> won;
    // The free draw is spent before the prizes come, so that the results offer the next one at its price.
    if (free) game.SetNumerical(MiscNumerical, request.subtype, 1, TriggerType::Treasure);
    game.Send(S2CTriggerNotifyMsg{trigger, false});
    for (u32 draw = 0; draw < draws; ++draw) {
        const u16 prize = prizes[drawn++ % prizes.size()];
        GrantItem(game, prize, 1, trigger);
        won.push_back({.names = {game.role().player.name}, .values = {prize}});
    }
    Grant(game, row->secondCapitals, trigger);
    const bool hunt = pool->kind == MiscType::Treasure;
    game.Send(S2CTriggerNotifyMsg{trigger, true});

    std::vector<StRecordData>& wins = WinsOf(game, *pool);
    for (const StRecordData& win : won) {
        wins.push_back(win);
        if (wins.size() > kMaxRecords) wins.erase(wins.begin());
        game.Send(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = ToNumber(pool->records), .record = win});
    }
    if (!hunt) return;
    // The lucky value grows with every draw and starts again once it is full.
    const u64 full = std::max<u64>(GameConstant::GetValue(ConstantType::TreasureMaxLuckVal), 1);
    const u64 luck = game.role().GetNumerical(MiscNumerical, MiscType::TreasureLuckVal) + draws;
    game.SetNumerical(MiscNumerical, MiscType::TreasureLuckVal, luck >= full ? 0 : luck, TriggerType::Treasure);
    if (game.role().GetNumerical(NumericalMask, NumericalMaskSubType::FirstTreasure) == 0) {
        game.SetNumerical(NumericalMask, NumericalMaskSubType::FirstTreasure, 1);
    }
}

void SendWins(Game& game, const C2SQueryRecordMsg& request) {
    const Pool* pool = request.type == RecordType::Treasure ? PoolOfRecords(request.subType) : nullptr;
    if (!pool) return;
    game.Send(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = request.subType, .records = WinsOf(game, *pool)});
}

}  // namespace

void AddTreasureAnswers(Answers& answers) {
    for (const Pool& pool : kPools) answers.OnNumerical(MiscNumerical, ToNumber(pool.kind), Hunt);
    answers.On<C2SQueryRecordMsg>(SendWins);
    // A veteran has some luck from earlier hunts, but has not yet taken the first-draw bonus.
    answers.OnVeteran([](Game& game) { game.role().SetNumerical(MiscNumerical, MiscType::TreasureLuckVal, 37); });
}

}  // namespace ombrix::sandbox
