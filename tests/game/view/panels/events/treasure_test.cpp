#include <algorithm>

#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kHunt = ToNumber(MiscType::Treasure);
constexpr std::string_view kHuntQuery = "00 08 04 13 01 00 00 00";
constexpr std::string_view kFreeOnce = "00 0B 04 04 85 28 00 01 00 00 00";
constexpr std::string_view kCoinDraw = "00 0B 04 04 85 28 00 03 00 00 00";

class TreasureTest : public PanelTest {
protected:
    TreasureTest() { LoadSampleTables(); }

    ui::View OpenHunt(u32 freeFlag, u64 money) {
        GiveMainPlayer({.level = 100,
                        .money = {{MoneyType::Diamond, money}, {MoneyType::Money, money * 100}},
                        .numericals = {{MiscNumerical, kHunt, freeFlag}}});
        link.TakeSent();
        return Open(PanelEnum::TreasurePanel)["Panel"];
    }

    static StRecordData Win(std::string name, u32 item) { return {.names = {std::move(name)}, .values = {item}}; }

    FakeLink link;
};

TEST_F(TreasureTest, TheFreeSingleDrawSkipsTheCostWhileTheOtherButtonsCheckIt) {
    const ui::View panel = OpenHunt(0, 0);
    link.TakeSent();
    const ui::View once = panel["BuyBtns/Once"];
    EXPECT_TRUE(once["Free"]->active());
    EXPECT_FALSE(once["NeedCapitalLab"]->active());
    EXPECT_FALSE(once.Find<ui::Sprite>("")->enabled());
    EXPECT_EQ(TextIn(panel["BuyBtns/Multiple/NeedCapitalLab"]), "900");

    Tap(once["BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kFreeOnce));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    // Without diamonds or coins the others stop at the bag check.
    Tap(panel["BuyBtns/Multiple/BuyBtn"]);
    Tap(panel["BuyBtns/Coins/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(TreasureTest, ACoinDrawNeverAsksWhileAPaidDiamondDrawDoes) {
    const ui::View panel = OpenHunt(1, 5'000);
    link.TakeSent();
    EXPECT_FALSE(panel["BuyBtns/Once/Free"]->active());
    EXPECT_EQ(TextIn(panel["BuyBtns/Once/NeedCapitalLab"]), "100");
    EXPECT_TRUE(panel["BuyBtns/Once"].Find<ui::Sprite>("")->enabled());

    Tap(panel["BuyBtns/Coins/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kCoinDraw));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    Tap(panel["BuyBtns/Once/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(TreasureTest, RecordsAreAskedForOnceAndOnlyTheHuntsOwnAreAdded) {
    GiveMainPlayer({.level = 100});
    link.TakeSent();
    const ui::View grid = Open(PanelEnum::TreasurePanel)["Panel/RecordsScrollView/Grid"];
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kHuntQuery), 1);

    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 0, .records = {Win("Lian", 24001)}});
    EXPECT_THAT(ShownTexts(grid, ""), ElementsAre("Lian won Dragon Pearl"));
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 1, .record = Win("Yue", 21201)});
    link.Push(S2CAddRecordMsg{.type = RecordType::TwistedFate, .subType = 0, .record = Win("Yue", 24002)});
    EXPECT_EQ(grid->childCount(), 1);
    // The manager keeps twenty, but the open list keeps every prize added to it.
    for (int k = 0; k < 20; ++k) {
        link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 0, .record = Win("Yue", 24008)});
    }
    EXPECT_EQ(grid->childCount(), 21);
    EXPECT_EQ(ShownTexts(grid, "").back(), "Yue won Lucky Coin");
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kHuntQuery), 0);
}

TEST_F(TreasureTest, BonusLuckAndStarsFollowTheirUpdates) {
    const ui::View panel = OpenHunt(1, 0);
    EXPECT_TRUE(panel["FirstBuyItem"]->active());
    EXPECT_EQ(SpriteIn(panel["FirstBuyItem/IconItem/ItemIcon"]), "ItemImmortalPeach");
    EXPECT_EQ(SpriteIn(panel["RewardsGroup/Prize1/ItemIcon"]), "ItemDragonPearl");
    EXPECT_EQ(TextIn(panel["LuckValue"]), "0/200");

    link.Push(S2CUpdateNumericalMsg{.type = NumericalMask, .subtype = ToNumber(NumericalMaskSubType::FirstTreasure), .value = 1});
    EXPECT_FALSE(panel["FirstBuyItem"]->active());
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = ToNumber(MiscType::TreasureLuckVal), .value = 50});
    EXPECT_EQ(TextIn(panel["LuckValue"]), "50/200");
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Treasure, .money = 12});
    EXPECT_EQ(TextIn(panel["StarCount"]), "12");

    Tap(panel["PreviewBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

}  // namespace
}  // namespace ombrix
