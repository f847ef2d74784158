/*
 * Tests the gift package panel in its two forms: themes with a tab for a pack, and special offers
 * paged with arrows. The base fixture fixes the clock, the server's opening time and the player's
 * VIP level and diamonds, on which windows, countdowns and purchases depend. Packs are put in with
 * Define, and OpenTheme then opens the panel and fills the views the tests read. Purchases are
 * read from the fake link as sent messages, and Bought plays the server's answer, which is what
 * turns a pack into a bought one.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// The sample god soul theme lists the series of `ShenHunGiFt`, then the products 11 and 12.
constexpr DynTaskType kSoulPacks = DynTaskType::ShenHunGiFt;
constexpr DynTaskType kOffers = DynTaskType::SpecialGiftBag;
// Subtype of a product sold for real money, so it is defined under the type Pay and not under
// kSoulPacks.
constexpr u8 kSoulChest = 12;

// Common ground for both forms of the panel. It opens nothing itself, so a test can define its
// packs before it calls OpenTheme.
class PackagePanelTest : public PanelTest {
protected:
    PackagePanelTest() {
        LoadSampleTables();
        // The manager is a singleton, so packs defined by an earlier test would still be there.
        DynTaskManager::Inst().Reset();
        GiveMainPlayer({.vipLevel = 6, .money = {{MoneyType::Diamond, 5000}}});
        // Server days count by calendar date: the 10th is day 1 although the server opened at
        // 22:00, so the 12th is day 3. Day 9, the last of "o1-o9", ends at midnight after the
        // 18th, which is 6 days and 14 hours from 10:00 on the 12th.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }

    static void Define(StDynTaskData pack) {
        // A pack without a window gets one that is open on day 3, so just the tests about windows
        // need to name theirs.
        if (pack.limitServerTime.empty()) pack.limitServerTime = "o1-o9";
        DynTaskManager::Inst().UpdateDynTaskData({pack});
    }

    /// The server's word that the pack has been bought, as it sends it.
    void Bought(DynTaskType type, u8 subtype) {
        // A reward count of 1 is what marks the pack as bought; the panel hears of it through the
        // same message handler as in play.
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = type, .subtype = subtype, .rewardCount = 1}}}});
    }

    // Tests of a pack theme read page and those of the special offers read offer. Both are looked
    // up as optional here, so one function serves either form.
    void OpenTheme(PackageType theme) {
        panel = Open(PanelEnum::PackagePanel, {theme})["Panel"];
        Step();
        page = panel.Optional("PackageGroup/PackagePanelComponent/BottomGroup");
        offer = panel.Optional("PackageSpecialOfferGroup/PackageSpecialOfferPanelComponent");
    }

    // Looked up from page at the time of the call, so it is right after a later OpenTheme as well.
    ui::View tabs() const { return page["PackageTabs/Grid"]; }

    FakeLink link;
    ui::View panel;
    ui::View page;
    ui::View offer;
};

// A theme of four packs, three priced in diamonds and one in real money, with the panel already
// open when a test begins.
class PackagePageTest : public PackagePanelTest {
protected:
    PackagePageTest() {
        // The first pack sits on tab 2, so that tab is the one lit; the product 11 is not on sale.
        Define({.type = kSoulPacks, .subtype = 1, .name = "Seed", .needCapitals = "$1|198", .rewards = "1001|20",
                .icon = "680;1201", .desc = "2"});
        // Asks VIP 8 while the fixture's player has 6, so this is the pack that gets refused until
        // a test raises the level.
        Define({.type = kSoulPacks, .subtype = 2, .name = "Bloom", .needNumerical = "#3|8", .needCapitals = "$1|498",
                .rewards = "1003|20", .icon = "1980", .desc = "1"});
        Define({.type = kSoulPacks, .subtype = 3, .name = "Crown", .needCapitals = "$1|888", .rewards = "1005|10",
                .desc = "4"});
        // The original price is the first part of the icon field, here 328, and the current one
        // comes from needCapitals, here 98. For "Seed" the same fields give 680 and 198.
        Define({.type = DynTaskType::Pay, .subtype = kSoulChest, .name = "Chest", .products = "chest",
                .needCapitals = "$1|98", .rewards = "1006|5", .icon = "328", .desc = "3"});
        // Last, because the tabs are built from the packs defined by then.
        OpenTheme(PackageType::ShenHun);
    }

    // Gives the toggle values in grid order, so a test sees both that the right tab is lit and
    // that no second one is.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (int index = 0; index < tabs()->childCount(); ++index)
            lit.push_back(tabs().Child(index).Find<ui::Toggle>("")->value());
        return lit;
    }
};

TEST_F(PackagePageTest, TabsFollowTheThemeAndTheFirstPackIsShownWithItsTabLit) {
    std::vector<std::string> names;
    for (int index = 0; index < tabs()->childCount(); ++index) names.push_back(TextIn(tabs().Child(index)["Lab"]));
    EXPECT_THAT(names, ElementsAre("Seed", "Bloom", "Crown", "Chest"));
    EXPECT_THAT(Lit(), ElementsAre(true, false, false, false)) << "the tab of the pack shown";
    EXPECT_TRUE(tabs().Child(3)["ReCommend"]->active());
    EXPECT_FALSE(tabs().Child(0)["ReCommend"]->active());
    // Four tabs stand whole in their row, the last one too, with no drag.
    const Rect row = ui::ScreenRect(*page["PackageTabs"].node());
    for (int index = 0; index < tabs()->childCount(); ++index) {
        const Rect tab = ui::ScreenRect(*tabs().Child(index).node());
        // The intersection equals the tab just when the whole tab lies inside the row; a tab cut
        // off at the edge would give a smaller rectangle.
        EXPECT_EQ(row.Intersection(tab), tab) << index;
    }

    EXPECT_EQ(TextIn(page["OriginalPrice/CapitalCount"]), "680");
    EXPECT_EQ(TextIn(page["CurrentPrice/CapitalCount"]), "198");
    EXPECT_EQ(page["CurrentPrice/CapitalCount"]->localPosition().x, 70);
    EXPECT_FALSE(SpriteIn(page["CurrentPrice/CapitalIcon"]).empty());
    EXPECT_TRUE(page["ShowImg"]->active()) << "god soul packs show their picture, not a model";
    EXPECT_FALSE(page["RewardShape"]->active());
    // Six days and fourteen hours are left: a clock alone would say fourteen hours.
    EXPECT_EQ(TextIn(page["ActivationTime"]), "Ends in 6天14时");

    // From a diamond pack to one for real money: the same labels must change their sign, their
    // icon and their position.
    Tap(tabs().Child(3));
    EXPECT_EQ(TextIn(page["CurrentPrice/CapitalCount"]), "¥98");
    EXPECT_EQ(TextIn(page["OriginalPrice/CapitalCount"]), "¥328");
    // Without an icon beside it the number moves from 70, as seen on the first pack, to 35.
    EXPECT_EQ(page["OriginalPrice/CapitalCount"]->localPosition().x, 35);
    EXPECT_EQ(SpriteIn(page["CurrentPrice/CapitalIcon"]), "") << "real money has no currency icon";
}

TEST_F(PackagePageTest, BuyingChecksTheConditionsThenAsksTheRightManager) {
    // The player's VIP 6 is below the 8 asked, so the tap ends in a notice and nothing goes to the
    // server.
    Tap(tabs().Child(1));
    Tap(page["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("You do not meet this pack's conditions yet"));
    EXPECT_TRUE(link.Take<C2SDynTaskBuyMsg>().empty());

    Tap(tabs().Child(0));
    Tap(page["BuyBtn"]);
    Step();
    // Take also removes the messages, so a later check would not see this purchase again.
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].type, kSoulPacks);
    EXPECT_EQ(bought[0].subtype, 1);
    EXPECT_EQ(bought[0].count, 1);

    // The notice says that recharging is not open yet: the chest passes its conditions and then
    // goes the way of payments. The first notice is still in the list because notices add up over
    // a test.
    Tap(tabs().Child(3));
    Tap(page["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("You do not meet this pack's conditions yet", "充值暂未开放"));
}

// Both limits are inclusive: VIP 7 fails where 8 passes, and 497 diamonds fail where 498 pass. The
// server never answers here, so the pack stays unbought and can be tried again in the next case.
TEST_F(PackagePageTest, APackIsSentAtItsVipConditionAndPriceExactlyAndRefusedOneShort) {
    // The second pack asks VIP 8 and costs 498 diamonds.
    const struct {
        u8 vipLevel;
        u32 diamonds;
        bool sent;
        const char* notice;
    } cases[] = {
        {7, 5000, false, "You do not meet this pack's conditions yet"},
        {8, 5000, true, nullptr},
        {9, 5000, true, nullptr},
        {8, 497, false, "Not enough Diamonds"},
        {8, 498, true, nullptr},
        {8, 499, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "VIP " << int(c.vipLevel) << ", " << c.diamonds << " diamonds");
        // Notices add up over the cases, so the check is on how many this case added.
        const size_t before = ShownNotices().size();
        // The panel stays open while the player changes, so the conditions must be read at the tap
        // and not when the page was drawn.
        GiveMainPlayer({.vipLevel = c.vipLevel, .money = {{MoneyType::Diamond, c.diamonds}}});
        Tap(tabs().Child(1));
        Tap(page["BuyBtn"]);
        Step();
        EXPECT_EQ(link.Take<C2SDynTaskBuyMsg>().size(), c.sent ? 1u : 0u);
        const std::vector<std::string> notices = ShownNotices();
        // An ASSERT leaves the test when the count is wrong, so back() below is not called on an
        // empty list.
        ASSERT_EQ(notices.size(), before + (c.notice ? 1 : 0));
        if (c.notice) {
            EXPECT_EQ(notices.back(), c.notice);
        }
    }
}

TEST_F(PackagePageTest, OnlyTheSelectedPacksUpdateRedrawsIt) {
    // The first pack is selected, so the purchase of the second must leave the page as it is.
    Bought(kSoulPacks, 2);
    Step();
    EXPECT_FALSE(page["LabDesc"]->active());
    Bought(kSoulPacks, 1);
    Step();
    // Now it is the selected pack: the text for a bought pack takes the place of the button and
    // both prices.
    EXPECT_TRUE(page["LabDesc"]->active());
    EXPECT_FALSE(page["BuyBtn"]->active());
    EXPECT_FALSE(page["OriginalPrice"]->active());
    EXPECT_FALSE(page["CurrentPrice"]->active());
}

TEST_F(PackagePanelTest, AThemeWithoutTabsShowsNoPackAndNoCountdown) {
    // The sample totem theme sells only the products 15 to 17, none of which is defined here.
    OpenTheme(PackageType::Totem);
    EXPECT_EQ(tabs()->childCount(), 0);
    EXPECT_EQ(TextIn(page["ActivationTime"]), "");
    // The button stays although no pack is selected, so a tap has to pass without a notice, a
    // message or a crash.
    EXPECT_TRUE(page["BuyBtn"]->active());
    Tap(page["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre());
    EXPECT_TRUE(link.Take<C2SDynTaskBuyMsg>().empty());
}

TEST_F(PackagePanelTest, WithoutAThemeOrItsConfigurationThePanelCloses) {
    for (const Args& args : {Args{}, Args{PackageType::FaBao}}) {
        // Opened directly and not through OpenTheme, which goes on to look up views in a panel
        // that closes itself here. The step gives it time to close.
        Open(PanelEnum::PackagePanel, args);
        Step();
        EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::PackagePanel));
    }
}

// Two bags, the first within its window on day 3 and the second not, with the panel open on the
// first.
class SpecialOfferTest : public PackagePanelTest {
protected:
    SpecialOfferTest() {
        // The fields are read differently from those of a pack theme: the icon holds the power and
        // the item shown, 5200 and 1201, while the original price, 1280, is in the description. A
        // second part there, as in the next bag, is the text shown while the bag is not on sale.
        Define({.type = kOffers, .subtype = 1, .name = "First", .needCapitals = "$1|128", .rewards = "1001|20",
                .icon = "5200;1201", .desc = "1280"});
        // Outside its window: the sale starts in three days.
        Define({.type = kOffers, .subtype = 2, .name = "Second", .needCapitals = "$1|288", .rewards = "1003|20",
                .limitServerTime = "o6-o9", .icon = "8800;1251", .desc = "2880;Not on sale yet"});
        OpenTheme(PackageType::SpecialOffer);
    }

    ui::View top() const { return offer["TopGroup"]; }
};

TEST_F(SpecialOfferTest, PagingShowsEachBagWithItsArrowsWindowAndPreview) {
    EXPECT_FALSE(panel["PackageGroup"]->active());
    EXPECT_FALSE(panel["Desc"]->active());
    // The first bag has none before it, so just the right arrow shows.
    EXPECT_FALSE(top()["LeftBtn"]->active());
    EXPECT_TRUE(top()["RightBtn"]->active());
    EXPECT_TRUE(top()["BuyBtn"]->active());
    EXPECT_FALSE(panel["ConditionLab"]->active());
    EXPECT_EQ(TextIn(top()["FightPowerComponent/PowerValue"]), "z5200");
    EXPECT_EQ(TextIn(top()["OriginalPrice/CapitalCount"]), "1280");
    EXPECT_EQ(TextIn(top()["CurrentPrice/CapitalCount"]), "128");
    EXPECT_EQ(TextIn(top()["ActivationTime"]), "Offer ends in 6天14时");
    EXPECT_TRUE(offer["ModelShow"]->active()) << "a mount has a model";
    EXPECT_FALSE(offer["BottomGroup/ShapeImg"]->active());

    // The second bag is shown although its sale has not begun: its prices stay, and the condition
    // text replaces the button.
    Tap(top()["RightBtn"]);
    EXPECT_TRUE(top()["LeftBtn"]->active());
    EXPECT_FALSE(top()["RightBtn"]->active()) << "no third bag";
    EXPECT_FALSE(top()["BuyBtn"]->active());
    EXPECT_TRUE(panel["ConditionLab"]->active());
    EXPECT_EQ(TextIn(panel["ConditionLab"]), "Not on sale yet");
    EXPECT_TRUE(top()["OriginalPrice"]->active()) << "not bought, so its prices show";
    // A title has no model: its banner stands in.
    EXPECT_FALSE(offer["ModelShow"]->active());
    EXPECT_TRUE(offer["BottomGroup/ShapeImg"]->active());
    EXPECT_EQ(SpriteIn(offer["BottomGroup/ShapeImg"]), "TitleBanner1");

    // Going back must also bring back the first bag as the one to buy; the message below has to
    // name subtype 1, not 2.
    Tap(top()["LeftBtn"]);
    EXPECT_EQ(TextIn(top()["CurrentPrice/CapitalCount"]), "128");
    Tap(top()["BuyBtn"]);
    Step();
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].type, kOffers);
    EXPECT_EQ(bought[0].subtype, 1);
}

// The second part of the icon field names the item, and its kind decides how far the holder is
// scaled and turned. The power in front, 1, has no part in it.
TEST_F(PackagePanelTest, ASpecialOffersPreviewStandsByTheKindOfItsItem) {
    struct Case {
        const char* icon;
        float scale;
        float yaw;
    };
    // A god weapon, a fashion (facing front, as worn) and a mount.
    const Case cases[] = {{"1;1221", 0.5F, 90}, {"1;1241", 0.5F, 0}, {"1;1201", 0.3F, 135}};
    for (const Case& c : cases) {
        // Each case defines the same subtype, so the bag before it is removed first.
        DynTaskManager::Inst().Reset();
        Define({.type = kOffers, .subtype = 1, .name = "Bag", .needCapitals = "$1|128", .icon = c.icon, .desc = "1"});
        OpenTheme(PackageType::SpecialOffer);
        const ui::View holder = offer["ModelShow"];
        EXPECT_TRUE(holder->active()) << c.icon;
        EXPECT_FLOAT_EQ(holder->localScale().x, c.scale) << c.icon;
        EXPECT_NEAR(holder->localEulerAngles().y, c.yaw, 0.01) << c.icon;
        // The next case then sets scale and turn on a newly opened panel and not on what this one
        // left.
        ClosePanel(PanelEnum::PackagePanel);
        Step();
    }
}

TEST_F(SpecialOfferTest, ABoughtBagHidesItsPurchaseInOrOutOfItsWindow) {
    for (const u8 subtype : {1, 2}) {
        // The second bag has to be on screen before its purchase arrives, since the checks read
        // the bag shown.
        if (subtype == 2) Tap(top()["RightBtn"]);
        Bought(kOffers, subtype);
        Step();
        EXPECT_TRUE(top()["LabDesc"]->active()) << int(subtype);
        EXPECT_FALSE(top()["BuyBtn"]->active()) << int(subtype);
        // For the second bag this is the telling check: its button was hidden anyway, but its
        // prices show until it is bought.
        EXPECT_FALSE(top()["OriginalPrice"]->active()) << int(subtype);
        EXPECT_FALSE(top()["CurrentPrice"]->active()) << int(subtype);
    }
}

}  // namespace
}  // namespace ombrix
