// The sandbox's rankings of progress, and its worship: once a day for each kind, paying what the kind's window shows.

#include <gtest/gtest.h>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

// Every test here starts from the veteran that the base fixture logs in, and reads a ranking back
// through Rows.
class RankAnswersTest : public VeteranGameTest {
protected:
    /// The rows of the ranking pages sent since the last call.
    std::vector<StRankListData> Rows() {
        std::vector<StRankListData> rows;
        // A ranking may come in several pages, so their rows are joined in the order sent; the
        // check of each row's index depends on that order.
        for (S2CRankListMsg& page : Sent<S2CRankListMsg>()) std::ranges::move(page.rankList, std::back_inserter(rows));
        return rows;
    }
};

TEST_F(RankAnswersTest, ARankingOfProgressGoesByHowFarEachHasComeAndShowsTheRolesOwn) {
    using enum NumericalType;
    // Three different values, so that a ranking that read another one's progress would show the
    // wrong number; the zero checks that a role without progress is listed too.
    role().SetNumerical(MiscNumerical, MiscType::LingLongPagodasPassCount, 4);
    role().SetNumerical(MiscNumerical, MiscType::YongChuangTianTingPassCount, 7);
    role().SetNumerical(MiscNumerical, MiscType::XiangYaoChuMoPassCount, 0);
    const struct {
        RankListType type;
        u64 own;
    } cases[] = {
        {RankListType::PassLevel, role().GetNumerical(PassLevelID)},
        {RankListType::Tower, 4},
        {RankListType::TianTing, 7},
        {RankListType::XiangYaoChuMo, 0},
    };
    for (const auto& [type, own] : cases) {
        SCOPED_TRACE(EnumName(type));
        // Drops what is still queued, so that Rows gives the answer to this request alone.
        _game->TakeOutgoing();
        Ask(C2SRankListMsg{RankListArea::Server, type, 0, 50});
        const std::vector<StRankListData> rows = Rows();
        const auto mine = std::ranges::find(rows, Game::kPlayerID, &StRankListData::objectID);
        ASSERT_NE(mine, rows.end());
        EXPECT_EQ(mine->datas.front(), own);
        // Indices count from 0 across all pages, and equal scores may stand side by side: 7, 7, 4
        // passes, 4, 7 does not.
        for (size_t place = 0; place < rows.size(); ++place) {
            EXPECT_EQ(rows[place].index, place);
            if (place > 0) {
                EXPECT_GE(rows[place - 1].datas.front(), rows[place].datas.front()) << "at place " << place;
            }
        }
    }
}

TEST_F(RankAnswersTest, WorshipPaysOnceAndTheKingContestPaysTheRewardItsWindowShows) {
    // The amount is read from the rule's first-pass income, so the test follows the table when the
    // reward changes.
    const ConfigCapital* kingReward =
        DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::WangZheZhengBa, 1)->firstPassIncomes.GetCapital();
    ASSERT_NE(kingReward, nullptr);
    struct Case {
        u32 bit;
        u64 paid;
    };
    for (const Case& kind : {Case{0, 5000}, Case{1, kingReward->count.value}}) {
        const u64 coins = role().GetMoney(MoneyType::Money);
        // The money is compared only after both requests, so a second payment for bit 0 would show
        // as 10,000 more instead of 5,000.
        for (int twice = 0; twice < 2; ++twice) {
            Ask(C2SUpdateNumericalMsg{NumericalType::NumericalMask, ToNumber(NumericalMaskSubType::WorshipReward), kind.bit});
        }
        EXPECT_EQ(role().GetMoney(MoneyType::Money), coins + kind.paid) << kind.bit;
    }
}

}  // namespace
}  // namespace ombrix::sandbox
