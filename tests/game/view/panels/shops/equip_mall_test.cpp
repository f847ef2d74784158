/*
 * Tests the equipment mall panel, whose first tab sells mall goods for essence and whose further
 * tabs exchange essence for gear by level. The fixture builds a level 60 hero with 100 essence,
 * opens the panel and feeds it goods lists through the fake link. The mall rows wait for the
 * server's list and follow its purchase messages, while the exchange rows come up on a tap of
 * their tab without one. Both kinds share a single grid, so what a row means depends on the tab
 * chosen last.
 */
#include <algorithm>

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "engine/core/format.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kAmberEssence = 1005;
constexpr u16 kAstralSword = 14400;  // orange gear of level 100
constexpr u16 kPurpleSword = 14300;

class EquipMallPanelTest : public PanelTest {
protected:
    EquipMallPanelTest() {
        LoadSampleTables();
        MallManager::Reset();
    }

    /// The worn gear at the level of its row, save the weapon when `weaponLevel` is given.
    void Show(TestRole role = {}, u32 weaponLevel = 0) {
        role.level = 60;
        role.items.push_back({kAmberEssence, 100});
        PlayerUnit& player = GiveMainPlayer(role);
        for (const TestRole::Worn& worn : role.equips) {
            player.GetEquip(worn.slot)->SetLevel(DataConfigFactory::GetItem(worn.id)->level);
        }
        // This has to follow the loop, which would otherwise put the weapon back to the level of
        // its row.
        if (weaponLevel != 0) player.GetEquip(EquipType::Weapon)->SetLevel(weaponLevel);
        panel = Open(PanelEnum::EquipMallPanel)["Panel"];
        tabs = panel["PageListGroup/ScrollView/Grid"];
        grid = panel["ItemListGroup/ScrollView/Grid"];
        Step();
    }

    void ListGoods(std::vector<StMallGoods> goods) {
        link.Push(S2CSyncMallListMsg{.mallID = ToNumber(MallID::Equip), .goods = std::move(goods)});
        Step();
    }

    std::vector<std::string> ShownTabs() { return ShownTexts(tabs, "Label"); }
    // Returns the label's text with its colour codes, which the tests need to tell a lacking price
    // or a gain in power from plain text.
    static std::string Markup(ui::View label) { return label.Find<ui::Label>("")->text(); }

    FakeLink link;
    ui::View panel;
    ui::View tabs;
    ui::View grid;
};

TEST_F(EquipMallPanelTest, MallGoodsShowTheirListPriceAndLevelMark) {
    Show();
    // Opening the panel must ask for this mall's list once; requests for other malls are not
    // counted. The grid stays hidden until the answer comes.
    EXPECT_EQ(std::ranges::count(link.Take<C2SRequestMallListMsg>(), ToNumber(MallID::Equip), &C2SRequestMallListMsg::mallID), 1);
    EXPECT_FALSE(grid->active());

    // The second number is the count already bought. 6401 has reached its limit, so it moves from
    // first in the message to last in the grid, where `soldOut` looks for it.
    ListGoods({{6401, 1}, {6402, 0}, {6403, 0}, {6404, 0}, {6405, 0}});
    EXPECT_THAT(ShownTexts(grid, "IconLvLab"), ElementsAre("Lv.1", "Lv.60", "Lv.100", "Lv.100", "Lv.60"));
    const ui::View material = grid.Child(0), soldOut = grid.Child(4), cloud = grid.Child(1);
    EXPECT_EQ(TextIn(material["NeedNumLab"]), "5");
    EXPECT_FALSE(material["Unmet"]->active());
    EXPECT_TRUE(cloud["Unmet"]->active()) << "a piece of the player's own level is marked";
    EXPECT_EQ(TextIn(cloud["limitLabel"]), "Bought 0/1");
    EXPECT_FALSE(soldOut["BuyBtn"]->active());
    EXPECT_TRUE(soldOut["BuyMaxImg"]->active());
    EXPECT_FALSE(soldOut["limitLabel"]->active());
    EXPECT_EQ(TextIn(panel["MaterialNumLab"]), "100");

    // A mall purchase goes through the buy panel, unlike the exchange tabs, where the tap itself
    // sends the request.
    Tap(cloud["BuyBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::BuyPanel));
}

TEST_F(EquipMallPanelTest, PricesFollowTheEssenceInTheBag) {
    Show();
    ListGoods({{6401, 0}, {6402, 0}, {6403, 0}, {6404, 0}, {6405, 0}});
    const auto lacks = [&](int row) {
        return Markup(grid.Child(row)["NeedNumLab"]).find(TextColor::kLacking) != std::string::npos;
    };
    // With 100 essence in the bag a price of 60 is covered, so the row starts without the lacking
    // colour.
    EXPECT_EQ(TextIn(grid.Child(3)["NeedNumLab"]), "60");
    EXPECT_FALSE(lacks(3));

    // Twelve of the 5-essence goods leave 40 essence: the goods of 60 turn lacking, those of 20 do not.
    link.Push(S2CUpdateItemMsg{TriggerType::Buy, ItemContainerType::ItemBag, 1, 40});
    link.Push(S2CMallBuyMsg{.goodsID = 6405, .count = 12});
    Step();
    EXPECT_EQ(TextIn(panel["MaterialNumLab"]), "40");
    EXPECT_FALSE(lacks(0));
    EXPECT_FALSE(lacks(1));
    EXPECT_TRUE(lacks(3));
    EXPECT_TRUE(lacks(4));
}

// The server's word on a purchase redraws the goods bought: the last one of a limit sells them out, to the end.
TEST_F(EquipMallPanelTest, APurchaseThatSellsOutMovesItsRowToTheEnd) {
    Show();
    ListGoods({{6401, 0}, {6402, 0}, {6403, 0}, {6404, 0}, {6405, 0}});
    // Hidden rows are passed over, since a row no longer in use may still carry a sold-out mark.
    const auto soldOut = [&] {
        return std::ranges::count_if(grid->children(), [](const Ref<Node>& row) {
            return ui::IsShown(*row) && ui::View(row)["BuyMaxImg"]->active();
        });
    };
    ASSERT_EQ(soldOut(), 0);
    link.Push(S2CMallBuyMsg{.goodsID = 6401, .count = 1});
    Step();
    EXPECT_EQ(soldOut(), 1);
    EXPECT_TRUE(grid.Child(grid->childCount() - 1)["BuyMaxImg"]->active());
}

TEST_F(EquipMallPanelTest, ExchangeTabsStartAtTheLevelOfAFullOrangeOutfit) {
    struct Case {
        std::string_view name;
        bool fullOutfit;
        u16 weapon;
        u32 weaponLevel;
        std::string_view firstTab;
    };
    // The first level tab is the lowest worn level rounded down to a tab, in steps of 20 from 40:
    // 87 gives 80 and 100 gives 100. An empty slot or a piece that is not orange drops the start
    // back to 40.
    for (const Case& c : {Case{"all orange, lowest 87", true, kAstralSword, 87, "Lv.80"},
                          Case{"all orange, lowest 100", true, kAstralSword, 0, "Lv.100"},
                          Case{"one slot empty", false, kAstralSword, 87, "Lv.40"},
                          Case{"one piece purple", true, kPurpleSword, 0, "Lv.40"}}) {
        SCOPED_TRACE(c.name);
        TestRole role;
        // The same sword fills the other slots at level 100, so a weapon set to 87 is the lowest
        // piece of the outfit.
        for (u8 slot = 0; slot < ToNumber(EquipType::EquipMax); ++slot) {
            if (slot == 9 && !c.fullOutfit) continue;
            role.equips.push_back({static_cast<EquipType>(slot), slot == 0 ? c.weapon : kAstralSword});
        }
        Show(role, c.weaponLevel);
        const std::vector<std::string> shown = ShownTabs();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], "Shop");
        EXPECT_EQ(shown[1], c.firstTab);
        EXPECT_EQ(shown.back(), "Lv.360");
        // Closing the panel lets the next case open it afresh for its own hero.
        ClosePanel(PanelEnum::EquipMallPanel);
        Step();
    }
}

