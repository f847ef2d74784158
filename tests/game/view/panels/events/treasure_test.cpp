/*
 * Covers the treasure hunt panel, the results shown after a draw and the preview of a prize pool.
 * The base fixture loads the tables and owns the fake link; the two derived fixtures add a way to
 * finish a batch of gains and a way to open the preview. Tests set the draw counter and the money
 * to choose between a free draw, a paid one and one that fails the bag check, then look at the
 * marks, the sent messages and whether ReminderPanel has opened. Prize records and counters change
 * only through pushed server messages or a newly given player.
 */
#include <algorithm>

#include "engine/datacfg/config_data.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/player/player_manager.h"
#include "game/view/panels/events/treasure_panels.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/sprite.h"
#include "support/game/draw_records.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

// The hunt's draw counter is kept under this number: 0 means that the day's free single draw is
// still there, 1 that it is taken.
constexpr u16 kHunt = ToNumber(MiscType::Treasure);
constexpr std::string_view kHuntQuery = "00 08 04 13 01 00 00 00";
constexpr std::string_view kFreeOnce = "00 0B 04 04 85 28 00 01 00 00 00";
constexpr std::string_view kCoinDraw = "00 0B 04 04 85 28 00 03 00 00 00";

class TreasureTest : public PanelTest {
protected:
    TreasureTest() { LoadSampleTables(); }

    // Coins are a hundred times the diamonds, so a single argument makes both affordable or, at 0,
    // neither. The query for records that the opening sends is left in the link, and a test that
    // compares its taps takes it first.
    ui::View OpenHunt(u32 freeFlag, u64 money) {
        GiveMainPlayer({.level = 100,
                        .money = {{MoneyType::Diamond, money}, {MoneyType::Money, money * 100}},
                        .numericals = {{MiscNumerical, kHunt, freeFlag}}});
        link.TakeSent();
        return Open(PanelEnum::TreasurePanel)["Panel"];
    }

    FakeLink link;
};

TEST_F(TreasureTest, TheFreeSingleDrawSkipsTheCostWhileTheOtherButtonsCheckIt) {
    const ui::View panel = OpenHunt(0, 0);
    link.TakeSent();
    const ui::View once = panel["BuyBtns/Once"];
    EXPECT_TRUE(once["Free"]->active());
    EXPECT_FALSE(once["NeedCapitalLab"]->active());
    // The price's background picture is switched off together with the price, and comes back when
    // the draw has to be paid.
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

    // The coin draw goes first, because the diamond draw opens the reminder whose absence is
    // checked here.
    Tap(panel["BuyBtns/Coins/BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kCoinDraw));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    Tap(panel["BuyBtns/Once/BuyBtn"]);
    // 5000 diamonds cover the price of 100, so it is the question and not the bag check that keeps
    // the message back.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(TreasureTest, RecordsAreAskedForOnceAndOnlyTheHuntsOwnAreAdded) {
    GiveMainPlayer({.level = 100});
    link.TakeSent();
    const ui::View grid = Open(PanelEnum::TreasurePanel)["Panel/RecordsScrollView/Grid"];
    // Counted instead of compared as a whole list, so other messages sent on opening do not
    // matter; asking twice would still fail.
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kHuntQuery), 1);

    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 0, .records = {Win("Lian", 24001)}});
    EXPECT_THAT(ShownTexts(grid, ""), ElementsAre("Lian won Dragon Pearl"));
    // Each of these two records matches the hunt in one respect only: the first has its type with
    // another subtype, the second its subtype with another type. Both parts must match for a line
    // to be added.
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 1, .record = Win("Yue", 21201)});
    link.Push(S2CAddRecordMsg{.type = RecordType::TwistedFate, .subType = 0, .record = Win("Yue", 24002)});
    EXPECT_EQ(grid->childCount(), 1);
    // The manager keeps twenty, but the open list keeps every prize added to it.
    for (int k = 0; k < 20; ++k) {
        link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 0, .record = Win("Yue", 24008)});
    }
    // The line from the first answer plus the twenty added ones. New lines go to the end, so the
    // last text is the latest prize.
    EXPECT_EQ(grid->childCount(), 21);
    EXPECT_EQ(ShownTexts(grid, "").back(), "Yue won Lucky Coin");
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kHuntQuery), 0);
}

