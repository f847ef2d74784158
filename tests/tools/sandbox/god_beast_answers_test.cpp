// The god beast's goals, which count the diamonds spent, and its taming, which takes a bell.

#include <gmock/gmock.h>

#include "engine/core/byte_array.h"
#include "engine/network/net_packet.h"
#include "engine/time/ombrix_time.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"

namespace ombrix::sandbox {
namespace {

constexpr DynTaskType kEvent = DynTaskType::GodBeastComing;
constexpr u16 kBell = 24350;

class GodBeastAnswersTest : public EngineTest {
protected:
    GodBeastAnswersTest() {
        LoadSampleTables();
        // The game's clock reads the engine's time, so both agree on what today is when an offer
        // or a free draw depends on it.
        _game.emplace(GameOptions{.role = RoleKind::Veteran, .clock = [] { return OmbrixTime::timestamp(); }},
                      AllAnswers());
        Ask(C2SPlayerLoginMsg{});
        // Drops the frames of the login, so that the tests read only what their own requests
        // cause.
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    // A draw travels as an update of a numerical: the kind of draw is the subtype and the button
    // pressed is the value.
    void Draw(MiscType kind, TreasureBtnType button) {
        Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(kind), static_cast<u32>(ToNumber(button))});
    }

    Role& role() { return _game->role(); }
    // The spending is counted under the event's own subtype, and the tests read it instead of the
    // balance because the goals are measured against it.
    u64 Spent() { return role().GetNumerical(NumericalType::CounsumeMoney, ToNumber(kEvent)); }

    std::optional<Game> _game;
};

TEST_F(GodBeastAnswersTest, DiamondsSpentAnywhereReachTheGoals) {
    ASSERT_EQ(Spent(), 1280u);
    const u32 bells = role().CountItems(kBell);
    // Asked for too early on purpose: with 1,280 spent the goal must pay nothing, and the refusal
    // must not use up the goal, since the same request has to succeed below.
    Ask(C2SDynTaskRewardMsg{kEvent, 3});
    EXPECT_EQ(role().CountItems(kBell), bells) << "3,000 not yet spent";

    // Two ten-draws of the treasure hunt at 900 diamonds each; a free draw and gains spend nothing.
    Draw(MiscType::Treasure, TreasureBtnType::Once);
    EXPECT_EQ(Spent(), 1280u);
    Draw(MiscType::Treasure, TreasureBtnType::Multiple);
    Draw(MiscType::Treasure, TreasureBtnType::Multiple);
    // 1,280 and twice 900 make 3,080, just past the goal's 3,000, so the request that follows is
    // paid.
    EXPECT_EQ(Spent(), 3080u);
    Ask(C2SDynTaskRewardMsg{kEvent, 3});
    EXPECT_EQ(role().CountItems(kBell), bells + 3);
}

TEST_F(GodBeastAnswersTest, ATamingTakesABellAndIsRecorded) {
    const u32 bells = role().CountItems(kBell);
    ASSERT_GT(bells, 0u);
    Draw(MiscType::ShenShouJiangLin, TreasureBtnType::Once);
    EXPECT_EQ(role().CountItems(kBell), bells - 1);
    EXPECT_EQ(Spent(), 1280u) << "a bell is no diamond";
    bool recorded = false;
    for (Frame& frame : _game->TakeOutgoing()) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() != S2CAddRecordMsg::kKey) continue;
        const auto record = ReadMessage<S2CAddRecordMsg>(body);
        // Each added record overwrites the flag, so the last one sent has to be the taming's.
        recorded = record.type == RecordType::Treasure && record.subType == ToNumber(TreasureSubtype::ShenShouJiangLin);
    }
    EXPECT_TRUE(recorded);
}

TEST_F(GodBeastAnswersTest, TheTamingsRecordsHoldThePrizesOfItsPool) {
    Draw(MiscType::ShenShouJiangLin, TreasureBtnType::Once);
    // Discards the answers to the draw, so the loop below sees only the answer to the query.
    _game->TakeOutgoing();
    Ask(C2SQueryRecordMsg{RecordType::Treasure, ToNumber(TreasureSubtype::ShenShouJiangLin)});
    std::vector<u32> prizes;
    for (Frame& frame : _game->TakeOutgoing()) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() != S2CQueryRecordMsg::kKey) continue;
        // Flattens the prizes of all records into one list in the order sent, so the expectation
        // checks the order of the records as well as their contents.
        for (const StRecordData& record : ReadMessage<S2CQueryRecordMsg>(body).records) {
            prizes.insert(prizes.end(), record.values.begin(), record.values.end());
        }
    }
    // Those of others before the role came, then the role's own: the pool's first prize.
    EXPECT_THAT(prizes, testing::ElementsAre(12400, 24354, 1005, 24351));
}

}  // namespace
}  // namespace ombrix::sandbox
