// The guild windows' own checks before they send or show something, at each boundary and one step either side.

#include "game/net/messages.h"
#include "game/social/troops_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum TroopsRelatedType;

constexpr u32 kOwnID = 1001;
constexpr u32 kGuildID = 7;
constexpr u64 kRenamePrice = 1000;      // diamonds
constexpr u64 kSmallGuildPrice = 5000;  // coins, for a guild of level 1
constexpr u16 kSmallGuildLevel = 10;    // the player's level that it asks
constexpr u32 kDonationsADay = 10;
constexpr u32 kSecondBox = 300;  // the peach value that opens the orchard's second box
constexpr u64 kWaterPrice = 5000;  // coins, for the orchard's first peach

// Each test runs the same action with a value one below the limit, on it and one above, and starts
// each case with `Become`. The value above catches a check that compares for equality instead of
// order.
class TroopsThresholdsTest : public PanelTest {
protected:
    TroopsThresholdsTest() { LoadSampleTables(); }

    /// A fresh player, in the guild "Lotus" of level 3 when `inGuild`.
    void Become(TestRole role, bool inGuild = true) {
        // The windows of the previous case go first, with a frame to finish, because the player
        // they read is replaced right after.
        UIManager::Inst().CloseAllPanel();
        host().Step();
        role.id = kOwnID;
        // The level is left as the caller gave it. Without a guild the role keeps its own
        // `troopsID`, and no guild info is pushed.
        if (inGuild) role.troopsID = kGuildID;
        GiveMainPlayer(role);
        if (inGuild) {
            link.Push(S2CTroopsInfoMsg{{.id = kGuildID, .name = "Lotus", .level = 3},
                                       {{.id = kOwnID, .name = "Tester", .jobTitle = TroopsMemberJobEnum::Commander}}});
        }
        // Comes last, so that requests caused by joining are not taken for those of the window
        // under test.
        link.TakeSent();
    }