TEST_F(TreasureTest, BonusLuckAndStarsFollowTheirUpdates) {
    const ui::View panel = OpenHunt(1, 0);
    // The bonus for the first purchase stays visible until its mask value becomes 1.
    EXPECT_TRUE(panel["FirstBuyItem"]->active());
    EXPECT_EQ(SpriteIn(panel["FirstBuyItem/IconItem/ItemIcon"]), "ItemImmortalPeach");
    EXPECT_EQ(SpriteIn(panel["RewardsGroup/Prize1/ItemIcon"]), "ItemDragonPearl");
    EXPECT_EQ(TextIn(panel["LuckValue"]), "0/200");

    link.Push(S2CUpdateNumericalMsg{
        .type = NumericalMask, .subtype = ToNumber(NumericalMaskSubType::FirstTreasure), .value = 1});
    EXPECT_FALSE(panel["FirstBuyItem"]->active());
    link.Push(
        S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = ToNumber(MiscType::TreasureLuckVal), .value = 50});
    EXPECT_EQ(TextIn(panel["LuckValue"]), "50/200");
    // The stars are a kind of money, not a counter, so they arrive by a money update and need a
    // handler apart from the two above.
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Treasure, .money = 12});
    EXPECT_EQ(TextIn(panel["StarCount"]), "12");

    Tap(panel["PreviewBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(TreasureTest, TheFreeMarkFollowsTheDrawCounterAlone) {
    const ui::View once = OpenHunt(0, 0)["BuyBtns/Once"];
    ASSERT_TRUE(once["Free"]->active());
    // The day's free draw taken, with no change of luck: the button charges again and says so.
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = kHunt, .value = 1});
    EXPECT_FALSE(once["Free"]->active());
    EXPECT_TRUE(once["NeedCapitalLab"]->active());
    EXPECT_EQ(TextIn(once["NeedCapitalLab"]), "100");
    EXPECT_TRUE(once.Find<ui::Sprite>("")->enabled());
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = kHunt, .value = 0});
    EXPECT_TRUE(once["Free"]->active());
}

// A draw kind, the value of its counter, and the reminder setting and free rule expected for the
// two together.
struct RuleCase {
    MiscType kind;
    u32 counter;
    IsTipsType tips;
    bool isFree;
};

TEST_F(TreasureTest, EachDrawKindHasItsReminderAndFreeRule) {
    // A counter of 0 does not make a draw free by itself: the wheels and ShenShouJiangLin stay
    // paid. Most free kinds are tried at 0 or 1, while PeentoTreasure compares with its constant,
    // so 2 is free and 3 is not. It shares its reminder with SummonSoulBoy.
    const RuleCase cases[]{
        {MiscType::ShenShouJiangLin, 0, IsTipsType::ShenShouJiangLin, false},
        {MiscType::XingJunLinShi, 0, IsTipsType::XingJunLinShi, true},
        {MiscType::XingJunLinShi, 1, IsTipsType::XingJunLinShi, false},
        {MiscType::Treasure, 0, IsTipsType::Treasure, true},
        {MiscType::GodEquipTreasure, 0, IsTipsType::GodEquipTreasure, false},
        {MiscType::TotemTreasure, 0, IsTipsType::TotemTreasure, false},
        {MiscType::AwakenTreasure, 0, IsTipsType::AwakenTreasure, false},  // not the generic row
        {MiscType::ZhanWenNingJu, 0, IsTipsType::ZhanWenNingJu, true},
        {MiscType::FaBaoTreasure, 1, IsTipsType::FaBaoTreasure, false},
        {MiscType::PeentoTreasure, 2, IsTipsType::ActivationTreasure, true},  // below the three free picks
        {MiscType::PeentoTreasure, 3, IsTipsType::ActivationTreasure, false},
        {MiscType::SummonSoulBoy, 0, IsTipsType::ActivationTreasure, true},
    };
    for (const RuleCase& c : cases) {
        // The rule reads the counter from the main player, so the player has to be given before
        // RuleOf is called; no panel needs to be open.
        GiveMainPlayer({.numericals = {{MiscNumerical, ToNumber(c.kind), c.counter}}});
        const auto rule = TreasureRewardPanel::RuleOf(c.kind);
        EXPECT_EQ(rule.tips, c.tips) << ToNumber(c.kind);
        EXPECT_EQ(rule.isFree, c.isFree) << ToNumber(c.kind) << " at " << c.counter;
    }
}

