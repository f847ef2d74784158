/*
 * Checks the panel that shows one shop, chosen by the argument it is opened with. Opening it with
 * a shop sends a request for the goods, ListGoods plays the server's answer, and the tests then
 * read the rows, the money and the line under ScoreLab, whose content depends on the shop. The
 * fixture resets MallManager and gives the player 1,000 arena points and arena rank 500, on which
 * the arena tests rely.
 */
#include <algorithm>

#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class SingleMallPanelTest : public PanelTest {
protected:
    SingleMallPanelTest() {
        LoadSampleTables();
        MallManager::Reset();
        GiveMainPlayer({.money = {{MoneyType::Arena, 1000}},
                        .numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::ArenaRank), 500}}});
    }

    // Steps after opening, so by the time it returns the request for the goods can be counted.
    ui::View OpenShop(Args args) {
        panel = Open(PanelEnum::SingleMallPanel, std::move(args))["Panel"];
        grid = panel["ScrollView/Grid"];
        Step();
        return panel;
    }

    void ListGoods(MallID shop, std::vector<StMallGoods> goods) {
        link.Push(S2CSyncMallListMsg{.mallID = ToNumber(shop), .goods = std::move(goods)});
        Step();
    }

    // Taking removes the requests, so each call counts only those sent since the one before.
    size_t Requests() { return link.Take<C2SRequestMallListMsg>().size(); }

    FakeLink link;
    ui::View panel;
    ui::View grid;
};

TEST_F(SingleMallPanelTest, ArenaGoodsSortSoldOutLastAndWordTheirConditions) {
    OpenShop({MallID::Arena});
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Arena");
    EXPECT_EQ(Requests(), 1);

    // 701 is sold out; 703 asks for an arena rank of 100, and the player is 500th.
    ListGoods(MallID::Arena, {{701, 5}, {702, 1}, {703, 0}, {704, 0}, {798, 0}});
    // Five goods are listed but four rows show, as 798 gets none. 702, with 1 of 5 bought, keeps
    // its place in front, and only the sold-out 701 moves to the end.
    EXPECT_THAT(ShownTexts(grid, "ItemName"),
                ElementsAre("Circle Chalk", "Rank Scroll", "Amber Essence", "Ward Charm"));
    const ui::View last = grid.Child(3);
    // The sold-out mark replaces the limit line.
    EXPECT_TRUE(last["SellOut"]->active());
    EXPECT_FALSE(last["LimitLabel"]->active());
    EXPECT_EQ(TextIn(grid.Child(0)["LimitLabel"]), "Bought 1 of 5");
    // An unmet condition takes the place of the purchase count in the same label.
    EXPECT_EQ(TextIn(grid.Child(1)["LimitLabel"]), "Arena rank 100 or better");
    // A failed condition reads in the lacking colour on the light card, whatever the label's own colour.
    const ui::View unmet = grid.Child(1)["LimitLabel"];
    // TextIn returned the plain words above, so the colour markup has to be looked for in the raw
    // text. The label's own colour stays that of the other rows, which the next line checks.
    EXPECT_NE(unmet.Find<ui::Label>("")->text().find(TextColor::kLacking), std::string::npos);
    EXPECT_EQ(unmet.Find<ui::Label>("")->color(), grid.Child(0)["LimitLabel"].Find<ui::Label>("")->color());
    Audit(PanelEnum::SingleMallPanel, "unmet");
    EXPECT_EQ(TextIn(panel["MoneyGroup/MaterialNumLab"]), "1000");
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Arena rank: 500");

    // A list for any shop lists this one again; an empty one empties it.
    ListGoods(MallID::Friend, {});
    EXPECT_TRUE(grid->active());
    ListGoods(MallID::Arena, {});
    EXPECT_FALSE(grid->active());
    EXPECT_EQ(Requests(), 0) << "an empty answer is not asked for again";
}

TEST_F(SingleMallPanelTest, PricesFollowTheMoneyTheyArePaidIn) {
    OpenShop({MallID::Arena});
    ListGoods(MallID::Arena, {{701, 0}, {702, 0}});
    const auto lacks = [&](int row) {
        return grid.Child(row)["MatericalCount"].Find<ui::Label>("")->text().find(TextColor::kLacking) !=
               std::string::npos;
    };
    // With 1,000 arena points both prices are covered, so a mark found later comes from the money
    // update.
    EXPECT_FALSE(lacks(0));
    EXPECT_FALSE(lacks(1));

    // 60 arena points pay the chalk's 50, not the scroll's 100.
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Arena, .money = 60});
    Step();
    EXPECT_FALSE(lacks(0));
    EXPECT_TRUE(lacks(1));
    EXPECT_EQ(TextIn(panel["MoneyGroup/MaterialNumLab"]), "60");
}

TEST_F(SingleMallPanelTest, OnlyTheGuildShopCountsDownItsRestock) {
    OpenShop({MallID::Troops});
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Restocks in 15:00:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "Restocks in 14:59:59");

    // The open panel is closed first, so that the next opening starts with the other shop's
    // argument.
    ClosePanel(PanelEnum::SingleMallPanel);
    Step();
    OpenShop({MallID::TroopsWelfare});
    EXPECT_EQ(TextIn(panel["ScoreLab"]), "");
}

TEST_F(SingleMallPanelTest, WithoutAShopNothingIsAskedFor) {
    // Without an argument there is no shop to ask for, and the title falls back to the general
    // "Shop".
    OpenShop({});
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Shop");
}

}  // namespace
}  // namespace ombrix
