/*
 * Tests the shop panel against goods listed by the server and goods from the tables. The fixture
 * replaces the goods table with a small one, then each test opens a shop, pushes lists, purchase
 * answers or money changes over the link, and reads the rows by item name. The order of the rows,
 * their limit texts and price colours and the requests sent back are what is checked. A shop that
 * the server lists stays blank until ListGoods() has answered, so that call comes before any look
 * at its rows.
 */
#include <algorithm>

#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// Guild goods, which the server lists: unlimited, limited, one with a quiz condition, one with a condition that
// the shop words generally, and one hidden.
constexpr std::string_view kGuildGoods = R"(
    id   mallId  price             income  buyMaxCount  needNumerical        isHide
    391  3       $Contribution|10  1001|1  0            -                    0
    392  3       $Contribution|10  1002|1  2            -                    0
    393  3       $Contribution|10  1003|1  1            -                    0
    394  3       $Contribution|10  1004|1  0            #MiscNumerical|5|27  0
    395  3       $Contribution|10  1005|1  0            -                    1
    396  3       $Contribution|10  1006|1  0            #MiscNumerical|3|40  0
    397  3       $Diamond|50       1005|1  0            -                    0
    491  4       $Contribution|10  1001|1  0            -                    0
)";

class MallPanelTest : public PanelTest {
protected:
    MallPanelTest() {
        LoadSampleTables({{"mall_goods", kGuildGoods}});
        // The shop's state is static and outlasts a test, so lists from an earlier one are dropped
        // before the panel asks for its goods.
        MallManager::Reset();
        // Covers the contribution prices of 10 but gives no diamonds, so goods priced at 50
        // diamonds start out beyond the player's means.
        GiveMainPlayer({.money = {{MoneyType::Contribution, 100}}});
    }

    ui::View OpenShop(MallID shop) {
        panel = Open(PanelEnum::MallPanel, {shop})["Panel"];
        grid = panel["ItemListGroup/ScrollView/Grid"];
        Step();
        return panel;
    }

    /// The server's list of a shop: goods ids with what has been bought of them.
    void ListGoods(MallID shop, std::vector<StMallGoods> goods) {
        link.Push(S2CSyncMallListMsg{.mallID = ToNumber(shop), .goods = std::move(goods)});
        Step();
    }

    // Inactive rows are passed over because a row kept for reuse may still carry the name of old
    // goods. Without a match the view is empty, so callers read from it only for goods known to be
    // shown.
    ui::View RowOf(std::string_view itemName) {
        for (int index = 0; index < grid->childCount(); ++index) {
            const ui::View row = grid.Child(index);
            if (row->active() && TextIn(row["IconName"]) == itemName) return row;
        }
        return {};
    }

    /// How many times the shop has been asked for since the last look.
    size_t Requests(MallID shop) {
        // Take() removes the messages it returns, so a second call counts only newer ones.
        // Requests for other shops are removed as well and are not counted later.
        return std::ranges::count(link.Take<C2SRequestMallListMsg>(), ToNumber(shop), &C2SRequestMallListMsg::mallID);
    }

    std::vector<std::string> Names() { return ShownTexts(grid, "IconName"); }

    /// Whether a row's price reads in the lacking colour.
    bool PriceLacks(std::string_view itemName) {
        // The colour is part of the label's raw text, so it is searched for there. TextIn() gives
        // the bare number, "50", even for a price in the lacking colour.
        const std::string text = RowOf(itemName)["NeedNumLab"].Find<ui::Label>("")->text();
        return text.find(TextColor::kLacking) != std::string::npos;
    }

    FakeLink link;
    ui::View panel;
    ui::View grid;
};

