/*
 * Tests the shops: stock lists that the server sends for a refreshing shop, the checks before a
 * purchase, and the choice of goods for quick buying. The tables give prices and limits, the
 * pushed list adds how often each article was bought, and the player's money decides what he can
 * pay. Stock has to be pushed before a refreshing shop has goods to list or sell.
 */
#include "game/social/mall_manager.h"
#include "support/game/social_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Id and tab of the shop in the fixture's mall row; they must change together with it.
constexpr u16 kShop = 900;
constexpr MallTabType kTab{200};

class MallTest : public SocialTest {
protected:
    MallTest()
        : SocialTest({{"item", "id  name  type\n60001  Peach  Item\n60002  Plum  Item"},
                      {"mall", "id  type  subType  canRefresh\n900  Mystery  200  1"},
                      {"mall_goods", R"(
                          id     mallId  originalPrice  price           income   buyMaxCount
                          60002  900     -              $Money|1        60001|1  0
                          60003  900     -              $Money|1        60001|1  1
                          60005  900     $Money|60      $Money|48       60001|1  5
                          60007  900     -              $Money|131072   60001|1  0
                          60011  1       -              $Diamond|1      60001|1  1
                          60012  1       -              $Diamond|1      60002|1  0
                          60021  2       -              $BindDiamond|9  60001|1  0
                      )"}},
                     {.money = {{MoneyType::Money, 100}, {MoneyType::Diamond, 10}, {MoneyType::BindDiamond, 9}}}) {}

    static MallManager& malls() { return MallManager::Inst(); }
    // Pairs of article and number already bought, out of order on purpose: 60003 is sold out at 1
    // of 1, 60005 stands at 3 of 5.
    void Stock() { link.Push(S2CSyncMallListMsg{kShop, {{60007, 0}, {60003, 1}, {60005, 3}, {60002, 0}}}); }
};

TEST_F(MallTest, ARefreshingShopIsStockedByTheServer) {
    EXPECT_FALSE(malls().HasGoodsList(kTab));
    Stock();
    GoodsList goods = malls().GetGoodsList(kTab);
    // Before sorting, the list keeps the server's order.
    EXPECT_EQ(goods.at(1)->id(), 60003u);
    MallManager::SortGoodsList(goods);
    std::vector<u32> order;
    for (const GoodsPtr& article : goods) order.push_back(article->id());
    // The articles without a limit come first, by id, then the limited one, and the sold-out one
    // goes last.
    EXPECT_THAT(order, ElementsAre(60002, 60007, 60005, 60003));
    EXPECT_EQ(goods[0]->discount(), 0u);
    // A price of 48 against 60 is eight tenths; without an original price the discount is 0.
    EXPECT_EQ(goods[2]->discount(), 8u);

    link.Push(S2CSyncMallListMsg{kShop, {}});
    // An empty stock is still a known one and differs from never having received any.
    EXPECT_TRUE(malls().HasGoodsList(kTab));
    EXPECT_THAT(malls().GetGoodsList(kTab), IsEmpty());
}

TEST_F(MallTest, PurchasesAreHeldToTheLimitAndThePrice) {
    Stock();
    // Three more would break both bounds: 3 + 3 is over the limit of 5, and 3 * 48 = 144 is over
    // the 100 coins held. Two fit, with 5 and 96.
    EXPECT_FALSE(malls().BuyGoods(kShop, 60005, 3));
    EXPECT_TRUE(malls().BuyGoods(kShop, 60005, 2));
    link.Push(S2CMallBuyMsg{60005, 5});
    // One piece for 48 is affordable, so only the limit, now reached, can refuse it.
    EXPECT_FALSE(malls().BuyGoods(kShop, 60005, 1));
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(203), Text(420)));
    EXPECT_THAT(link.Take<C2SBuyGoodsMsg>(), SizeIs(1));

    EXPECT_TRUE(malls().BuyGoods(MallID::Diamond, 60011, 10)) << "a fixed shop has no limits";
    // 32768 * 131072 is 2^32, which wraps to 0 in 32 bits, so the total has to be formed in a
    // wider type.
    EXPECT_FALSE(malls().BuyGoods(kShop, 60007, 32768)) << "a total of 2^32 is not free";

    link.TakeSent();
    malls().RequestMallList(MallID::None);
    malls().SendRefreshMall(MallID::None);
    EXPECT_THAT(link.TakeSent(), IsEmpty()) << "there is no shop 0";
}

TEST_F(MallTest, QuickBuyingPrefersBoundDiamonds) {
    EXPECT_EQ(malls().GetAutoGoodsData(60001)->id(), 60021u);
    // The bound offer costs 9, so with 8 left the choice falls to the one for ordinary diamonds.
    MainPlayer()->UpdateMoney(MoneyType::BindDiamond, 8);
    EXPECT_EQ(malls().GetAutoGoodsData(60001)->id(), 60011u);
    // Article 60012 sells plums for one diamond, which the player has, yet it is not offered.
    // Besides id and income, it differs from 60011 in its buyMaxCount, 0 against 1.
    EXPECT_EQ(malls().GetAutoGoodsData(60002), nullptr);
}

}  // namespace
}  // namespace ombrix
