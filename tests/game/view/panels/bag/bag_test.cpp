/*
 * Checks the bag, slot-buying and smelting panels by playing both the server and the user around
 * them. A test gives the main player a state, opens a panel, then pushes server messages through a
 * fake link or taps buttons, and reads the outcome from labels, notices and the messages the
 * client sent. Notices pile up over a test and opening a panel may send messages of its own, so a
 * check first drains the link or counts the notices already shown.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/data/game_constant.h"
#include "game/net/messages.h"
#include "game/types/tab_enums.h"
#include "host/ui/scroll_view.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The swords are ranked for the smelting tests: with kWornSword in the weapon slot, kPoorSword
// counts as weak enough to smelt and kFineSword does not.
constexpr u16 kPoorSword = 10000;
constexpr u16 kWornSword = 12200;
constexpr u16 kFineSword = 14300;
constexpr u16 kWhetstone = 1001;
constexpr auto kEquipBag = ItemContainerType::EquipBag;

class BagTest : public PanelTest {
protected:
    BagTest() { LoadSampleTables(); }

    // The braces select the vector's count-and-value constructor, so PoorSwords(70) is 70 equal
    // items and not a list of two.
    static std::vector<TestRole::Item> PoorSwords(size_t count) { return {count, {kPoorSword, 1, kEquipBag}}; }

    // Returns the page inside the tab's group, so paths in the tests start at the page itself. The
    // step after opening gives the panel a frame to fill the group before its first child is
    // taken.
    ui::View OpenBag(BagTabType tab) {
        const ui::View bag = Open(PanelEnum::BagPanel, {tab});
        Step();
        return bag[tab == BagTabType::Equip ? "Panel/EquipBagPanelGroup" : "Panel/ItemBagPanelGroup"].Child(0);
    }

    FakeLink link;
};

TEST_F(BagTest, AnEmptyTabShowsTheFirstItemThatArrivesForIt) {
    GiveMainPlayer();
    const ui::View grid = OpenBag(BagTabType::Item)["ScrollView/Grid"];
    // An item for the other container must leave this tab's grid hidden.
    link.Push(S2CAddItemMsg{.type = kEquipBag, .item = {.sn = 7, .id = kPoorSword, .count = 1}});
    EXPECT_FALSE(grid->active());

    link.Push(S2CAddItemMsg{.type = ItemContainerType::ItemBag, .item = {.sn = 8, .id = kWhetstone, .count = 3}});
    EXPECT_TRUE(grid->active());
    ASSERT_EQ(grid->childCount(), 1);
    EXPECT_EQ(TextIn(grid.Child(0)["ItemNameLab"]), "Whet. .");
    EXPECT_EQ(TextIn(grid.Child(0)["Count"]), "3");
}

TEST_F(BagTest, ALongBagScrollsToItsLastItemAndFollowsRemovals) {
    // 199 poor swords and one fine sword fill the 200 slots exactly; the fine one comes last and
    // so carries serial number 200, which the removal below relies on.
    auto items = PoorSwords(199);
    items.push_back({kFineSword, 1, kEquipBag});
    GiveMainPlayer({.numericals = {{NumericalType::BackpackGridCount, 0, 200}}, .items = items});
    const ui::View page = OpenBag(BagTabType::Equip);
    // Looks at the cells anew on every call. The zero before scrolling shows that the grid does
    // not hold a cell for the last item until the list gets there.
    const auto fineCells = [&] {
        return std::ranges::count_if(page["ScrollView/Grid"]->children(),
                                     [](ui::View cell) { return TextIn(cell["ItemNameLab"]) == "Lv.100"; });
    };
    EXPECT_EQ(fineCells(), 0);
    page.Find<ui::ScrollView>("ScrollView")->SetScrollFraction(0, 1);
    host().Step();
    EXPECT_EQ(fineCells(), 1);

    link.Push(S2CRemoveItemMsg{.type = kEquipBag, .sn = 200});
    EXPECT_EQ(fineCells(), 0);
    EXPECT_EQ(TextIn(page["BagItemNum"]), "199/200");
}

TEST_F(BagTest, SlotsGrowDearerByTheRowAndStopAtTheLimit) {
    GiveMainPlayer({.money = {{MoneyType::Diamond, 110}},
                    .numericals = {{NumericalType::BackpackGridCount, 0, 490},
                                   {NumericalType::PlayerBuyCount, NumericalType::BackpackGridCount, 20}}});
    const ui::View panel = Open(PanelEnum::AddBagPanel)["Panel"];
    link.TakeSent();
    // The panel starts at one row of 5 slots. SubBtn cannot go lower and gives the first notice;
    // the first AddBtn makes it 10 slots, which brings 490 to the limit of 500; the second AddBtn
    // is refused; ConfirmBtn then fails because 110 diamonds do not cover 215.
    for (const char* button : {"SubBtn", "AddBtn", "AddBtn", "ConfirmBtn"}) Tap(panel[button]);
    EXPECT_EQ(TextIn(panel["BagNumLab"]), "10");
    EXPECT_EQ(TextIn(panel["MoneyNumLab"]), "215");
    EXPECT_THAT(ShownNotices(), ElementsAre(TextPart(TextId{20}, 1), TextPart(TextId{20}, 0), TextOf(TextId{19})));
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(BagTest, TwoRowsAreBoughtForExactlyTheirPriceUpToExactlyTheLimit) {
    // Rows 21 and 22 cost 215 diamonds; the bag holds at most 500 slots.
    const struct {
        u32 slots;
        u64 diamonds;
        // Empty when the purchase should go through, otherwise the one notice expected.
        std::optional<std::string> refusal;
    } cases[]{
        {490, 215, {}},
        {490, 214, TextOf(TextId{19})},
        {491, 215, TextPart(TextId{20}, 0)},
    };
    for (const auto& [slots, diamonds, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << slots << " slots, " << diamonds << " diamonds");
        GiveMainPlayer({.money = {{MoneyType::Diamond, diamonds}},
                        .numericals = {{NumericalType::BackpackGridCount, 0, slots},
                                       {NumericalType::PlayerBuyCount, NumericalType::BackpackGridCount, 20}}});
        // Closing first makes the panel open afresh with this case's slots and diamonds instead of
        // those of the case before.
        ClosePanel(PanelEnum::AddBagPanel);
        const ui::View panel = Open(PanelEnum::AddBagPanel)["Panel"];
        link.TakeSent();
        const size_t shown = ShownNotices().size();
        Tap(panel["AddBtn"]);
        // The price reads 215 even with 491 slots, where 491 + 10 = 501 exceeds the limit and the
        // purchase is refused.
        EXPECT_EQ(TextIn(panel["MoneyNumLab"]), "215");
        Tap(panel["ConfirmBtn"]);
        const auto sent = link.TakeNumericals(NumericalType::PlayerBuyCount);
        EXPECT_EQ(sent.size(), refusal ? 0u : 1u);
        if (!sent.empty()) {
            // The request counts rows, so ten slots are sent as 2.
            EXPECT_EQ(sent[0].value, 2u);
        }
        const std::vector<std::string> notices = ShownNotices();
        // Keeps just the notices this case added, since those of earlier cases are still in the
        // list.
        const std::vector<std::string> added(notices.begin() + static_cast<std::ptrdiff_t>(shown), notices.end());
        EXPECT_EQ(added, refusal ? std::vector{*refusal} : std::vector<std::string>{});
    }
}

TEST_F(BagTest, OneKeySmeltsTheFirstFiftyWeakPiecesOnly) {
    auto items = PoorSwords(70);
    // The first piece is too good to smelt, so the fifty taken from the 69 weak ones are serial
    // numbers 2 to 51.
    items.front().id = kFineSword;
    GiveMainPlayer({.level = 100, .vipLevel = 5, .items = items, .equips = {{EquipType::Weapon, kWornSword}}});
    const ui::View panel = Open(PanelEnum::SmeltPanel)["Panel"];
    Tap(panel["BtnYijianshengji"]);
    std::vector<u32> expected(50);
    std::iota(expected.begin(), expected.end(), 2);
    EXPECT_EQ(link.Take<C2SSmeltItemMsg>().at(0).itemSNs, expected);

    Tap(panel["Automaticmelting"]);
    EXPECT_FALSE(panel["Automaticmelting/Select"]->active());
    EXPECT_THAT(ShownNotices(), Contains(TextOf(TextId{544})));
}

// With nothing to smelt, both smelt buttons say why and send nothing: an empty bag, or gear that all beats what is worn.
TEST_F(BagTest, ASmeltWithNothingToSmeltSaysWhy) {
    struct Case {
        std::vector<TestRole::Item> items;
        TextId said;
    };
    for (const Case& c : {Case{{}, TextId{537}}, Case{{{kFineSword, 1, kEquipBag}}, TextId{2990}}}) {
        SCOPED_TRACE(c.items.size());
        ClosePanel(PanelEnum::SmeltPanel);
        GiveMainPlayer({.level = 100, .items = c.items, .equips = {{EquipType::Weapon, kWornSword}}});
        const ui::View panel = Open(PanelEnum::SmeltPanel)["Panel"];
        for (const char* button : {"SmeltBtn", "BtnYijianshengji"}) {
            SCOPED_TRACE(button);
            // Counted again for each button, because both give the same text and a missing second
            // notice would otherwise go unseen.
            const size_t shown = ShownNotices().size();
            Tap(panel[button]);
            EXPECT_THAT(link.Take<C2SSmeltItemMsg>(), IsEmpty());
            const std::vector<std::string> notices = ShownNotices();
            // Stops here on a wrong count, so that back() is not called on an empty list.
            ASSERT_EQ(notices.size(), shown + 1);
            EXPECT_EQ(notices.back(), TextOf(c.said));
        }
    }
}

}  // namespace
}  // namespace ombrix