// Each level tab sells the tier of its own level, where the Lv.40 to Lv.120 tabs sold the gear of levels 1 to 100.
TEST_F(EquipMallPanelTest, ExchangeTabsShowTenPiecesEachAndWeighThemAgainstTheWornOnes) {
    constexpr u16 kSilverSword = 23360;  // the level 60 tier's sword
    Show({.equips = {{EquipType::Weapon, kAstralSword}}});
    ListGoods({{6405, 0}});  // the mall tab loads a single row
    Tap(tabs.Child(1));       // level 40: entries 0 to 9
    EXPECT_EQ(ShownTexts(grid, "IconLvLab").size(), 10u);
    EXPECT_EQ(TextIn(grid.Child(0)["IconLvLab"]), "Lv.40");
    EXPECT_EQ(Markup(grid.Child(0)["limitLabel"]), "") << "weaker than the worn sword";
    // The first 14 characters are the 8 of the colour code and the 6 of "Power ", which leaves the
    // amount of the gain out of the check.
    EXPECT_EQ(Markup(grid.Child(1)["limitLabel"]).substr(0, 14), "[009500]Power ") << "an empty slot gains";
    EXPECT_EQ(TextIn(grid.Child(0)["NeedNumLab"]), "20");

    // A list answer of the equipment mall leaves the exchange rows alone.
    ListGoods({{6401, 0}, {6402, 0}});
    EXPECT_EQ(TextIn(grid.Child(0)["IconLvLab"]), "Lv.40");
    EXPECT_EQ(ShownTexts(grid, "IconLvLab").size(), 10u);

    for (int tab = 2; tab <= 8; ++tab) {  // those in reach; the scenario scrolls to the rest
        SCOPED_TRACE(tab);
        Tap(tabs.Child(tab));  // entries 10 (tab - 1) on, of the tab's own level
        // Tab 2 gives 40 + 1 x 20 = 60 and tab 8 gives 180. This holds because the hero wears a
        // lone sword, so the level tabs start at 40.
        const std::string level = Format("Lv.{0}", 40 + (tab - 1) * 20);
        EXPECT_EQ(ShownTexts(grid, "IconLvLab"), std::vector<std::string>(10, level));
    }
    Tap(tabs.Child(5));  // level 120, above the hero's 60
    EXPECT_EQ(TextIn(grid.Child(9)["limitLabel"]), "Needs 120");

    Tap(tabs.Child(2));  // level 60, the hero's own
    // Empties the link's record of earlier messages, so the exchange found below comes from this
    // tap.
    link.TakeSent();
    Tap(grid.Child(0)["BuyBtn"]);
    const auto sent = link.Take<C2SExchangeItemMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, ExchangeType::OrangeEquip);
    EXPECT_EQ(sent[0].id, kSilverSword);

    // The list that arrived while an exchange tab was open was kept: the shop now shows 6401 and
    // 6402, both level 60, in place of the single 6405.
    Tap(tabs.Child(0));
    EXPECT_THAT(ShownTexts(grid, "IconLvLab"), ElementsAre("Lv.60", "Lv.60"));
}

}  // namespace
}  // namespace ombrix
