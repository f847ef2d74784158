// The sandbox's contests and timed events, played by requests against the sample game's veteran.

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using M = MiscType;

class ContestsAnswersTest : public VeteranGameTest {
protected:
    /// The messages of one kind that have been sent since the last call; the others are dropped.
    template <class Message>
    std::vector<Message> Take() {
        std::vector<Message> messages;
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() == Message::kKey) messages.push_back(ReadMessage<Message>(body));
        }
        return messages;
    }

    u64 Misc(M type) { return role().GetNumerical(NumericalType::MiscNumerical, type); }
};

TEST_F(ContestsAnswersTest, NoHolderOfTheArenaLadderSharesANameWithAnother) {
    // A name seen at two places reads as one opponent who has climbed without a fight.
    Ask(C2SRankListMsg{RankListArea::Server, RankListType::Arena, 0, 20});
    const auto pages = Take<S2CRankListMsg>();
    ASSERT_EQ(pages.size(), 1u);
    std::set<std::string> names;
    for (const StRankListData& place : pages[0].rankList) {
        EXPECT_TRUE(names.insert(place.name).second) << place.name << " at place " << place.index + 1;
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST_F(ContestsAnswersTest, TheKingContestsFightIsAgainstTheLastOpponentOfTheSearchInTheirOwnLooks) {
    Ask(C2SGetBattleObjectMsg{SceneRuleType::WangZheZhengBa});
    const auto offers = Take<S2CSyncDefiers>();
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_FALSE(offers[0].datas.empty());
    const StDefier& last = offers[0].datas.back();

    Ask(C2SSceneRuleEnterMsg{SceneRuleType::WangZheZhengBa, 1});
    const auto battles = Take<S2CEnterBattleMsg>();
    ASSERT_EQ(battles.size(), 1u);
    ASSERT_EQ(battles[0].defenderDatas.size(), 1u);
    const StBattleData& rival = battles[0].defenderDatas[0];
    EXPECT_EQ(rival.type, BattleUnitType::Player);
    EXPECT_EQ(rival.name, last.name);
    EXPECT_EQ(rival.job, last.job);
    EXPECT_EQ(rival.sex, last.sex);
}

TEST_F(ContestsAnswersTest, AnEscortAndAnArenaWinCountForTheTasksAndActivitiesThatAskForThem) {
    constexpr u16 kEscortPeaceTask = 34121;  // two escorts; the veteran has made one
    constexpr u8 kArenaWins = 7;             // the gathering of the Kun's twenty arena wins
    Ask(C2SStartEscortMsg{});
    const auto updates = Take<S2CUpdateTaskMsg>();
    ASSERT_EQ(updates.size(), 1u);
    const auto escortTask = std::ranges::find(updates[0].tasks, kEscortPeaceTask, &StTaskData::id);
    ASSERT_NE(escortTask, updates[0].tasks.end());
    ASSERT_EQ(escortTask->progress.size(), 1u);
    EXPECT_EQ(escortTask->progress[0].value, 2);
    EXPECT_TRUE(escortTask->completed);

    // The robot just above the veteran's twentieth place.
    Ask(C2SSelectBattleObjectMsg{SceneRuleType::Arena, 0x8000'0000u | 1301});
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::Arena, 1});
    ASSERT_EQ(Misc(M::ArenaRank), 19u) << "the fight is won";
    const auto states = Take<S2CDynTaskStatusMsg>();
    ASSERT_EQ(states.size(), 1u);
    const auto wins = std::ranges::find_if(states[0].datas, [](const StDynTaskStatusData& data) {
        return data.status.type == DynTaskType::BeiMingKun && data.status.subtype == kArenaWins;
    });
    ASSERT_NE(wins, states[0].datas.end());
    ASSERT_EQ(wins->status.progress.size(), 1u);
    EXPECT_EQ(wins->status.progress[0].value, 1);
}

TEST_F(ContestsAnswersTest, ContestCountsAndStakesCostWhatTheirWindowsShow) {
    // The king contest's tab, the arena's and the escort's questions show the first capital of their price; a stake's
    // button shows its row's figure in diamonds where the row says so, else in bound diamonds.
    const OmbrixDataFunc kingPrices = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::WangZheZhengBaBuyMoney));
    const ConfigCapital* kingPrice = kingPrices.GetCapital();
    const auto arenaGoodsID = GameConstant::GetValue<u16>(ConstantType::ArenaCountGoodsID);
    const DCMallGoodsEx* arenaGoods = DataConfigExtraFactory::GetMallGoodsEx(arenaGoodsID);
    ASSERT_NE(kingPrice, nullptr);
    ASSERT_NE(arenaGoods, nullptr);
    const ConfigCapital* arenaPrice = arenaGoods->discountPrice.GetCapital();
    ASSERT_NE(arenaPrice, nullptr);
    const auto stakeOf = [](u8 tier) {
        const DCDynamic* row = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType{70}), tier);
        return std::pair(row->useMax ? MoneyType::Diamond : MoneyType::BindDiamond, u64{row->dataValue});
    };
    const DCDynamicEx* upgrades = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortRefreshMoney), 1);
    ASSERT_NE(upgrades, nullptr);
    const auto moneyOf = [](const OmbrixDataFunc& list) {
        const ConfigCapital* first = list.GetCapital();
        return std::pair(static_cast<MoneyType>(first->subType), u64{first->count.value});
    };
    const OmbrixDataFunc arrival = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::QuickComplete));
    const auto bet = [this](u8 pairing, u8 tier) {
        return [=, this] { Ask(C2SBetOnMsg{SceneRuleType::XianDaoHui, pairing, true, tier}); };
    };
    const struct {
        const char* what;
        std::function<void()> ask;
        std::pair<MoneyType, u64> price;
        std::optional<M> count;
        u64 gain;
    } cases[] = {
        {"a king contest match",
         [this] {
             Ask(C2SUpdateNumericalMsg{NumericalType::ClientUseUpdate,
                                       ToNumber(ClientUseUpdateType::WangZheZhengBaBuyCount), 0});
         },
         {static_cast<MoneyType>(kingPrice->subType), kingPrice->count.value}, M::WangZheZhengBaCount, 1},
        // The reminder offers five challenges for the goods' price.
        {"arena challenges",
         [&, this] {
             Ask(C2SBuyGoodsMsg{arenaGoodsID, 1});
         },
         {static_cast<MoneyType>(arenaPrice->subType), arenaPrice->count.value}, M::ArenaCount, 5},
        {"a finer cart", [this] { Ask(C2SChangeEscortMsg{false}); }, moneyOf(upgrades->firstCapitals), std::nullopt, 0},
        {"the finest cart at once", [this] { Ask(C2SChangeEscortMsg{true}); }, moneyOf(upgrades->secondCapitals),
         std::nullopt, 0},
        {"a cart's arrival at once",
         [this] {
             Ask(C2SStartEscortMsg{});
             Ask(C2SQuickCompleteEscortMsg{});
         },
         moneyOf(arrival), std::nullopt, 0},
        {"a modest stake", bet(5, 1), stakeOf(1), std::nullopt, 0},
        {"a daring stake", bet(6, 3), stakeOf(3), std::nullopt, 0},
    };
    for (const auto& [what, ask, price, count, gain] : cases) {
        SCOPED_TRACE(what);
        const auto [money, amount] = price;
        const u64 balance = role().GetMoney(money), held = count ? Misc(*count) : 0;
        ASSERT_GE(balance, amount);
        ask();
        EXPECT_EQ(role().GetMoney(money), balance - amount);
        if (count) {
            EXPECT_EQ(Misc(*count), held + gain);
        }
    }
}

