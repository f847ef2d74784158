// The sandbox's worship: once a day for each kind, paying what the kind's window shows.

#include <gtest/gtest.h>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using RankAnswersTest = VeteranGameTest;

TEST_F(RankAnswersTest, WorshipPaysOnceAndTheKingContestPaysTheRewardItsWindowShows) {
    const ConfigCapital* kingReward =
        DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::WangZheZhengBa, 1)->firstPassIncomes.GetCapital();
    ASSERT_NE(kingReward, nullptr);
    struct Case {
        u32 bit;
        u64 paid;
    };
    for (const Case& kind : {Case{0, 5000}, Case{1, kingReward->count.value}}) {
        const u64 coins = role().GetMoney(MoneyType::Money);
        for (int twice = 0; twice < 2; ++twice) {
            Ask(C2SUpdateNumericalMsg{NumericalType::NumericalMask, ToNumber(NumericalMaskSubType::WorshipReward), kind.bit});
        }
        EXPECT_EQ(role().GetMoney(MoneyType::Money), coins + kind.paid) << kind.bit;
    }
}

}  // namespace
}  // namespace ombrix::sandbox