    /// The numerical update as the server sends it.
    void Update(TroopsRelatedType subtype, u32 value) {
        link.Push(S2CUpdateNumericalMsg{.type = NumericalType::TroopsRelated, .subtype = ToNumber(subtype), .value = value});
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsThresholdsTest, ARenameIsAskedForWithExactlyThePriceAndNotWithOneDiamondLess) {
    // 999 diamonds send nothing, 1000 and 1001 send one request each. Taking the requests also
    // empties the link for the next case.
    for (const u64 diamonds : {kRenamePrice - 1, kRenamePrice, kRenamePrice + 1}) {
        Become({.money = {{MoneyType::Diamond, diamonds}}});
        const ui::View panel = Open(PanelEnum::TroopsChangeNamePanel)["Panel"];
        EXPECT_EQ(TextIn(panel["PriceLab"]), "1000");
        panel.Find<ui::TextInput>("NameInput")->SetValue("Orchid");
        Tap(panel["ConfirmBtn"]);
        EXPECT_EQ(link.Take<C2STroopsChangeNameMsg>().size(), diamonds >= kRenamePrice ? 1u : 0u) << diamonds;
    }
}

TEST_F(TroopsThresholdsTest, FoundingAsksForTheLevelAndTheCoinsOfTheGuildsLevelExactly) {
    struct Case {
        u16 level;
        u64 coins;
        bool sent;
    };
    // Each refused case misses a single condition: level 9 with all the coins, then level 10 with
    // 4999. The differences are constant expressions, so the braces accept them for the `u16`
    // level without a narrowing error.
    for (const auto& [level, coins, sent] : {Case{kSmallGuildLevel - 1, kSmallGuildPrice, false},
                                             Case{kSmallGuildLevel, kSmallGuildPrice - 1, false},
                                             Case{kSmallGuildLevel, kSmallGuildPrice, true},
                                             Case{kSmallGuildLevel + 1, kSmallGuildPrice + 1, true}}) {
        Become({.level = level, .money = {{MoneyType::Money, coins}}}, /*inGuild=*/false);
        const ui::View panel = Open(PanelEnum::TroopsCreatePanel)["Panel"];
        panel.Find<ui::TextInput>("NameInput")->SetValue("Mist");
        Tap(panel["CreateBtn"]);
        EXPECT_EQ(link.Take<C2STroopsCreateMsg>().size(), sent ? 1u : 0u) << "level " << level << ", " << coins;
    }
}

TEST_F(TroopsThresholdsTest, TheTenthDonationOfTheDayIsTheLast) {
    // After 9 donations the tenth still goes out; after 10 or 11 nothing is sent.
    for (const u32 donated : {kDonationsADay - 1, kDonationsADay, kDonationsADay + 1}) {
        Become({.items = {{1001, 50}}});
        // Has to follow `Become`, which puts a new player in place of the one that held the count.
        Update(DonateCount, donated);
        const ui::View grid = Open(PanelEnum::TroopsContributionPanel)["Panel/ScrollView/Grid"];
        // Notices from earlier cases are still listed, so the growth is compared and not the size.
        const size_t notices = ShownNotices().size();
        Tap(grid.Child(0)["DonateBtn"]);
        const bool sent = !link.Take<C2SUpdateNumericalMsg>().empty();
        EXPECT_EQ(sent, donated < kDonationsADay) << donated;
        // Works both ways: a refusal must add a notice, and a donation that was sent must add
        // none.
        EXPECT_EQ(ShownNotices().size() > notices, !sent) << donated << ": the day's limit is told";
    }
}

TEST_F(TroopsThresholdsTest, TheOrchardsWaterIsUsedWithExactlyItsPriceShown) {
    for (const u64 coins : {kWaterPrice - 1, kWaterPrice, kWaterPrice + 1}) {
        Become({.level = 80, .money = {{MoneyType::Money, coins}}});
        const ui::View peach = Open(PanelEnum::TroopsPanel, {TroopsTabType::Orchard})["Panel"]
            ["OrchardGroup/TroopsOrchardPanelComponent/PeachGroup/PeachWater"];
        EXPECT_EQ(TextIn(peach["PriceLab"]), std::to_string(kWaterPrice));
        // Drops what the opening sent, as the count below does not tell one numerical update from
        // another.
        link.TakeSent();
        Tap(peach["UseBtn"]);
        EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), coins >= kWaterPrice ? 1u : 0u) << coins;
    }
}

TEST_F(TroopsThresholdsTest, AnOrchardBoxOpensAtExactlyItsThreshold) {
    for (const u32 value : {kSecondBox - 1, kSecondBox, kSecondBox + 1}) {
        Become({.level = 80});  // the hub opens with the guild hall, from level 10
        // Set before the hub opens, so the box is built from this value and not refreshed to it
        // later.
        Update(FlatPeachValue, value);
        SCOPED_TRACE(value);
        const ui::View hub = Open(PanelEnum::TroopsPanel, {TroopsTabType::Orchard})["Panel"];
        const ui::View box = hub["OrchardGroup/TroopsOrchardPanelComponent/BoxGroup/Box2"];
        link.TakeSent();
        // At 299 the tap shows the rewards and sends nothing. At 300 and 301 it sends one claim
        // and shows no window.
        const bool reached = value >= kSecondBox;
        EXPECT_EQ(IsShown(box["RedDot"]), reached) << value;
        Tap(box);
        EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), reached ? 1u : 0u) << value;
        EXPECT_EQ(UIManager::Inst().HasPanelOpened(PanelEnum::RewardShowPanel), !reached) << value;

        // The claim as the server answers it puts the box out of use.
        if (reached) {
            // Bit 1 stands for the second box. Afterwards the box must lose its dot and offer no
            // point to touch.
            Update(FlatPeachBox, 0b10);
            EXPECT_FALSE(IsShown(box["RedDot"]));
            EXPECT_FALSE(ui::TouchPoint(*box.node()));
        }
    }
}

}  // namespace
}  // namespace ombrix