TEST_F(MallPanelTest, ListsServerGoodsUnlimitedFirstAndSoldOutLast) {
    OpenShop(MallID::Troops);
    EXPECT_EQ(Requests(MallID::Troops), 1);
    // Nothing is drawn until the server has answered, so the grid stays off.
    EXPECT_FALSE(grid->active());

    ListGoods(MallID::Troops, {{391, 0}, {392, 1}, {393, 1}, {394, 0}, {395, 0}, {396, 0}});
    // The unlimited 391, 394 and 396 lead, then comes 392 with one of two bought, and 393 with its
    // single one bought is last. 395 is listed by the server but marked as hidden, so it has no
    // row.
    EXPECT_THAT(Names(), ElementsAre("Whetstone", "Gem Shard", "Crimson Essence", "Refining Flame", "Forging Ore"));

    struct Case {
        std::string_view name;
        bool limitShown;
        std::string_view limit;
        bool soldOut;
    };
    for (const Case& expected : {Case{"Whetstone", false, "", false}, Case{"Gem Shard", true, "Answer 5 quiz questions", false},
                                 Case{"Crimson Essence", true, "Needs 3", false}, Case{"Refining Flame", true, "Bought 1/2", false},
                                 Case{"Forging Ore", false, "", true}}) {
        SCOPED_TRACE(expected.name);
        const ui::View row = RowOf(expected.name);
        EXPECT_EQ(row["limitLabel"]->active(), expected.limitShown);
        if (expected.limitShown) {
            EXPECT_EQ(TextIn(row["limitLabel"]), expected.limit);
        }
        EXPECT_EQ(row["SellOut"]->active(), expected.soldOut);
        EXPECT_EQ(row["BuyBtn"]->active(), !expected.soldOut);
    }
    EXPECT_EQ(TextIn(panel["MaterialNumLab"]), "100");
}

// Three goods shrink to one and then to none. The rows left over must vanish each time, and an
// empty list turns the whole grid off.
TEST_F(MallPanelTest, AnEmptyOrShorterListLeavesNoOldGoods) {
    OpenShop(MallID::Troops);
    ListGoods(MallID::Troops, {{391, 0}, {392, 0}, {394, 0}});
    ListGoods(MallID::Troops, {{392, 0}});
    EXPECT_THAT(Names(), ElementsAre("Refining Flame"));

    // A purchase answer for goods the list no longer holds finds no row.
    link.Push(S2CMallBuyMsg{391, 1});
    EXPECT_THAT(Names(), ElementsAre("Refining Flame"));

    ListGoods(MallID::Troops, {});
    EXPECT_FALSE(grid->active());
    // The single request is the one made on opening. If an empty list counted as not yet loaded,
    // the panel would keep asking.
    EXPECT_EQ(Requests(MallID::Troops), 1) << "an empty answer is not asked for again";
}

TEST_F(MallPanelTest, TheLastPurchaseMovesGoodsToTheEnd) {
    OpenShop(MallID::Troops);
    ListGoods(MallID::Troops, {{391, 0}, {392, 0}, {393, 0}});
    // Clears the request made on opening, so the counts below start from zero.
    link.TakeSent();

    link.Push(S2CMallBuyMsg{392, 1});
    EXPECT_THAT(Names(), ElementsAre("Whetstone", "Refining Flame", "Forging Ore"));
    EXPECT_EQ(TextIn(RowOf("Refining Flame")["limitLabel"]), "Bought 1/2");
    // One of two bought leaves something to buy, so the row is updated in place and no new list is
    // needed.
    EXPECT_EQ(Requests(MallID::Troops), 0);

    // Reaches the limit of 2. The panel answers with a new request, and the row's move to the end
    // is checked after the list that follows it.
    link.Push(S2CMallBuyMsg{392, 2});
    EXPECT_EQ(Requests(MallID::Troops), 1) << "a refreshable shop is asked for anew";
    ListGoods(MallID::Troops, {{391, 0}, {392, 2}, {393, 0}});
    EXPECT_THAT(Names(), ElementsAre("Whetstone", "Forging Ore", "Refining Flame"));
    EXPECT_TRUE(RowOf("Refining Flame")["SellOut"]->active());
    EXPECT_FALSE(RowOf("Refining Flame")["BuyBtn"]->active());
}