class TreasureRewardTest : public TreasureTest {
protected:
    /// Opens the results as the player manager does when a batch of `gains` completes.
    ui::View Finish(MiscType kind, TreasureBtnType button, std::initializer_list<ConfigCapital> gains) {
        PlayerManager& players = PlayerManager::Inst();
        // The kind and the button are set before the batch, as the results take the price, the
        // caption and the free mark of the repeat button from them.
        players.SetTreasureType(kind, button);
        // False opens a batch, the gains are saved while it is open, and true closes it and brings
        // up the results. With the trigger left true the gains would not be gathered as one batch.
        players.SetSameBatchTrigger(false);
        for (const ConfigCapital& gain : gains) players.SaveSameBatchItems(gain);
        players.SetSameBatchTrigger(true);
        host().Step();
        return ui::View(UIManager::Inst().GetPanelObject(PanelEnum::TreasureRewardPanel))["Panel"];
    }

    static ConfigCapital Item(u16 id) {
        ConfigCapital gain;
        gain.type = CapitalType::Item;
        gain.id = id;
        gain.count = 1;
        return gain;
    }
    // The kind of money goes into subType, unlike an item, which is named by its id. This is what
    // lets the results tell coins and stars from diamonds.
    static ConfigCapital Money(MoneyType type) {
        ConfigCapital gain;
        gain.type = CapitalType::Money;
        gain.subType = ToNumber(type);
        gain.count = 5;
        return gain;
    }
};

TEST_F(TreasureRewardTest, CoinsStarsAndThePouchOfEveryDrawAreLeftOut) {
    GiveMainPlayer({.level = 100});
    // Six gains go in and three are shown: the pearl, the diamonds and the lucky coin. Stars,
    // coins and item 1041 are left out wherever they stand, and the rest keep their order, so the
    // lucky coin ends up as child 2.
    const ui::View panel = Finish(MiscType::Treasure, TreasureBtnType::Multiple,
                                  {Item(24001), Money(MoneyType::Treasure), Item(1041), Money(MoneyType::Money),
                                   Money(MoneyType::Diamond), Item(24008)});
    const ui::View grid = panel["RewardsGroup"];
    // Stops the test here on a wrong count, as the lines below reach for child 2.
    ASSERT_EQ(grid->childCount(), 3);
    EXPECT_EQ(SpriteIn(grid.Child(0)["ItemIcon"]), "ItemDragonPearl");
    EXPECT_EQ(SpriteIn(grid.Child(2)["ItemIcon"]), "ItemLuckyCoin");

    // The panel is still open, so the second batch is drawn into the same grid. With nothing but
    // the pouch the grid must be emptied, not left with the earlier prizes.
    Finish(MiscType::Treasure, TreasureBtnType::Multiple, {Item(1041)});
    EXPECT_EQ(grid->childCount(), 0);
}

