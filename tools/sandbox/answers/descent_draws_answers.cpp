// The sky-god and star-lord descent draws: the day's free single draw, paid draws and the list of recent prizes.

#include <map>
#include <vector>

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

// A draw's prize ids run consecutively from `firstPrize`, so 21201 with 3 prizes covers 21201 to
// 21203. `prizes` divides in a modulo and must not be zero.
struct Descent {
    MiscType kind;
    TreasureSubtype records;
    u16 firstPrize;
    u16 prizes;
};

// `kind` is also the `MiscNumerical` subtype that marks the free draw as used.
constexpr Descent kDescents[]{{MiscType::TianShenJiangLin, TreasureSubtype::TianShenJiangLin, 21201, 3},
                              {MiscType::XingJunLinShi, TreasureSubtype::XingJunLinShi, 21501, 3}};

const Descent* DescentOf(u32 kind) {
    for (const Descent& descent : kDescents) {
        if (ToNumber(descent.kind) == kind) return &descent;
    }
    return nullptr;
}

const Descent* DescentOfRecords(u16 subtype) {
    for (const Descent& descent : kDescents) {
        if (ToNumber(descent.records) == subtype) return &descent;
    }
    return nullptr;
}

// Kept in the role's state. `drawn` is shared by both descents, so a draw in one also moves the
// other's prize cycle on.
struct DrawLog {
    std::map<u16, std::vector<StRecordData>> wins;  // by record subtype
    u64 drawn = 0;
};

// Returns a reference into the role's state, so a caller's `push_back` is kept.
std::vector<StRecordData>& WinsOf(Game& game, const Descent& descent) {
    std::vector<StRecordData>& wins = game.role().State<DrawLog>().wins[ToNumber(descent.records)];
    if (wins.empty()) {
        // Others have drawn before the role came.
        for (const u32 index : {1u, 5u}) {
            // With three prizes from 21201, index 1 gives 21202 and index 5 gives 21203.
            wins.push_back({.names = {People()[index].name}, .values = {descent.firstPrize + index % descent.prizes}});
        }
    }
    return wins;
}

void DrawPrizes(Game& game, const C2SUpdateNumericalMsg& request) {
    const Descent* descent = DescentOf(request.subtype);
    if (!descent) return;
    const auto button = static_cast<TreasureBtnType>(request.value);
    // Only a single draw can be free, and only while the day's mark is 0, to which the new day
    // resets it.
    const bool free = button == TreasureBtnType::Once && game.role().GetNumerical(MiscNumerical, request.subtype) == 0;
    // The price is looked up even for a free draw, so a button without one is refused before
    // anything is granted.
    const ConfigCapital* cost = DrawPrice(request.subtype, ToNumber(button));
    if (!cost || (!free && !TakeAmount(game, AmountOf(*cost), TriggerType::Treasure))) return;

    u64& drawn = game.role().State<DrawLog>().drawn;
    const u32 draws = button == TreasureBtnType::Multiple ? kTenDraws : 1;
    for (u32 draw = 0; draw < draws; ++draw) {
        // Prizes go in turn, not by chance: from `drawn` 0, ten draws start and end on 21201, and
        // the next gives 21202.
        const u16 prize = static_cast<u16>(descent->firstPrize + (drawn++ % descent->prizes));
        GrantItem(game, prize, 1, TriggerType::Treasure);
        StRecordData win{.names = {game.role().player.name}, .values = {prize}};
        WinsOf(game, *descent).push_back(win);
        game.Send(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = ToNumber(descent->records), .record = win});
    }
    // Paid draws leave the mark alone, so a ten-draw does not use up the free one.
    if (free) game.SetNumerical(MiscNumerical, request.subtype, 1, TriggerType::Treasure);
}

void SendWins(Game& game, const C2SQueryRecordMsg& request) {
    // Other record types and unknown subtypes get no reply from here.
    const Descent* descent = request.type == RecordType::Treasure ? DescentOfRecords(request.subType) : nullptr;
    if (!descent) return;
    game.Send(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = request.subType, .records = WinsOf(game, *descent)});
}

}  // namespace

void AddDescentDrawsAnswers(Answers& answers) {
    for (const Descent& descent : kDescents) answers.OnNumerical(MiscNumerical, ToNumber(descent.kind), DrawPrizes);
    answers.On<C2SQueryRecordMsg>(SendWins);
}

}  // namespace ombrix::sandbox
