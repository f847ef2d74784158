/*
 * Checks the guild's shop from its goods list to its restocks, with the test playing the server.
 * OpenShop gives the hero tokens and a number of restocks already used, then opens the panel;
 * ListGoods delivers the goods. Purchases and restocks are judged by the requests left in the fake
 * link, while limits and counts change through pushed answers. The mall's data lives in a
 * singleton shared by the tests, so it is reset before each one.
 */
#include "game/view/panels/guild/troops_exchange_panel.h"

#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kShop = ToNumber(MallID::TroopsStation);
constexpr u16 kGuildToken = 22001;
// The sample pedlar's goods 6201 to 6206: 6204 may be bought once, 6205 and 6206 without limit. It allows 5 restocks
// a day, for 10 guild tokens each, and restocks itself at midnight.
constexpr u16 kOnce = 6204;
constexpr u16 kUnlimited = 6205;

class TroopsExchangeTest : public PanelTest {
protected:
    TroopsExchangeTest() {
        LoadSampleTables();
        MallManager::Reset();
    }

    // The hero must exist before the panel opens, with the tokens and used restocks that the panel
    // will show. The defaults, none used and 100 tokens, leave room for every restock of the day.
    ui::View OpenShop(u32 restocksUsed = 0, u16 tokens = 100) {
        GiveMainPlayer({.level = 80,
                        .numericals = {{NumericalType::MiscNumerical, MiscType::StationMallRefresh, restocksUsed}},
                        .items = {{kGuildToken, tokens}}});
        const ui::View root = Open(PanelEnum::TroopsExchangePanel)["Panel"];
        Step();
        return root;
    }

    void ListGoods(std::vector<StMallGoods> goods) {
        link.Push(S2CSyncMallListMsg{.mallID = kShop, .goods = std::move(goods)});
        Step();
    }

    // Taking the messages also removes them, so each call counts the requests made since the one
    // before.
    size_t Restocks() { return link.Take<C2SRefreshMallMsg>().size(); }

    // Gives the label's raw text with its colour codes, which the tests on the restock count
    // compare.
    static std::string Markup(ui::View label) { return label.Find<ui::Label>("")->text(); }

    FakeLink link;
};

TEST_F(TroopsExchangeTest, GoodsShowInIdOrderWithTheirPricesAndRowsOfAnOldListAreHiddenAndUnbound) {
    const ui::View root = OpenShop();
    EXPECT_EQ(link.Take<C2SRequestMallListMsg>().size(), 1u);
    // Seven goods in mixed order: sorted by id, 6298 comes seventh and falls off the six rows.
    ListGoods({{6206, 0}, {6201, 0}, {6202, 0}, {6203, 0}, {kOnce, 0}, {kUnlimited, 0}, {6298, 0}});
    const ui::View goods = root["GoodsGroup"];
    // Six rows: the goods beyond them are not shown.
    EXPECT_THAT(ShownTexts(goods, "IconItem/ItemNameLab"),
                ElementsAre("Whetstone", "Gem Shard", "Spirit Fodder", "Refining Flame", "Forging Ore", "Whetstone"));
    // The amount held stands before the price: 100 tokens from OpenShop against 30, and below it
    // no seal against 1.
    EXPECT_EQ(TextIn(goods.Child(1)["PriceGroup/Price1"]), "Guild Token100/30");
    EXPECT_EQ(TextIn(goods.Child(1)["PriceGroup/Price2"]), "Station Seal0/1");
    // A single price leaves the second slot empty.
    EXPECT_FALSE(goods.Child(0)["PriceGroup/Price2"]->active());

    Tap(goods.Child(0)["ExchangeBtn"]);
    const auto bought = link.Take<C2SBuyGoodsMsg>();
    ASSERT_EQ(bought.size(), 1u);
    // 6201 was second in the message, so the button follows the sorted row and not the order of
    // arrival.
    EXPECT_EQ(bought[0].goodsID, 6201);

    ListGoods({{6201, 0}, {6202, 0}});
    EXPECT_THAT(ShownTexts(goods, "IconItem/ItemNameLab"), ElementsAre("Whetstone", "Gem Shard"));
    for (int row = 2; row < goods->childCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(goods.Child(row)->active());
        // A hidden row must not keep its old goods, or its button would still point at something
        // no longer on sale.
        EXPECT_FALSE(OmbrixParamBinder::GetParam<GoodsPtr>(goods.Child(row)["ExchangeBtn"], 0));
    }
}

