// Offered activities in each state, and recharges credited without a payment.

#include <gmock/gmock.h>

#include "engine/core/byte_array.h"
#include "engine/network/net_packet.h"
#include "engine/time/ombrix_time.h"
#include "game/data/derived_rows.h"
#include "game/net/account_data.h"
#include "game/net/messages.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/ui/activity_countdown.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/recharge.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"

namespace ombrix::sandbox {
namespace {

using enum ActivityState;

// A type that no feature offers, so that these rows are the only ones.
constexpr DynTaskType kEvent = DynTaskType::DoubleEscort;

// Requests go in as the client's frames, and results are read from the role or from the client's
// own DynTaskManager. _game is empty until LogIn builds it, so a test calls LogIn first.
class ActivityAnswersTest : public EngineTest {
protected:
    void LogIn(std::vector<OfferedActivity> rows) {
        LoadSampleTables();
        Answers answers = AllAnswers();
        OfferActivities(answers, std::move(rows));
        // The clock reads the engine's time, so StepTo can carry the game into another day.
        _game.emplace(GameOptions{.role = RoleKind::Veteran, .clock = [] { return OmbrixTime::timestamp(); }},
                      std::move(answers));
        Ask(C2SPlayerLoginMsg{});
        PlayerManager::Inst().GetAccountData()->serverOpenTime = _game->serverOpenTime();
        // Drops the login's answers, so that they don't mix with those to a test's own requests.
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }

    /// The definitions that the client is given, as the client holds them.
    DynTaskPtr Definition(DynTaskType type, u8 subtype) {
        Ask(C2SDynTaskDataMsg{});
        // Taking the frames empties the queue: waiting answers of other kinds are lost to the
        // test, not kept for later.
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() != S2CDynTaskDataMsg::kKey) continue;
            std::vector<StDynTaskData> definitions;
            EXPECT_TRUE(UnCompressFields(ReadMessage<S2CDynTaskDataMsg>(body).datas, ToEnd(definitions)));
            // The manager is a singleton, so rows from an earlier call are cleared first; a
            // definition missing from this answer can't then be found by accident.
            DynTaskManager::Inst().Reset();
            DynTaskManager::Inst().UpdateDynTaskData(definitions);
        }
        return DynTaskManager::Inst().GetDynTask(type, subtype);
    }

    u64 Diamonds() { return _game->role().GetMoney(MoneyType::Diamond); }
    const StPlayer& player() { return _game->role().player; }
    u64 Recharged(MiscType kind) { return _game->role().GetNumerical(NumericalType::MiscNumerical, kind); }

    std::optional<Game> _game;
};

TEST_F(ActivityAnswersTest, EachStateHasItsWindowItsPurchasesAndItsClaims) {
    const struct {
        ActivityState state;
        bool running;
        bool claimable;
        bool endsTonight;
    } cases[] = {
        {Open, true, true, false},
        {NotBegun, false, false, false},
        {EndingSoon, true, true, true},
        {Ended, false, true, false},
    };
    std::vector<OfferedActivity> rows;
    // Subtypes run 1 to 4 in the order of the cases, and the checking loop below counts the same
    // way: EndingSoon is subtype 3 in both.
    for (u8 subtype = 1; const auto& c : cases) {
        // Price and reward are in different currencies, so a purchase shows in Diamonds() as
        // exactly the reward's 10. The one-minute limitTime is the same in each row, so it can't
        // account for different results.
        rows.push_back({c.state,
                        {.type = kEvent,
                         .subtype = subtype++,
                         .needCapitals = "$0|5",
                         .rewards = "$1|10",
                         .maxCount = 2,
                         .limitTime = "[*][*][*][00:00-00:01]"}});
    }
    LogIn(rows);
    const u32 midnight = LocalTime("2019-06-11 00:00");

    for (u8 subtype = 1; const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const DynTaskPtr seen = Definition(kEvent, subtype);
        ASSERT_TRUE(seen);
        const u32 open = _game->serverOpenTime();
        EXPECT_EQ(seen->CheckTime(open, 0), c.running) << "the state's window, not the calendar's";
        EXPECT_EQ(seen->CheckRewardTime(open, 0), c.claimable);
        EXPECT_EQ(ActivityEndTime(*seen) == midnight, c.endsTonight);

        const u64 before = Diamonds();
        Ask(C2SDynTaskBuyMsg{kEvent, subtype, 1});
        EXPECT_EQ(Diamonds(), before + (c.running ? 10 : 0));
        Ask(C2SDynTaskRewardMsg{kEvent, subtype});
        // The claim needs no earlier purchase: Open and EndingSoon end 20 up, Ended 10 up from the
        // claim alone, and NotBegun unchanged.
        EXPECT_EQ(Diamonds(), before + (c.running ? 10 : 0) + (c.claimable ? 10 : 0));
        ++subtype;
    }
}