TEST_F(MallPanelTest, PricesShowWhatThePlayerCannotPayAsTheMoneyChanges) {
    OpenShop(MallID::Troops);
    ListGoods(MallID::Troops, {{391, 0}, {397, 0}});
    EXPECT_FALSE(PriceLacks("Whetstone"));
    EXPECT_TRUE(PriceLacks("Amber Essence"));
    EXPECT_EQ(TextIn(RowOf("Amber Essence")["NeedNumLab"]), "50");

    // The second currency of the list is not the one on the currency line, and its rows are drawn again all the same.
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Diamond, .money = 50});
    // 50 diamonds match the price exactly, which must already count as enough.
    Step();
    EXPECT_FALSE(PriceLacks("Amber Essence"));

    // What a purchase spends turns the rows priced in it.
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Contribution, .money = 5});
    // Contribution has dropped to 5 against a price of 10, so both the row's colour and the
    // currency line have to follow.
    link.Push(S2CMallBuyMsg{391, 1});
    Step();
    EXPECT_TRUE(PriceLacks("Whetstone"));
    EXPECT_EQ(TextIn(panel["MaterialNumLab"]), "5");
}

TEST_F(MallPanelTest, TheCurrencyLinkNamesTheShopShownFromTheStart) {
    OpenShop(MallID::Diamond);
    EXPECT_EQ(TextIn(panel["LinkLabel"]), "Top up");
    Tap(panel["PageListGroup/ScrollView/Grid"].Child(2));  // the guild, third of the displayed shops
    EXPECT_EQ(TextIn(panel["LinkLabel"]), "Donate");
}

// 394 asks for a quiz condition the player has not met: the tap gives one notice and opens
// nothing. 391 has no condition and goes on to the buy panel.
TEST_F(MallPanelTest, BuyingChecksTheConditionFirst) {
    OpenShop(MallID::Troops);
    ListGoods(MallID::Troops, {{391, 0}, {394, 0}});

    Tap(RowOf("Gem Shard")["BuyBtn"]);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BuyPanel));
    EXPECT_EQ(ShownNotices().size(), 1);

    Tap(RowOf("Whetstone")["BuyBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::BuyPanel));
}

TEST_F(MallPanelTest, GuildGiftsCountDownUntilAnotherTabIsChosen) {
    OpenShop(MallID::TroopsWelfare);  // not displayed: no tab is chosen, but its goods are listed
    ListGoods(MallID::TroopsWelfare, {{491, 0}});
    EXPECT_THAT(Names(), ElementsAre("Whetstone"));
    // The shop can be opened directly although it has no tab, so every tab's label is checked for
    // its name.
    for (int index = 0; index < panel["PageListGroup/ScrollView/Grid"]->childCount(); ++index) {
        EXPECT_FALSE(TextIn(panel["PageListGroup/ScrollView/Grid"].Child(index)["Label"]) == "Guild Gifts");
    }
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Restocks in 15:00:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Restocks in 14:59:59");

    Tap(panel["PageListGroup/ScrollView/Grid"].Child(3));  // the arena, fourth of the displayed shops
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Arena rank: 0");
    // Three more seconds pass to show that the countdown has stopped; a timer left running would
    // write its text over the arena rank.
    StepFor(3000);
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Arena rank: 0");
}

// Opens the guild shop and then moves to the diamond shop, so the request at the refresh has to
// follow the tab and not the shop first opened.
TEST_F(MallPanelTest, ARefreshTimeAsksForTheShopShownThen) {
    OpenShop(MallID::Troops);
    Tap(panel["PageListGroup/ScrollView/Grid"].Child(0));  // diamonds: a shop of the tables
    // The goods of this shop come from the tables, so the grid shows without a list from the
    // server.
    EXPECT_TRUE(grid->active());
    link.TakeSent();

    StepTo("2019-06-11 00:00:01");
    // The request does not go out in the first second after midnight but within the next 3.1
    // seconds, so both sides of the delay are checked.
    EXPECT_EQ(Requests(MallID::Diamond), 0);
    StepFor(3'100);
    EXPECT_EQ(Requests(MallID::Diamond), 1);
}

}  // namespace
}  // namespace ombrix