TEST_F(TroopsExchangeTest, LimitedGoodsBoughtToTheirLimitAreMarkedOnThePurchaseAndUnlimitedOnesNever) {
    const ui::View root = OpenShop();
    // The second number is how many were already bought: none of the good limited to one, and 40
    // of the unlimited one.
    ListGoods({{kOnce, 0}, {kUnlimited, 40}});
    const ui::View goods = root["GoodsGroup"];
    EXPECT_FALSE(goods.Child(0)["ExchangeBtn/Disabled"]->active());

    // The answer carries the new total, here 1 of 1. The mark has to follow from it alone, as no
    // new list is sent.
    link.Push(S2CMallBuyMsg{kOnce, 1});
    link.Push(S2CMallBuyMsg{kUnlimited, 41});
    EXPECT_TRUE(goods.Child(0)["ExchangeBtn/Disabled"]->active());
    EXPECT_FALSE(goods.Child(1)["ExchangeBtn/Disabled"]->active());
}

TEST_F(TroopsExchangeTest, TheLastRestockLeavesNoneInRedAndTheNextTapOnlySaysSo) {
    const ui::View root = OpenShop(4);
    const ui::View refresh = root["RefreshGroup"];
    // Five a day less the four used leaves one.
    EXPECT_EQ(Markup(refresh["CountLab"]), "[009500]1[-]");
    EXPECT_EQ(TextIn(refresh["CostLab"]), "10");

    Tap(refresh["RefreshBtn"]);
    // The tap only opens a question; the request goes out after the confirm button. Asserted,
    // because the next line uses the panel's pointer.
    ASSERT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel));
    Tap(UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel)->Find("Panel/TwoBtnReminderComponent/ConfirmBtn"));
    StepFor(100);
    EXPECT_EQ(Restocks(), 1u);

    // The server reports five used, which brings the count to 0 without reopening the panel.
    link.Push(S2CUpdateNumericalMsg{{}, NumericalType::MiscNumerical, ToNumber(MiscType::StationMallRefresh), 5});
    EXPECT_EQ(Markup(refresh["CountLab"]), "[DB0000]0[-]");
    Tap(refresh["RefreshBtn"]);
    StepFor(100);
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel));
    EXPECT_THAT(ShownNotices(), ElementsAre("The pedlar has no more restocks for you today"));
    EXPECT_EQ(Restocks(), 0u);
}

TEST_F(TroopsExchangeTest, ARestockThatCannotBePaidIsNotAskedFor) {
    // Five tokens against a cost of ten. The question is still asked, and the refusal comes after
    // confirming.
    const ui::View root = OpenShop(0, 5);
    Tap(root["RefreshGroup/RefreshBtn"]);
    Tap(UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel)->Find("Panel/TwoBtnReminderComponent/ConfirmBtn"));
    StepFor(100);
    EXPECT_EQ(Restocks(), 0u);
    EXPECT_THAT(ShownNotices(), Not(IsEmpty()));
}

TEST_F(TroopsExchangeTest, TheScheduledRestockIsAskedForOnceAndTheCountGoesOnToTheNext) {
    const ui::View root = OpenShop();
    StepTo("2019-06-10 23:59:58");
    EXPECT_EQ(TextIn(root["RefreshGroup/TimeLab"]), "00:00:02");
    EXPECT_EQ(Restocks(), 0u);

    // Four seconds from 23:59:58 lead to 00:00:02, so the next midnight is 23:59:58 away.
    StepFor(4'000);
    EXPECT_EQ(Restocks(), 1u);
    EXPECT_EQ(TextIn(root["RefreshGroup/TimeLab"]), "23:59:58");
    StepFor(3'000);
    // No new list has come in answer, and still the request is not repeated.
    EXPECT_EQ(Restocks(), 0u);
}

}  // namespace
}  // namespace ombrix