TEST_F(ContestsAnswersTest, EveryPaidDrawTakesThePriceOfItsButton) {
    // The draw screens show each button's price from the same row the sandbox charges by: a single paid draw, ten, and
    // a draw for coins where the screen has one. The free ones of the day are used up first.
    const struct {
        M kind;
        TreasureBtnType button;
    } cases[] = {
        {M::Treasure, TreasureBtnType::Once},           {M::Treasure, TreasureBtnType::Multiple},
        {M::Treasure, TreasureBtnType::MoneyTreasure},  {M::GodEquipTreasure, TreasureBtnType::Once},
        {M::GodEquipTreasure, TreasureBtnType::Multiple}, {M::TotemTreasure, TreasureBtnType::MoneyTreasure},
        {M::AwakenTreasure, TreasureBtnType::Once},     {M::PeentoTreasure, TreasureBtnType::Once},
        {M::PeentoTreasure, TreasureBtnType::Multiple}, {M::TianShenJiangLin, TreasureBtnType::Multiple},
        {M::XingJunLinShi, TreasureBtnType::Multiple},
    };
    role().SetNumerical(NumericalType::MiscNumerical, M::Treasure, 1);
    role().SetNumerical(NumericalType::MiscNumerical, M::PeentoTreasure,
                        GameConstant::GetValue<u64>(ConstantType::PanTaoFreeCount));
    for (const auto& [kind, button] : cases) {
        SCOPED_TRACE(testing::Message() << ToNumber(kind) << " button " << ToNumber(button));
        const ConfigCapital* price = DrawPrice(ToNumber(kind), ToNumber(button));
        ASSERT_NE(price, nullptr);
        ASSERT_EQ(price->type, CapitalType::Money);
        const auto money = static_cast<MoneyType>(price->subType);
        const u64 balance = role().GetMoney(money);
        ASSERT_GE(balance, price->count.value);
        Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(kind), static_cast<u32>(button)});
        EXPECT_EQ(role().GetMoney(money), balance - price->count.value);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
