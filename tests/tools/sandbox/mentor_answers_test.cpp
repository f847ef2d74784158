// The sandbox's mentors and apprentices, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum MentorAndPupiltype;

constexpr u32 kLian = 20001;  // invites the veteran
constexpr u32 kKai = 20009;   // the veteran's apprentice
constexpr u32 kRui = 20011;   // seeks a mentor

// Requests go straight to the game here, and results are read from its role or from the keys of
// the frames it sent.
class MentorAnswersTest : public VeteranGameTest {
protected:
    // Looking at a card, passing on power, receiving it and breaking a bond are all this one
    // request; the subtype tells them apart, and the value names the other player where one is
    // needed.
    void Mentoring(MentorAndPupiltype subtype, u32 value) {
        Ask(C2SUpdateNumericalMsg{NumericalType::MentorAndPupilData, ToNumber(subtype), value});
    }
    u64 Value(MentorAndPupiltype subtype) { return _game->role().GetNumerical(NumericalType::MentorAndPupilData, subtype); }

    /// The keys of the messages sent since the last look.
    std::vector<u16> SentKeys() {
        // Taking the frames empties the game's queue, so a second call gives only what was sent in
        // between. The key follows a header of 4 bytes if the first byte's top bit is set, else of
        // 2.
        std::vector<u16> keys;
        for (const Frame& frame : _game->TakeOutgoing()) {
            const size_t at = (frame[0] & 0x80) != 0 ? 4 : 2;
            keys.push_back(static_cast<u16>(frame[at] << 8 | frame[at + 1]));
        }
        return keys;
    }
};

TEST_F(MentorAnswersTest, ARecordRequestSendsTheCardAndNoUpdateOfTheId) {
    // The counts below rest on this: the apprentice Kai is there from the start, while the other
    // two places are empty and send nothing.
    ASSERT_EQ(Value(BigPupil), kKai);
    for (const MentorAndPupiltype relation : {MentorID, BigPupil, LittlePupil}) {
        Mentoring(relation, 0);
        const std::vector<u16> keys = SentKeys();
        EXPECT_THAT(keys, testing::Not(testing::Contains(S2CUpdateNumericalMsg::kKey))) << ToNumber(relation);
        // Only the apprentice there is has a card to send.
        EXPECT_EQ(keys.size(), relation == BigPupil ? 1u : 0u) << ToNumber(relation);
    }
}

TEST_F(MentorAnswersTest, TheMentorsPowerIsReceivedOnceADayAsTheExperienceItsCardShows) {
    // The veteran, at level 120, is taught the experience of the third band.
    constexpr u64 kTransfer = 150'000;
    const u64 before = _game->role().player.exp;
    Mentoring(AcceptWorkMask, 0);
    EXPECT_EQ(_game->role().player.exp, before) << "nothing before a mentor has passed it";
    // Accepting Lian's invitation also brings the mentor's power for the day, so the same request
    // that gave nothing above now pays.
    Ask(C2SResponseRecruitMsg{kLian, true});
    Mentoring(AcceptWorkMask, 0);
    EXPECT_EQ(_game->role().player.exp, before + kTransfer);
    Mentoring(AcceptWorkMask, 0);
    EXPECT_EQ(_game->role().player.exp, before + kTransfer) << "once a day";
}

TEST_F(MentorAnswersTest, ABondIsMadeAndBrokenAndBreakingItBarsANewOne) {
    Ask(C2SResponseRecruitMsg{kLian, true});
    EXPECT_EQ(Value(MentorID), kLian);
    // Bit 0 stands for what the mentor has passed to the veteran; the same bit of the accept mask
    // is set once it is received.
    EXPECT_EQ(Value(TheWorkMask) & 1, 1u);
    Mentoring(AcceptWorkMask, 0);
    EXPECT_EQ(Value(AcceptWorkMask) & 1, 1u);

    Mentoring(TheWorkMask, kKai);
    // Passing power to Kai adds bit 1 to the mentor's bit 0: 1 and 2 make 3.
    EXPECT_EQ(Value(TheWorkMask), 3u);
    Ask(C2SRecruitNotifyMsg{kRui});
    // Kai holds the first apprentice's place, so Rui goes into the second.
    EXPECT_EQ(Value(LittlePupil), kRui);

    Mentoring(CancelRelationship, kKai);
    EXPECT_EQ(Value(BigPupil), 0u);
    // The bar is kept as a time that lies ahead of the game's clock.
    EXPECT_GT(Value(PunitiveTime), _game->now());
    // The mentor's bond must be broken too, or the id would still be Lian's and the last check
    // could not tell a refusal. The acceptance that follows is the one that succeeded at the top
    // of the test.
    Mentoring(CancelRelationship, kLian);
    Ask(C2SResponseRecruitMsg{kLian, true});
    EXPECT_EQ(Value(MentorID), 0u);
}

TEST_F(MentorAnswersTest, ADailyTaskPaysTheTeachingRewardThatTheMentorWindowShowsBesideIt) {
    const u16 levelTask = 32680;  // the veteran is past level 100
    // The teaching row of the veteran's band of levels.
    const DCDynamicEx* teaching = nullptr;
    // Bands are numbered from 1 without gaps, and the first missing row ends the search. The same
    // number finds the row of rewards in the extended table.
    for (u32 band = 1; const DCDynamic* row = DataConfigFactory::GetDynamic(DynamicDataType::MentorTeachData, band); ++band) {
        if (row->minValue <= role().player.level && role().player.level <= row->maxValue) {
            teaching = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::MentorTeachData, band);
        }
    }
    // Stops the test if no band holds the veteran's level or the row has no first reward, as both
    // are dereferenced below.
    ASSERT_TRUE(teaching && teaching->firstCapitals.GetCapital());
    const u64 coins = role().GetMoney(MoneyType::Money);
    const u32 whetstones = role().CountItems(1001);

    Ask(C2STaskRewardMsg{levelTask});
    // The gain must be exactly the teaching row's first reward, and the count of item 1001 must
    // not move.
    EXPECT_EQ(role().GetMoney(MoneyType::Money), coins + teaching->firstCapitals.GetCapital()->count.value);
    EXPECT_EQ(role().CountItems(1001), whetstones);
}

}  // namespace
}  // namespace ombrix::sandbox
