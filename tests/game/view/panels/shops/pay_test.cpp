/*
 * Checks the recharge panel: its detour to the first-recharge offer, its product rows, buying from
 * a row, and the VIP progress line. Products are put into DynTaskManager with Offer before OpenPay
 * builds the rows. Later changes to tasks or to the player's VIP values are followed by a
 * dispatched event, which makes the open panel redraw.
 */
#include <string>

#include "engine/event/event_manager.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "host/ui/slider.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// A window that covers only the first minute of a day. The fixture's clock stands outside it, so
// an offer with this window is not running.
constexpr std::string_view kEnded = "[*][*][*][00:00-00:01]";

class PayPanelTest : public PanelTest {
protected:
    PayPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        UIManager::Inst().Init();
        // The manager's Update is hooked to the game frame, so that panels opened or closed by
        // other panels are carried through while a test steps.
        OnGameFrame([] { UIManager::Inst().Update(); });
    }

    /// A pack at its price, giving diamonds, with a first-purchase bonus when `bonus` is not 0.
    static StDynTaskData Product(PaySubType subtype, u32 price, u32 bonus = 0) {
        // Product(Pay6, 6, 60) gives a price of "$1|6", a reward of "$1|60", ten for each unit of
        // price, and a bonus of "$1|60". Without a bonus the field stays empty, and the row then
        // shows no double mark.
        return {.type = DynTaskType::Pay,
                .subtype = static_cast<u8>(subtype),
                .products = "gems",
                .needCapitals = "$1|" + std::to_string(price),
                .rewards = "$1|" + std::to_string(price * 10),
                .extraRewards = bonus == 0 ? "" : "$1|" + std::to_string(bonus)};
    }

    static void Offer(std::vector<StDynTaskData> products) { DynTaskManager::Inst().UpdateDynTaskData(products); }

    // Does not step, so a test decides when frames run. Both views are fetched anew at each
    // opening, because one test opens the panel several times.
    ui::View OpenPay(Args args = {}) {
        panel = Open(PanelEnum::PayPanel, std::move(args))["Panel"];
        grid = panel["ScrollView/Gird"];
        return panel;
    }

    ui::View panel;
    ui::View grid;
};

TEST_F(PayPanelTest, AnUnclaimedFirstRechargeLeadsToItsOfferWhileThatRuns) {
    GiveMainPlayer();
    const struct {
        const char* what;
        std::string window;
        Args args;
        bool redirects;
    } cases[] = {
        {"running, unclaimed", "", {}, true},
        {"opened for a card", "", {true}, false},
        {"its window has ended", std::string(kEnded), {}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Drops the offer of the previous round, so that only this round's window decides.
        DynTaskManager::Inst().Reset();
        Offer({{.type = DynTaskType::FirstChargeFive, .subtype = 1, .limitTime = test.window}});
        // A second panel is open underneath to show that the detour closes everything, not just
        // the recharge panel.
        Open(PanelEnum::GameSettingPanel);
        OpenPay(test.args);
        Step();
        // Everything closes on the way to the offer, this window with the rest.
        EXPECT_EQ(HasPanelOpened(PanelEnum::PayPanel), !test.redirects);
        EXPECT_EQ(HasPanelOpened(PanelEnum::GameSettingPanel), !test.redirects);
        EXPECT_EQ(HasPanelOpened(PanelEnum::FirstRechargePanel), test.redirects);
        UIManager::Inst().CloseAllPanel(true);
        Step();
    }
}

TEST_F(PayPanelTest, RowsShowTheirProductsAndOwnedCardsGo) {
    GiveMainPlayer({.numericals = {{NumericalType::LifelongCard, 0, 1}}});
    Offer({Product(PaySubType::MonthCard, 30), Product(PaySubType::LifelongCard, 98), Product(PaySubType::Pay6, 6, 60),
           Product(PaySubType::Pay30, 30)});
    OpenPay();
    ASSERT_EQ(grid->childCount(), 10) << "a row for every product, offered or not";

    // A row's place belongs to its product, not to the order of the offer: month card 0, lifelong
    // card 1, Pay6 2, Pay30 3.
    const ui::View month = grid.Child(0);
    EXPECT_TRUE(month->active());
    EXPECT_TRUE(month["HotSale"]->active());
    EXPECT_FALSE(month["ObtainLab"]->active());
    EXPECT_EQ(SpriteIn(month["Icon"]), "IconPay1");
    EXPECT_FALSE(grid.Child(1)->active()) << "the lifelong card is owned";

    const ui::View pack = grid.Child(2);
    EXPECT_EQ(TextIn(pack["PriceLab"]), "6");
    // The two 60s have different sources: this one is the price of 6 times ten, the gift below is
    // the bonus passed to Product.
    EXPECT_EQ(TextIn(pack["ObtainLab"]), "60");
    EXPECT_EQ(TextIn(pack["GiftLab"]), "60");
    EXPECT_TRUE(pack["Double"]->active());
    EXPECT_FALSE(grid.Child(3)["Double"]->active()) << "no bonus";

    // After the first purchase the bonus is gone.
    DynTaskManager::Inst().UpdateTaskData({.status = {.type = DynTaskType::Pay, .subtype = 3, .rewardCount = 1}});
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::Pay, Subtype(3));
    EXPECT_FALSE(pack["Double"]->active());
    EXPECT_FALSE(pack["GiftLab"]->active());
    EXPECT_TRUE(pack["ObtainLab"]->active());

    // A product without a row changes nothing.
    Offer({Product(PaySubType::PayShenHun18, 18, 18)});
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::Pay, Subtype(11));
    EXPECT_EQ(grid->childCount(), 10);
}