TEST_F(TreasureRewardTest, DrawingAgainIsFreeOnlyForAFreeSingleDraw) {
    GiveMainPlayer({.level = 100, .money = {{MoneyType::Diamond, 5'000}}, .numericals = {{MiscNumerical, kHunt, 0}}});
    link.TakeSent();
    // Ten draws leave the day's free single draw, but drawing ten again is paid and asked about.
    const ui::View button = Finish(MiscType::Treasure, TreasureBtnType::Multiple, {Item(24001)})["TreasureBtn"];
    // The counter is 0, so a single draw would be free; the button used last was the one for ten,
    // and that decides.
    EXPECT_FALSE(button["Free"]->active());
    EXPECT_EQ(TextIn(button["NeedCapitalLab"]), "900");
    EXPECT_EQ(TextIn(button["BuyBtn/PayMoney"]), "Draw x10");
    Tap(button["BuyBtn"]);
    // The 5000 diamonds cover 900, so the reminder and not an empty bag is what stops the message.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(TreasureRewardTest, DrawingAgainCountsTheDrawsOfItsButton) {
    // The player has neither diamonds nor coins, which does not matter here: the price is shown
    // whether or not it can be paid.
    GiveMainPlayer({.level = 100, .numericals = {{MiscNumerical, ToNumber(MiscType::GodEquipTreasure), 1}}});
    const struct {
        TreasureBtnType button;
        std::string_view caption, cost;
    } cases[]{
        {TreasureBtnType::Once, "Draw x1", "150"},
        {TreasureBtnType::Multiple, "Draw x10", "1350"},
        {TreasureBtnType::MoneyTreasure, "Draw x1", "30000"},  // a coin spin is a single one
    };
    for (const auto& c : cases) {
        // Each case starts from a closed panel, so its labels cannot be those of the case before.
        // In the first round there is nothing to close yet.
        ClosePanel(PanelEnum::TreasureRewardPanel);
        host().Step();
        const ui::View button = Finish(MiscType::GodEquipTreasure, c.button, {Item(24001)})["TreasureBtn"];
        EXPECT_EQ(TextIn(button["BuyBtn/PayMoney"]), c.caption) << ToNumber(c.button);
        EXPECT_EQ(TextIn(button["NeedCapitalLab"]), c.cost) << ToNumber(c.button);
    }
}

TEST_F(TreasureRewardTest, AFreeSingleDrawIsRepeatedWithoutCostOrQuestion) {
    GiveMainPlayer({.level = 100, .numericals = {{MiscNumerical, kHunt, 0}}});
    link.TakeSent();
    const ui::View button = Finish(MiscType::Treasure, TreasureBtnType::Once, {Item(24001)})["TreasureBtn"];
    EXPECT_TRUE(button["Free"]->active());
    EXPECT_FALSE(button["NeedcapitalIcon"]->active());
    Tap(button["BuyBtn"]);
    // The repeat button sends the same message as the free button of the hunt panel, and no
    // diamonds were given to pay with.
    EXPECT_THAT(link.TakeSent(), ElementsAre(kFreeOnce));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(TreasureRewardTest, TheWheelOfAwakeningIsNeverFree) {
    // The counter is 0, which would make the hunt free, so the price of 150 shown below comes from
    // the rule for this kind.
    GiveMainPlayer({.level = 100, .numericals = {{MiscNumerical, ToNumber(MiscType::AwakenTreasure), 0}}});
    link.TakeSent();
    const ui::View button = Finish(MiscType::AwakenTreasure, TreasureBtnType::Once, {Item(24001)})["TreasureBtn"];
    EXPECT_FALSE(button["Free"]->active());
    EXPECT_EQ(TextIn(button["NeedCapitalLab"]), "150");
    Tap(button["BuyBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());  // no diamonds: stopped by the bag check
}

class TreasurePreviewTest : public TreasureTest {
protected:
    // Takes the arguments the game would open the preview with: the number of the pool's row type
    // in ui_config comes first, as with 122 below, and the tab is the third. The preview fills its
    // table only when enough of them are given.
    ui::View OpenPreview(Args args) {
        GiveMainPlayer({.level = 100});
        return Open(PanelEnum::TreasurePreviewPanel, std::move(args))["Panel"];
    }
};

TEST_F(TreasurePreviewTest, EachChangeOfQualityStartsARowAndLongRowsGrow) {
    const ui::View panel = OpenPreview({u32{120}, u32{0}, TreasurePreviewTabType::Normal, true});
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Sky God Prizes");
    EXPECT_EQ(TextIn(panel["TogglesGroup/Diamond/Label"]), "Diamond prizes");
    const ui::View table = panel["ScrollView/Table"];
    EXPECT_THAT(ShownTexts(table, "TitleLab"), ElementsAre("Great sky gods", "Lesser sky gods", "Common prizes"));
    // Three prizes fit on one line of the row, seven need a second, and the row's background grows
    // by 125 for it.
    const ui::View first = table.Child(0);
    const ui::View second = table.Child(1);
    EXPECT_EQ(first["ItemGroup"]->childCount(), 3);
    EXPECT_EQ(second["ItemGroup"]->childCount(), 7);
    EXPECT_EQ(second.Find<ui::Sprite>("")->height(), first.Find<ui::Sprite>("")->height() + 125);

    Tap(panel["TogglesGroup/Diamond"]);
    // The other tab redraws the same table with its own pool: its titles start one quality higher,
    // and the third row of the first tab must not remain.
    EXPECT_THAT(ShownTexts(table, "TitleLab"), ElementsAre("Supreme sky gods", "Great sky gods"));
}

TEST_F(TreasurePreviewTest, AListThatStartsBelowTheTabsQualityShowsAnEmptyFirstRow) {
    // A pool without a spirit of the tab's first quality, listed from its commonest up.
    LoadSampleTables({{"ui_config", R"(
        type  subtype  name          res
        122   0        Coin pool     21110;21111;21112
    )"}});
    const ui::View table = OpenPreview({u32{122}, u32{1}, TreasurePreviewTabType::Normal, false})["ScrollView/Table"];
    // Three items of three qualities start a row each, and the empty first row comes on top of
    // them, which makes four titles.
    EXPECT_THAT(ShownTexts(table, "TitleLab"),
                ElementsAre("Rare spirits", "Fine spirits", "Common spirits", "Minor spirits"));
    EXPECT_EQ(table.Child(0)["ItemGroup"]->childCount(), 0);
    EXPECT_EQ(table.Child(1)["ItemGroup"]->childCount(), 1);
}

TEST_F(TreasurePreviewTest, AGodsTokenOpensItsDetails) {
    const ui::View row =
        OpenPreview({u32{120}, u32{0}, TreasurePreviewTabType::Normal, true})["ScrollView/Table"].Child(0);
    // The first two prizes of this row are of different sorts, so this tap and the one on child 1
    // in the next test show that the prize itself chooses the panel. The check on the other panel
    // rules out that both open.
    Tap(row["ItemGroup"].Child(0));  // the Storm Marshal's token
    EXPECT_TRUE(HasPanelOpened(PanelEnum::PetDetailedAttrPanel));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::TipsPanel));
}

TEST_F(TreasurePreviewTest, AnItemOpensItsTips) {
    const ui::View row =
        OpenPreview({u32{120}, u32{0}, TreasurePreviewTabType::Normal, true})["ScrollView/Table"].Child(0);
    Tap(row["ItemGroup"].Child(1));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::TipsPanel));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::PetDetailedAttrPanel));
}

TEST_F(TreasurePreviewTest, TooFewArgumentsShowNothing) {
    // The panel itself still opens and its table can be found; it just gets no rows.
    EXPECT_EQ(OpenPreview({u32{120}, u32{0}})["ScrollView/Table"]->childCount(), 0);
}

}  // namespace
}  // namespace ombrix
