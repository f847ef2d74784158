// What the sandbox's claims pay, weighed by the ledger: each pays once, and asked again pays nothing.

#include <gmock/gmock.h>

#include "game/net/messages.h"
#include "sandbox/ledger.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

/// The growths of items and moneys; a fall is a price and a numerical a count of the feature's own.
Holdings Paid(const Holdings& gains) {
    Holdings paid;
    for (const auto& [holding, amount] : gains) {
        if (amount > 0 && holding.type != CapitalType::Numerical) paid[holding] = amount;
    }
    return paid;
}

class LedgerTest : public VeteranGameTest {
protected:
    /// What a request pays.
    template <class Request>
    Holdings PaidFor(Request request) {
        const Ledger before = LedgerOf(*_game);
        Ask(request);
        return Paid(GainsSince(before, *_game));
    }

    /// Pays something the first time, nothing the second.
    template <class Request>
    void ExpectPaidOnce(const char* name, Request request) {
        SCOPED_TRACE(name);
        EXPECT_THAT(PaidFor(request), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(PaidFor(request), testing::IsEmpty());
    }
};

TEST_F(LedgerTest, EachClaimPaysOnceAndAskedAgainPaysNothing) {
    ExpectPaidOnce("a peace task", C2STaskRewardMsg{34120});
    ExpectPaidOnce("the day's login gift", C2STaskRewardMsg{33600});
    ExpectPaidOnce("a level gift", C2STaskRewardMsg{33660});
    ExpectPaidOnce("the first activity chest", C2STaskRewardMsg{34100});
    ExpectPaidOnce("the day's sign-in",
                   C2SUpdateNumericalMsg{NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin), 0});
    ExpectPaidOnce("the check-in calendar's day", C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::CheckIn), 0});
    ExpectPaidOnce("an expedition chest",
                   C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), 3});
    ExpectPaidOnce("a mail's attachments", C2SMailOperateMsg{MailOperateType::GetAttachList, 5});
}

}  // namespace
}  // namespace ombrix::sandbox
