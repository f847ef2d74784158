/*
 * Checks that what a screen lists as rewards is what the player gets. NoteHoldings takes a
 * snapshot, NoteRewards adds up the listed cells, and ExpectPaid compares that sum with the gains
 * since the snapshot, in both directions. The snapshot and the sum belong together: they are
 * started and cleared as a pair.
 */
#include "drive/driver.h"

#include "drive/screen.h"
#include "engine/datacfg/config_data.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/inspect.h"
#include "sandbox/game.h"
#include "sandbox/game_server.h"

namespace ombrix::drive {
namespace {

/// Adds what the shown cells at and below `node` are bound to, `times` over.
void AddListed(Node& node, u32 times, sandbox::Holdings& listed) {
    if (!ui::IsShown(node)) return;
    if (const Args* params = OmbrixParamBinder::GetParams(&node)) {
        if (const auto capital = params->Get<std::shared_ptr<ConfigCapital>>(0)) {
            const StCapitalData amount{.type = capital->type,
                                       .subType = capital->subType,
                                       .id = capital->id,
                                       .level = capital->level.value,
                                       .count = capital->count.value};
            // Two cells of the same holding add up: counts of 3 and 5 with `times` 2 make 16. The
            // count is widened first, so the product is taken in 64 bits.
            listed[sandbox::HoldingOf(amount)] += i64{amount.count} * times;
            // A bound cell ends the descent, so nothing nested inside it is counted on top.
            return;
        }
    }
    for (Node* child : node.childList()) AddListed(*child, times, listed);
}

}  // namespace

void Driver::NoteHoldings(Words) {
    _ledger = sandbox::LedgerOf(gameServer().game());
    _listed.clear();
}

void Driver::NoteRewards(Words words) {
    const u32 times = words.size() > 1 ? static_cast<u32>(ParseNumber(words[1])) : 1;
    sandbox::Holdings listed;
    AddListed(*FindWidget(words[0]), times, listed);
    if (listed.empty()) throw Failure("{} shows no item or money cell", words[0]);

    // A snapshot already held is kept, so several lists can be noted against one starting point.
    // This must come before the loop, since NoteHoldings also clears the sum.
    if (!_ledger) NoteHoldings({});
    for (const auto& [holding, amount] : listed) _listed[holding] += amount;
}

void Driver::ExpectPaid(Words) {
    if (!_ledger) throw Failure("nothing is noted: note-holdings or note-rewards comes first");
    Settle();
    const sandbox::Holdings gains = sandbox::GainsSince(*_ledger, gameServer().game());

    std::vector<std::string> wrong;
    for (const auto& [holding, amount] : _listed) {
        const auto gain = gains.find(holding);
        // A listed holding that did not grow at all is missing from the gains and counts as 0
        // paid.
        const i64 paid = gain == gains.end() ? 0 : gain->second;
        if (paid != amount) wrong.push_back(fmt::format("listed {}, paid {}", holding.Describe(amount), paid));
    }
    // A fall is a price; a numerical that the list does not name is a count of the feature's own.
    for (const auto& [holding, amount] : gains) {
        if (amount > 0 && holding.type != CapitalType::Numerical && !_listed.contains(holding)) {
            wrong.push_back(fmt::format("paid {}, which is not listed", holding.Describe(amount)));
        }
    }
    // Cleared before the throw, so a failed check leaves nothing behind for the next one.
    _ledger.reset();
    _listed.clear();
    if (!wrong.empty()) throw Failure("{}", fmt::join(wrong, "\n  "));
}

}  // namespace ombrix::drive
