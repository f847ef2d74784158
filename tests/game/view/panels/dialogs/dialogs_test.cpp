/*
 * Checks the purchase dialog, the list of dropped rewards and the bulletin. The purchase tests
 * work through OpenWith, which sets the purse and the goods and renews the views that the count
 * helpers then tap or type into.
 */
#include "game/battle/drop_manager.h"
#include "game/data/game_constant.h"
#include "game/social/mall_data.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u32 kUnlimitedGoods = 65001;
constexpr u32 kLimitedGoods = 65002;
// One costs 3,000,000,000, which still fits 32 bits, while the total for two or more does not.
constexpr u32 kDearGoods = 65003;

class BuyPanelTest : public PanelTest {
protected:
    BuyPanelTest() {
        // A buyMaxCount of 0 means no limit, and the panel then hides its limit label. Prices are
        // written as currency and amount, so the first two goods cost 100 each.
        LoadSampleTables({{"item", R"(
            id     name             quality  icon      desc
            65001  Longevity Peach  Purple   IconGift  Ripens once in three thousand years. Pets adore it.
        )"},
                          {"mall", R"(
            id  subType  canRefresh
            98  98       0
            99  99       1
        )"},
                          {"mall_goods", R"(
            id     mallId  price          income   buyMaxCount
            65001  98      $1|100         65001|2  0
            65002  99      $1|100         65001|2  10
            65003  98      $1|3000000000  65001|2  0
        )"}});
    }

    // Closes any earlier panel so that a test can call it twice. The bought count is set before
    // the goods reach the panel, and both views are fetched again because the old ones belong to
    // the closed panel.
    void OpenWith(u64 diamonds, u32 goodsID, u32 bought = 0) {
        ClosePanel(PanelEnum::BuyPanel);
        GiveMainPlayer({.money = {{MoneyType::Diamond, diamonds}}});
        const auto goods = std::make_shared<GoodsData>(goodsID);
        goods->SetBuyCount(bought);
        panel = Open(PanelEnum::BuyPanel, {goods})["Panel"];
        picker = panel["BuyGroup/SelectCountComponent"];
    }

    std::string CountAfter(std::string_view button) {
        Tap(picker[button]);
        return TextIn(picker["Label"]);
    }

    // The field is emptied first so that only the typed digits count. The result is read back from
    // the input, after the panel has corrected it.
    std::string CountAfterTyping(std::string_view digits) {
        const Ref<ui::TextInput> input = picker.Find<ui::TextInput>("Label");
        input->SetValue("");
        input->Focus();
        input->Type(digits);
        return input->value();
    }

    ui::View panel;
    ui::View picker;
};

// 1250 diamonds at 100 each buy 12. The count starts at 1 and cannot go below it; 1 + 10 gives 11,
// the next ten is cut to 12, and 12 - 10 leaves 2, for a total of 200.
TEST_F(BuyPanelTest, StepsStayWithinThePurseAndBuyingCloses) {
    OpenWith(1250, kUnlimitedGoods);
    EXPECT_FALSE(panel["LimitCount"]->active());
    EXPECT_EQ(CountAfter("BtnSubOne"), "1");
    EXPECT_EQ(CountAfter("BtnAddTen"), "11");
    EXPECT_EQ(CountAfter("BtnAddTen"), "12");
    EXPECT_EQ(CountAfter("BtnAddOne"), "12");
    EXPECT_EQ(CountAfter("BtnSubTen"), "2");
    EXPECT_EQ(TextIn(panel["BuyGroup/TotalMoneyLabel"]), "200");

    FakeLink link;
    Tap(panel["BuyBtn"]);
    const auto requests = link.Take<C2SBuyGoodsMsg>();
    ASSERT_EQ(requests.size(), 1);
    // The request counts purchases, not the items received, of which each purchase gives two.
    EXPECT_EQ(requests[0].count, 2);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BuyPanel));
}

// The purse would allow 20, but 7 of 10 are already bought, so 3 is the ceiling. A typed 0 is
// raised to 1.
TEST_F(BuyPanelTest, ATypedCountIsHeldToBothThePurseAndTheLimit) {
    OpenWith(2000, kLimitedGoods, 7);
    EXPECT_EQ(TextIn(panel["LimitCount"]), "Bought 7 of 10");
    Audit(PanelEnum::BuyPanel);
    EXPECT_EQ(CountAfterTyping("0"), "1");
    EXPECT_EQ(CountAfterTyping("5"), "3");
    EXPECT_EQ(CountAfterTyping("99"), "3");

    OpenWith(2000, kLimitedGoods, 10);
    EXPECT_EQ(TextIn(panel["LimitCount"]), TextOf(TextId{420}));
    // With nothing left to buy the count still rests at 1, not 0.
    EXPECT_EQ(CountAfter("BtnAddTen"), "1");
}

// Ten thousand million buys three at this price. Cut to 32 bits the balance would be
// 1,410,065,408, too little for even one.
TEST_F(BuyPanelTest, BalanceAndTotalPassThirtyTwoBits) {
    OpenWith(10'000'000'000, kDearGoods);
    EXPECT_EQ(CountAfter("BtnAddTen"), "3");
    EXPECT_EQ(TextIn(panel["BuyGroup/TotalMoneyLabel"]), "9000000000");
}

using DialogsTest = PanelTest;

// The same trigger type is used to add, show and read the rewards, since they are kept by it.
// Closing must empty that list, or the next opening would show old drops again.
TEST_F(DialogsTest, DropRewardsAreListedAndForgottenOnClosing) {
    LoadSampleTables();
    DropManager& drops = DropManager::Inst();
    for (u32 money = 0; money < 7; ++money) {
        drops.AddRewardBroadcasts(money, money, CapitalType::Money, 500, EquipQuality::Purple, TriggerType::Rapid);
    }
    const ui::View panel = Open(PanelEnum::DropRewardsPanel, {TriggerType::Rapid})["Panel"];
    EXPECT_EQ(panel["ScrollView/RewardGroup"]->childCount(), 7);

    Tap(panel["ConfirmBtn"]);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::DropRewardsPanel));
    EXPECT_TRUE(drops.GetRewardBroadcasts(TriggerType::Rapid).empty());
}

TEST_F(DialogsTest, TheBulletinSaysSoWhenThereIsNoNews) {
    LoadSampleTables();
    const ui::View panel = Open(PanelEnum::BulletinPanel)["Panel"];
    // Time is let pass before the text is read, and again before the panel is expected to be gone.
    host().StepFor(300);
    EXPECT_THAT(TextIn(panel["ScrollView/Desc"]), testing::HasSubstr("no news"));

    Tap(panel["CloseBtn"]);
    host().StepFor(300);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::BulletinPanel));
}

}  // namespace
}  // namespace ombrix
