/*
 * Checks which outfit the wardrobe opens on and what it offers for an outfit that is inactive, can
 * rise or is at its top. Show closes the panel, sets up the player and reopens it, because the
 * opening choice depends on the outfits and items held at that moment. Marked tells whether a row
 * is highlighted, which is separate from its details being shown.
 */
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kMoonlitGown = 20011;  // the moon saintess's look, 601; five levels
constexpr u16 kLotusRobe = 20012;
constexpr u32 kMoonLook = 601;

class SaintessWardrobeTest : public PanelTest {
protected:
    SaintessWardrobeTest() { LoadSampleTables(); }

    ui::View Show(TestRole role) {
        ClosePanel(PanelEnum::SaintessLingZhuangPanel);
        host().Step();
        GiveMainPlayer(role);
        return Open(PanelEnum::SaintessLingZhuangPanel)["Panel/BottomGroup"];
    }

    static bool Marked(ui::View bottom, int row) { return bottom["Tabs/Grid"].Child(row)["Opt"]->active(); }
};

TEST_F(SaintessWardrobeTest, WithNothingAffordableTheFirstOutfitIsShownUnmarked) {
    const ui::View bottom = Show({});
    EXPECT_FALSE(Marked(bottom, 0));
    EXPECT_TRUE(bottom["NotActive"]->active());
    EXPECT_TRUE(bottom["NotActiveGroup"]->active());  // activation is always offered
    EXPECT_EQ(TextIn(bottom["NotActiveGroup/UpBtn/Label"]), "Activate");
    EXPECT_EQ(TextIn(bottom["AttrGrid/Attr1"]), "HP+400");  // the first level's, in grey
    EXPECT_FALSE(bottom["ShapeBtn"]->active());

    // A tap marks the row even though the outfit cannot be paid for; the cost line then shows 0 of
    // 1 held.
    Tap(bottom["Tabs/Grid"].Child(1));
    EXPECT_TRUE(Marked(bottom, 1));
    EXPECT_EQ(TextIn(bottom["NotActiveGroup/NeedCapital"]), "Lotus Robe(0/1)");
}

TEST_F(SaintessWardrobeTest, TheFirstOutfitThatCanRiseIsChosen) {
    // The gown is at level 1 of 5 but has no item to raise it, while one robe is held. A first
    // activation therefore counts as a rise, and the second row is chosen.
    const ui::View bottom = Show({.numericals = {{XuanNvSkin, kMoonlitGown, 1}}, .items = {{kLotusRobe, 1}}});
    EXPECT_FALSE(Marked(bottom, 0));
    EXPECT_TRUE(Marked(bottom, 1));
    EXPECT_EQ(TextIn(bottom["ActiveCountLab"]), "Outfits activated: 1");
}

TEST_F(SaintessWardrobeTest, AnOutfitAtItsTopOffersNoCostAndCanBeWornUnlessItIs) {
    for (const bool worn : {false, true}) {
        TestRole role{.numericals = {{XuanNvSkin, kMoonlitGown, 5}}};
        // The worn look is stored by look number, 601, not by the outfit's item number.
        if (worn) role.numericals.push_back({ShowSkin, ToNumber(XuanNvLevel), kMoonLook});
        const ui::View bottom = Show(role);
        EXPECT_FALSE(bottom["NotActiveGroup"]->active());
        EXPECT_EQ(bottom["ShapeBtn"]->active(), !worn);
        EXPECT_EQ(bottom["ImgYiHuanHua"]->active(), worn);
    }

    // Wearing it asks for its look.
    FakeLink link;
    Tap(Show({.numericals = {{XuanNvSkin, kMoonlitGown, 5}}})["ShapeBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_FALSE(sent.empty());
    // The last message is checked, so numericals sent earlier, while the panel opened, do not
    // matter.
    EXPECT_EQ(sent.back().type, ShowSkin);
    EXPECT_EQ(sent.back().value, kMoonLook);
}

}  // namespace
}  // namespace ombrix
