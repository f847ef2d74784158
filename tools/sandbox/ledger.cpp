/*
 * Takes a snapshot of what the role holds and compares a later one with it. Amounts are filed
 * under keys of the same form that `HoldingOf` gives a capital, so that bags, counters and mail
 * attachments add up in one map. Call `LedgerOf` before the action and `GainsSince` after it.
 */
#include "sandbox/ledger.h"

#include "engine/core/format.h"
#include "sandbox/game.h"
#include "sandbox/mailbox.h"

namespace ombrix::sandbox {

std::string Holding::Describe(i64 amount) const {
    switch (type) {
        case CapitalType::Money: return Format("{0} of money {1}", amount, subType);
        case CapitalType::Numerical: return Format("{0} of numerical {1}/{2}", amount, subType, level);
        default: return Format("{0} of item {1}", amount, id);
    }
}

Holding HoldingOf(const StCapitalData& capital) {
    switch (capital.type) {
        case CapitalType::Money: return {.type = CapitalType::Money, .subType = capital.subType};
        case CapitalType::Numerical:
            return {.type = CapitalType::Numerical, .subType = capital.subType, .level = capital.level};
        default: return {.type = CapitalType::Item, .id = capital.id};
    }
}

Ledger LedgerOf(Game& game) {
    const Role& role = game.role();
    Ledger ledger;
    for (u8 money = 0; money < ToNumber(MoneyType::Max); ++money) {
        ledger.held[{.type = CapitalType::Money, .subType = money}] = static_cast<i64>(role.GetMoney(MoneyType{money}));
    }
    for (const StItemContainer& bag : role.bags) {
        // Added up, because one id can lie in several stacks: 3 and 4 make 7.
        for (const StItemData& item : bag.items) ledger.held[{.type = CapitalType::Item, .id = item.id}] += item.count;
    }
    const auto numerical = [&](NumericalType type, u32 subtype) {
        // Assigned, not added, so a numerical that is read twice, such as `Exp` when the store
        // lists it too, counts once.
        ledger.held[{.type = CapitalType::Numerical, .subType = static_cast<u8>(ToNumber(type)), .level = subtype}] =
            static_cast<i64>(role.GetNumerical(type, subtype));
    };
    for (const NumericalType type : {NumericalType::Exp, NumericalType::VIPExp}) numerical(type, 0);
    for (const StNumericalUpData& entry : role.player.numericals) numerical(entry.type, entry.subtype);
    for (const StMailData& mail : game.role().State<Inbox>().mails) ledger.mailIDs.insert(mail.mailID);
    return ledger;
}

Holdings GainsSince(const Ledger& before, Game& game) {
    const Ledger now = LedgerOf(game);
    Holdings gains;
    for (const auto& [holding, amount] : now.held) {
        const auto was = before.held.find(holding);
        const i64 change = amount - (was == before.held.end() ? 0 : was->second);
        if (change != 0) gains[holding] = change;
    }
    // An item that is used up has no entry now, so the loop above misses it: 3 before and none now
    // gives -3.
    for (const auto& [holding, amount] : before.held) {
        if (!now.held.contains(holding) && amount != 0) gains[holding] = -amount;
    }
    for (const StMailData& mail : game.role().State<Inbox>().mails) {
        // Attachments already claimed show up in the holdings and would count twice.
        if (before.mailIDs.contains(mail.mailID) || mail.flag == ToNumber(MailFlag::GetReward)) continue;
        for (const StCapitalData& attached : mail.attachList) gains[HoldingOf(attached)] += attached.count;
    }
    // A price of 5 and a new mail with 5 of the same kind cancel out to 0, which is no gain.
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
}

}  // namespace ombrix::sandbox