TEST_F(PayPanelTest, ARowBuysItsProductAndOneWithoutProductDoesNothing) {
    GiveMainPlayer();
    Offer({Product(PaySubType::Pay6, 6), Product(PaySubType::Pay1288, 1288)});
    OpenPay();
    Step();
    // Checked before the offered row, so that the empty list of notices belongs to this tap alone.
    Tap(grid.Child(3));  // Pay30 is not offered
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre());
    Tap(grid.Child(2));
    Step();
    // The notice says that recharging is not open yet. It shows that the tap on an offered row got
    // as far as buying.
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));
}

TEST_F(PayPanelTest, TheVipLineShowsWhatTheNextLevelNeeds) {
    PlayerUnit& player = GiveMainPlayer({.vipLevel = 2});
    player.SetVipExp(150);
    OpenPay();
    // Level 3 needs 1,000.
    EXPECT_EQ(TextIn(panel["VipLab"]), "2");
    // 850 points are missing, which at 100 points to one reads as 8, the remainder being dropped.
    // The slider stands at 150 / 1000 = 0.15.
    EXPECT_EQ(TextIn(panel["PayMoneyDesc"]), "Recharge 8 more for VIP 3");
    EXPECT_FLOAT_EQ(panel.Find<ui::Slider>("PaySlider")->value(), 0.15F);
    EXPECT_EQ(TextIn(panel["PayValue"]), "150/1000");

    // Experience beyond the threshold, before the level follows, needs nothing rather than wrapping round.
    player.SetVipExp(1500);
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::VIPExp, Subtype(0));
    EXPECT_EQ(TextIn(panel["PayMoneyDesc"]), "Recharge 0 more for VIP 3");

    // Level 10 is the last, so there is no next threshold: the slider is full and the value is the
    // bare experience, without a "/".
    player.SetVipLevel(10);
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::VIPLevel, Subtype(0));
    EXPECT_EQ(TextIn(panel["PayMoneyDesc"]), "Top VIP level reached");
    EXPECT_FLOAT_EQ(panel.Find<ui::Slider>("PaySlider")->value(), 1.0F);
    EXPECT_EQ(TextIn(panel["PayValue"]), "1500");
}

}  // namespace
}  // namespace ombrix
