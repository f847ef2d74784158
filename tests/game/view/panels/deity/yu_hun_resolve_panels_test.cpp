#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/scroll_view.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Sample shrine gems, one of each quality from green, fitting slots 1 to 5; each breaks down into q² Soul Essence.
constexpr u16 kJadeGem = 20720;
constexpr u16 kVioletGem = 20722;
constexpr u16 kAmberGem = 20723;
// Fate stones: a crimson one and a golden one.
constexpr u16 kCrimsonValour = 20901;
constexpr u16 kGoldenValour = 20921;

using Sent = std::vector<std::pair<u32, u16>>;

class ResolveTest : public PanelTest {
protected:
    ResolveTest() { LoadSampleTables(); }

    void Give(std::vector<TestRole::Item> items) {
        GiveMainPlayer({.items = std::move(items)});
        link.TakeSent();
    }

    Sent TakeSent() {
        Sent sent;
        for (const C2SDecomposeItemMsg& msg : link.Take<C2SDecomposeItemMsg>())
            for (const StUseItem& use : msg.itemSNs) sent.emplace_back(use.sn, use.count);
        return sent;
    }

    /// The server's side: the items are gone, then the answer.
    static void Decomposed(std::initializer_list<u32> sns) {
        for (const u32 sn : sns) MainPlayer()->itemContainer().RemoveItem(ItemContainerType::ItemBag, sn);
        Dispatch<EventTypes::DecomposeComplete>();
    }

    FakeLink link;
};

