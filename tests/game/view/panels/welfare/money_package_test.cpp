/*
 * Checks how the money package panel picks one package from a series, previews the next one and
 * clears what an earlier package left behind. Tests define packages in the shared DynTaskManager,
 * open the panel and push purchases through the fake link, which makes an open panel choose and
 * draw again. The lower group holds the package on show, the top group the preview of its
 * successor. One package outside the series is opened by an argument and stands alone.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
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

constexpr u8 kFirst = 26;
constexpr u8 kLast = 33;
// Follows kLast directly, yet it is no part of the series: with 26 to 33 bought the panel stays on
// 33.
constexpr u8 kSoulBoy = 34;
// Server days: the sale runs through day 9, or ended on day 2. Today is day 3.
constexpr char kOnSale[] = "o1-o9";
constexpr char kOver[] = "o1-o2";

class MoneyPackagePanelTest : public PanelTest {
protected:
    MoneyPackagePanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer();
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }

    // The icon text carries up to three figures: power, worth and an item. "3600;60;1201" is drawn
    // as power 3600, "Worth ¥60" and the shape of item 1201. Tests shorten or empty it to leave
    // figures out, and an empty price hides the price label.
    static void Define(u8 subtype, const char* window = kOnSale, std::string icon = "1000;60;1201",
                       std::string price = "$1|6") {
        DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::Pay,
                                                   .subtype = subtype,
                                                   .name = "Package " + std::to_string(subtype),
                                                   .products = "bargain",
                                                   .needCapitals = std::move(price),
                                                   .rewards = "1001|5",
                                                   .limitServerTime = window,
                                                   .icon = std::move(icon),
                                                   .desc = "MoneyPackTitle1;MoneyPackDesc"}});
    }

    void Bought(u8 subtype) {
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = DynTaskType::Pay, .subtype = subtype, .rewardCount = 1}}}});
    }

    // Without arguments the panel walks the series; with PackageType::SoulBoy it shows package 34.
    // The views stored here belong to this opening, so a test that closes the panel has to come
    // through here again before it reads them.
    void OpenPanel(Args args = {}) {
        panel = Open(PanelEnum::MoneyPackagePanel, std::move(args))["Panel"];
        bottom = panel["BottomGroup"];
        Step();
    }

    FakeLink link;
    ui::View panel;
    ui::View bottom;
};

TEST_F(MoneyPackagePanelTest, TheWalkShowsTheFirstPackageNotBoughtWhileTheBoughtOnesAreOnSale) {
    struct Case {
        const char* what;
        std::vector<u8> bought;
        u8 overFrom;  // the first package whose sale is over; 0 for none
        std::string shown;
        bool preview;
    };
    // The walk starts at 26 and moves on while the package is bought and on sale. With 26 and 27
    // bought it stops at 28. If 27 is bought but over, it falls back to 26; if 27 is over and not
    // bought, 27 itself is shown. The preview needs a package that can still be bought and has a
    // successor, so it is missing in the other five cases.
    const Case cases[] = {
        {"two bought, the third waits", {26, 27}, 0, "Package 28", true},
        {"the first bought and over ends the series", {26}, 26, "", false},
        {"all bought: the last, without a preview", {26, 27, 28, 29, 30, 31, 32, 33}, 0, "Package 33", false},
        {"not bought but off sale", {}, 26, "Package 26", false},
        {"a bought one over keeps the one before", {26, 27}, 27, "Package 26", false},
        {"one not bought but off sale after a bought one", {26}, 27, "Package 27", false},
    };
    for (const Case& c : cases) {
        DynTaskManager::Inst().Reset();
        // With overFrom 27, package 26 stays on sale and 27 to 33 are over. The zero has to be
        // tested first, since each subtype is above it and would count as over.
        for (u8 subtype = kFirst; subtype <= kLast; ++subtype)
            Define(subtype, c.overFrom != 0 && subtype >= c.overFrom ? kOver : kOnSale);
        for (const u8 subtype : c.bought) Bought(subtype);
        OpenPanel();
        EXPECT_EQ(TextIn(bottom["TitleLab"]), c.shown) << c.what;
        // An empty title means that no package was chosen, so there is no state of preview or
        // countdown to compare.
        if (!c.shown.empty()) {
            EXPECT_EQ(panel["TopGroup"]->active(), c.preview) << c.what;
            EXPECT_EQ(bottom["TimeLab"]->active(), c.preview) << c.what;
        }
        ClosePanel(PanelEnum::MoneyPackagePanel);
        Step();
    }
}

TEST_F(MoneyPackagePanelTest, APackageShowsItsWorthPriceStateAndTheNextOne) {
    Define(26, kOnSale, "3600;60;1201");
    // Item 1252 is a title and has a banner, unlike 1201, which has a model. The two kinds use
    // different widgets, and the one not in use has to be hidden.
    Define(27, kOnSale, "7200;300;1252");
    Define(28, kOver, "9000;680;1201", /*price=*/"");
    OpenPanel();
    EXPECT_EQ(TextIn(bottom["PriceLab"]), "¥6 only");
    EXPECT_FALSE(bottom["PriceLab"]->Get<ui::Label>()->color() == Color::FromRgb(TextColor::Rgb(TextColor::kLacking)))
        << "a price that a recharge pays is not one the player lacks";
    EXPECT_EQ(TextIn(bottom["WorthLab"]), "Worth ¥60");
    EXPECT_EQ(TextIn(bottom["FightPowerComponent/PowerValue"]), "3600");
    EXPECT_EQ(TextIn(bottom["ShapeName"]), "War Boar");
    EXPECT_TRUE(panel["ModelShow"]->active());
    EXPECT_FALSE(bottom["SpriteModel"]->active());
    EXPECT_TRUE(bottom["BuyBtn"]->active());
    EXPECT_FALSE(bottom["BuyDesc"]->active());
    EXPECT_FALSE(bottom["SoulBoyTitle"]->active());
    EXPECT_TRUE(bottom["GiftTitle"]->active());
    // The next package is a title: its banner stands in for a model.
    EXPECT_EQ(TextIn(panel["TopGroup/PowerLab"]), "Next: power 7200");
    EXPECT_FALSE(panel["TopGroup/ModelShow"]->active());
    EXPECT_TRUE(panel["TopGroup/TopGroup/SpriteTitle"]->active());
    EXPECT_EQ(SpriteIn(panel["TopGroup/TopGroup/SpriteTitle"]), "TitleBanner2");
    EXPECT_FALSE(panel["TopGroup/TopGroup/SpriteModel"]->active());
    // Counted from 10:00 to midnight, not to the end of day 9, when the sale closes.
    EXPECT_EQ(TextIn(bottom["TimeLab"]), "Time left: 14:00:00");

    Tap(bottom["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));

    // Bought, the panel moves on; this one is off sale, has no price and shows its title alone.
    Bought(26);
    Bought(27);
    Step();
    // Package 28 is reached although its sale is over: the walk looks at the sale of the bought
    // ones it passes, and 27 was still on sale.
    EXPECT_EQ(TextIn(bottom["TitleLab"]), "Package 28");
    EXPECT_FALSE(bottom["PriceLab"]->active()) << "no price, rather than the last package's";
    EXPECT_TRUE(bottom["BuyDesc"]->active());
    EXPECT_FALSE(bottom["BuyBtn"]->active());
    EXPECT_FALSE(panel["TopGroup"]->active());
}

TEST_F(MoneyPackagePanelTest, MovingOnLeavesNoPictureOfThePackagesShownBefore) {
    // 26 previews a title; once it is bought, 27 (a title) is shown beside 28, a mount with a model.
    Define(26, kOnSale, "3600;60;1201");
    Define(27, kOnSale, "7200;300;1252");
    Define(28, kOnSale, "9000;680;1201");
    OpenPanel();
    // Makes sure that the banner was really up; otherwise finding it hidden later would prove
    // nothing.
    ASSERT_TRUE(panel["TopGroup/TopGroup/SpriteTitle"]->active());
    Bought(26);
    Step();
    EXPECT_EQ(TextIn(bottom["TitleLab"]), "Package 27");
    EXPECT_TRUE(panel["TopGroup/ModelShow"]->active());
    EXPECT_FALSE(panel["TopGroup/TopGroup/SpriteTitle"]->active()) << "the banner of the title previewed before";
    EXPECT_TRUE(bottom["SpriteTitle"]->active());
    EXPECT_FALSE(panel["ModelShow"]->active());
}

TEST_F(MoneyPackagePanelTest, ThePreviewOfANextPackageWithoutAnItemStillCountsDown) {
    Define(26);
    // Just the power is given, with neither worth nor item. The countdown must start even though
    // there is no picture to preview.
    Define(27, kOnSale, "7200");
    OpenPanel();
    EXPECT_EQ(TextIn(panel["TopGroup/PowerLab"]), "Next: power 7200");
    EXPECT_EQ(TextIn(bottom["TimeLab"]), "Time left: 14:00:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(bottom["TimeLab"]), "Time left: 13:59:59");
}

TEST_F(MoneyPackagePanelTest, ANextPackageWithoutPowerShowsNoneOfThePreviousOne) {
    Define(26, kOnSale, "3600;60;1201");
    Define(27, kOnSale, "7200;300;1252");
    Define(28, kOnSale, "");
    OpenPanel();
    ASSERT_EQ(TextIn(panel["TopGroup/PowerLab"]), "Next: power 7200");
    Bought(26);
    Step();
    ASSERT_EQ(TextIn(bottom["TitleLab"]), "Package 27");
    EXPECT_FALSE(panel["TopGroup/PowerLab"]->active());
    // Package 28 still follows 27, so the preview stays up and loses just its power line.
    EXPECT_TRUE(panel["TopGroup"]->active());
}

TEST_F(MoneyPackagePanelTest, APackageWithoutFiguresShowsNoneOfThePreviousOne) {
    Define(26, kOnSale, "3600;60;1201");
    Define(27, kOnSale, "");
    OpenPanel();
    // The figures of 26 must be visible first, so that their absence below shows they were
    // cleared.
    ASSERT_TRUE(bottom["WorthLab"]->active());
    Bought(26);
    Step();
    ASSERT_EQ(TextIn(bottom["TitleLab"]), "Package 27");
    EXPECT_FALSE(bottom["WorthLab"]->active());
    EXPECT_FALSE(bottom["FightPowerComponent"]->active());
}

TEST_F(MoneyPackagePanelTest, TheSpiritChildPackageStandsAloneAndOtherUpdatesRedrawIt) {
    Define(kSoulBoy, kOnSale, "8800;488;1202");
    // A package of the series is on sale as well, to show that the argument decides and not the
    // walk.
    Define(26);
    OpenPanel({PackageType::SoulBoy});
    EXPECT_EQ(TextIn(bottom["TitleLab"]), "Package 34");
    EXPECT_TRUE(bottom["SoulBoyTitle"]->active());
    EXPECT_FALSE(bottom["GiftTitle"]->active());
    EXPECT_FALSE(bottom["GiftDesc"]->active());
    EXPECT_FALSE(panel["TopGroup"]->active());
    EXPECT_FALSE(bottom["TimeLab"]->active());

    Bought(26);
    Step();
    EXPECT_EQ(TextIn(bottom["TitleLab"]), "Package 34") << "another package's update redraws the same one";
    Bought(kSoulBoy);
    Step();
    EXPECT_TRUE(bottom["HasBuy"]->active());
    EXPECT_FALSE(bottom["BuyBtn"]->active());
}

}  // namespace
}  // namespace ombrix
