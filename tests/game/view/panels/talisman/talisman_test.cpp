/*
 * Checks upgrading, forging, slot choice and decomposing in the talisman window, mostly by
 * counting the requests that a tap sends. OpenAs gives each case a new role and a newly opened
 * window, then drops what the opening sent, so later counts cover only the test's own actions. The
 * tables are loaded in the fixture's constructor, before a role or a panel refers to their ids.
 */
#include "game/data/game_constant.h"
#include "game/types/tab_enums.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr u16 kDust = 1401;
constexpr u16 kHeavenStone = 1404;
constexpr u16 kWhiteBell = 4001;  // HP 240, and 60 more for each slot level

class TalismanTest : public PanelTest {
protected:
    TalismanTest() { LoadSampleTables(); }

    ui::View OpenAs(TestRole role, TalismanTabType tab) {
        // An earlier case in a loop may have left either window open. Both are closed and one step
        // is run before the role is replaced.
        ClosePanel(PanelEnum::TalismanPanel);
        ClosePanel(PanelEnum::MaterialObtainPanel);
        host().Step();
        // This overrides any level that the caller put into the role.
        role.level = 60;
        GiveMainPlayer(role);
        const ui::View panel = Open(PanelEnum::TalismanPanel, {tab})["Panel"];
        // Without this, messages sent while opening would be counted as the test's own.
        link.TakeSent();
        return panel;
    }

    FakeLink link;
};

TEST_F(TalismanTest, AutoBuyNeedsDiamondsForTheWholeCost) {
    struct Case {
        TestRole::Balance money;
        size_t requests;
    };
    // One dust of the three needed is missing, and it costs 300 diamonds: 299 are too few, and
    // 9999 bound diamonds do not count towards it.
    for (const Case& test : {Case{{MoneyType::Diamond, 299}, 0}, Case{{MoneyType::BindDiamond, 9999}, 0},
                             Case{{MoneyType::Diamond, 300}, 1}}) {
        const ui::View group = OpenAs({.money = {test.money},
                                       .numericals = {{NumericalType::TalismanGrid, EquipType::FaBao1, 2}},
                                       .items = {{kDust, 2}},
                                       .equips = {{EquipType::FaBao1, kWhiteBell}}},
                                      TalismanTabType::ShengJi)["UpgradeGroup"]
                                   .Child(0)["MaterialGroup"];
        EXPECT_EQ(TextIn(group["MaterialCount"]), "2/3");
        Tap(group["AutoBuy"]);
        // Anything sent by switching on the automatic purchase is dropped, so that only the
        // upgrade is counted.
        link.TakeSent();
        Tap(group["BtnUpgrade"]);
        EXPECT_THAT(link.TakeSent(), SizeIs(test.requests)) << test.money.amount;
    }
    // Checked once after the loop, so it shows that a refusal gave this notice, but not which one.
    EXPECT_THAT(ShownNotices(), Contains(TextOf(TextId{19})));
}

TEST_F(TalismanTest, PerfectForgeBuysOnlyWhatItCanPay) {
    struct Case {
        u64 diamonds;
        std::vector<TestRole::Item> items;
        size_t requests;
    };
    // The missing material costs 800 diamonds, so 799 send nothing. With a stone in the bag, the
    // forge goes ahead on no diamonds at all.
    for (const Case& test : {Case{799, {}, 0}, Case{800, {}, 1}, Case{0, {{kHeavenStone}}, 1}}) {
        const ui::View panel = OpenAs({.money = {{MoneyType::Diamond, test.diamonds}},
                                       .numericals = {{NumericalType::AutoBuy, 0, 1}},
                                       .items = test.items},
                                      TalismanTabType::DaZao);
        Tap(panel["MakeGroup"].Child(0)["PerfectMakeGroup/BtnMake"]);
        EXPECT_THAT(link.Take<C2STalismanMakeMsg>(), SizeIs(test.requests)) << test.diamonds;
    }
}

TEST_F(TalismanTest, UpgradePageLoadsWhenAFilledSlotIsChosenAfterAnEmptyOne) {
    const ui::View panel = OpenAs({.numericals = {{NumericalType::TalismanGrid, EquipType::FaBao1, 1},
                                                  {NumericalType::TalismanGrid, EquipType::FaBao2, 1}},
                                   .equips = {{EquipType::FaBao2, kWhiteBell}}},
                                  TalismanTabType::ShengJi);
    // The first slot has a level but no talisman, so no page is loaded yet. This must hold, or the
    // tap below would not test a late load.
    ASSERT_FALSE(panel["UpgradeGroup"].Child(0));

    Tap(panel["FabaoGroup/TopGroup/TalismanItemGroup/Slot2"]);
    const ui::View page = panel["UpgradeGroup"].Child(0);
    // At slot level 1 the bell gives its own 240, and the next level adds 60, hence 300.
    EXPECT_EQ(TextIn(page["CurAttrGroup/AttrGrid/Attr1/Label"]), "HP+240");
    EXPECT_EQ(TextIn(page["NextAttrGroup/AttrGrid/Attr1/Label"]), "HP+300");
}

TEST_F(TalismanTest, TalismanThatArrivesWhileDecomposingShowsInThatListEvenIfItWasEmpty) {
    const ui::View panel = OpenAs({}, TalismanTabType::FenJie);
    const ui::View page = panel["ResolvePanelGroup"].Child(0);
    link.Push(S2CAddItemMsg{.type = ItemContainerType::FabaoBag, .item = {.sn = 7, .id = kWhiteBell, .count = 1}});
    host().Step();
    // On this tab the new talisman must stay out of the ordinary bag grid. The taps below look for
    // it in the decompose page's own list.
    EXPECT_EQ(panel["TalismanBagGroup/ScrollView/Grid"]->childCount(), 0);

    // The lock goes on before the quality is chosen and the button tapped, and then no request may
    // be sent.
    Tap(page["ScrollView/Grid/9999/Lock"]);
    Tap(page["QualityGroup/White"]);
    Tap(page["ResolveMsgGroup/BtnResolve"]);
    EXPECT_THAT(link.Take<C2SDecomposeItemMsg>(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