TEST_F(ResolveTest, TheSlotsGoFirstAndASlotForgetsItsCountWhenAnotherItemMovesIn) {
    // Seven green stacks, for six slots; serials 1 to 7.
    Give({{kJadeGem, 3}, {kJadeGem, 3}, {kJadeGem, 3}, {kJadeGem, 3}, {kJadeGem, 3}, {kJadeGem, 3}, {kJadeGem, 9}});
    const ui::View panel = Open(PanelEnum::YuHunResolvePanel)["Panel"];
    Tap(panel["QualityGrid/GreenBtn"]);
    // Every slot filled, with the second row's counts above the note.
    Audit(PanelEnum::YuHunResolvePanel, "full");
    const ui::View first = panel["ResolveItemGroup/Slot1"];
    Tap(first["SelectCount/BtnSubOne"]);
    EXPECT_EQ(TextIn(first["SelectCount/Label"]), "2");
    EXPECT_EQ(TextIn(first["ResolveCount"]), "Soul Essence：2");
    Tap(first["SelectCount/BtnAddOne"]);
    Tap(first["SelectCount/BtnAddOne"]);
    EXPECT_EQ(TextIn(first["SelectCount/Label"]), "3");

    Tap(first["SelectCount/BtnSubOne"]);
    Tap(panel["ResolveBtn"]);
    EXPECT_EQ(TakeSent(), (Sent{{1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));

    Decomposed({2, 3, 4, 5, 6});
    // The first keeps its last gem and the seventh stack moves up; neither is held to the count of before.
    EXPECT_EQ(TextIn(panel["ResolveItemGroup/Slot2/CountLab"]), "9");
    EXPECT_EQ(TextIn(panel["ResolveItemGroup/Slot2/SelectCount/Label"]), "9");
    EXPECT_TRUE(panel["ResolveItemGroup/Slot3/Add"]->active());
    Tap(panel["ResolveBtn"]);
    EXPECT_EQ(TakeSent(), (Sent{{1, 0}, {7, 0}}));
}

TEST_F(ResolveTest, OnlyOrangeOrBetterAsksFirstAndOnlyUntilTheReminderIsSwitchedOff) {
    struct Case {
        u16 gem;
        const char* quality;
        u32 reminderOff;
        bool asks;
    };
    for (const Case& c : {Case{kVioletGem, "PurpleBtn", 0, false}, Case{kAmberGem, "OrangeBtn", 0, true},
                          Case{kAmberGem, "OrangeBtn", 1, false}}) {
        SCOPED_TRACE(c.gem);
        ClosePanel(PanelEnum::ReminderPanel);
        ClosePanel(PanelEnum::YuHunResolvePanel);
        Give({{c.gem, 2}});
        PlayerManager::Inst().SetReminderTips(IsTipsType::ResolveYuHunItem, c.reminderOff);
        const ui::View panel = Open(PanelEnum::YuHunResolvePanel, {ItemType::Item})["Panel"];
        Tap(panel["ResolveBtn"]);
        EXPECT_TRUE(TakeSent().empty());
        Tap(panel[std::string("QualityGrid/") + c.quality]);
        Tap(panel["ResolveBtn"]);
        host().Step();
        EXPECT_EQ(HasPanelOpened(PanelEnum::ReminderPanel), c.asks);
        EXPECT_EQ(TakeSent(), (c.asks ? Sent{} : Sent{{1, 0}}));
    }
}

TEST_F(ResolveTest, AFateStoneSlotShowsWhatItsLevelYieldsOnceAndGoesWhole) {
    // Stones given here are at level 0.
    LoadSampleTables({{"numerical", "type\tsubtype\tlevel\tneedNumerical\n"
                                    "MingGeUpgradeLevel\t20901\t0\t20990|7"}});
    Give({{kCrimsonValour, 2}, {kGoldenValour, 1}});
    PlayerManager::Inst().SetReminderTips(IsTipsType::ResolveMingGeItem, 1);
    const ui::View panel = Open(PanelEnum::YuHunResolvePanel, {ItemType::MingGe})["Panel"];
    Tap(panel["QualityGrid/RedBtn"]);
    Tap(panel["QualityGrid/GoldBtn"]);
    // Not multiplied by the count; the golden stone has no row at its level, so it shows no yield.
    EXPECT_EQ(TextIn(panel["ResolveItemGroup/Slot1/ResolveCount"]), "Fate Dust：7");
    EXPECT_EQ(TextIn(panel["ResolveItemGroup/Slot2/ResolveCount"]), "");
    // Its count shows, without the buttons that choose one.
    const ui::View count = panel["ResolveItemGroup/Slot1/SelectCount"];
    EXPECT_TRUE(count->active());
    EXPECT_EQ(TextIn(count["Label"]), "2");
    EXPECT_FALSE(count["BtnSubOne"]->active());
    EXPECT_FALSE(count["BtnAddOne"]->active());
    Tap(panel["ResolveBtn"]);
    EXPECT_EQ(TakeSent(), (Sent{{1, 0}, {2, 0}}));
}

TEST_F(ResolveTest, PicksKeepTheirMarkAndCountWhenTheirRowComesBackAndPlusStopsAtTheStack) {
    std::vector<TestRole::Item> gems(9, {kJadeGem, 4});
    Give(gems);
    const ui::View panel = Open(PanelEnum::YuHunResolveSelectPanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    ui::View row = grid["Row1"];
    Tap(row["SelectCount/BtnAddOne"]);
    EXPECT_EQ(TextIn(row["SelectCount/Label"]), "4");
    Tap(row["SelectCount/BtnSubOne"]);
    Tap(row["Toggle"]);
    EXPECT_TRUE(row["Toggle/Select"]->active());
    EXPECT_EQ(TextIn(row["ObtainCount"]), "Soul Essence：3");
    Tap(grid["Row2"]["Toggle"]);

    // Away to the end of the list and back.
    const Ref<ui::ScrollView> view = panel.Find<ui::ScrollView>("ScrollView");
    view->ScrollBy({0, 2000});
    host().Step();
    // The row now shows an item further down, which nobody picked.
    EXPECT_FALSE(grid["Row1"]["Toggle/Select"]->active());
    view->ResetPosition();
    host().Step();
    row = grid["Row1"];
    EXPECT_TRUE(row["Toggle/Select"]->active());
    EXPECT_EQ(TextIn(row["SelectCount/Label"]), "3");
    EXPECT_EQ(TextIn(row["ObtainCount"]), "Soul Essence：3");

    Tap(panel["ResolveBtn"]);
    EXPECT_EQ(TakeSent(), (Sent{{1, 3}, {2, 4}}));
    Decomposed({2});
    EXPECT_FALSE(grid["Row1"]["Toggle/Select"]->active());
    Tap(panel["ResolveBtn"]);
    EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace ombrix