TEST_F(ActivityAnswersTest, ARechargeCountsForPointsVipTargetsAndTheProductBought) {
    // The first row pays 10 once 3,000 points are recharged. The second is a product priced at 30,
    // which gives 300 diamonds and, at 100 points to 1, the points that the first one waits for.
    LogIn({{Open, {.type = kEvent, .subtype = 1, .targets = "5|=3000", .rewards = "$1|10"}},
           {Open,
            {.type = DynTaskType::Pay,
             .subtype = ToNumber(PaySubType::Pay30),
             .needCapitals = "$1|30",
             .rewards = "$1|300"}}});
    ASSERT_EQ(player().vipLevel, 6);
    const u32 vipExp = player().vipExp;
    const u64 diamonds = Diamonds();

    Ask(C2SDynTaskRewardMsg{kEvent, 1});
    EXPECT_EQ(Diamonds(), diamonds) << "nothing recharged yet";
    Ask(C2SPlayerChatMsg{.type = ChatChannelEnum::WorldChat, .info = "@recharge Pay30"});
    EXPECT_EQ(Recharged(MiscType::PayPoint), 3000u) << "30 at the sample ratio of 100";
    EXPECT_EQ(Recharged(MiscType::DailyPayPoint), 3000u);
    EXPECT_EQ(player().vipExp, vipExp + 3000);
    EXPECT_EQ(Diamonds(), diamonds + 300) << "the product's reward, for nothing";
    // The request that paid nothing before now pays its 10: 300 + 10 = 310.
    Ask(C2SDynTaskRewardMsg{kEvent, 1});
    EXPECT_EQ(Diamonds(), diamonds + 310);

    // The veteran stands at 12,800 of the 20,000 that level 7 needs.
    EXPECT_EQ(player().vipLevel, 6);
    // CreditRecharge takes points, not a price: 12,800 + 3,000 + 4,199 = 19,999, one short of the
    // level.
    EXPECT_TRUE(CreditRecharge(*_game, 4'199));
    EXPECT_EQ(player().vipLevel, 6);
    // A bare number is credited as points, without the ratio: 1 adds 1, which makes 20,000 for the
    // level and 3,000 + 4,199 + 1 = 7,200 recharged.
    Ask(C2SPlayerChatMsg{.type = ChatChannelEnum::WorldChat, .info = "@recharge 1"});
    EXPECT_EQ(player().vipLevel, 7) << "on the level's own threshold";
    EXPECT_EQ(Recharged(MiscType::PayPoint), 7'200u);
    // Neither an unknown name nor a product already bought adds points or diamonds.
    Ask(C2SPlayerChatMsg{.type = ChatChannelEnum::WorldChat, .info = "@recharge nonsense"});
    Ask(C2SPlayerChatMsg{.type = ChatChannelEnum::WorldChat, .info = "@recharge Pay30"});
    EXPECT_EQ(Recharged(MiscType::PayPoint), 7'200u) << "the product is sold out";
    EXPECT_EQ(Diamonds(), diamonds + 310);

    // The running total carries over midnight, 7,200 + 100 = 7,300, while the daily count starts
    // again and holds just the new 100.
    StepTo("2019-06-11 00:00");
    EXPECT_TRUE(CreditRecharge(*_game, 100));
    EXPECT_EQ(Recharged(MiscType::PayPoint), 7'300u);
    EXPECT_EQ(Recharged(MiscType::DailyPayPoint), 100u) << "a new day";
}

}  // namespace
}  // namespace ombrix::sandbox
