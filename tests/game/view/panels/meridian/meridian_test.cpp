/*
 * Checks the meridian page of DanmedicinePanel, and on its neighbouring tabs the level lock and
 * the automatic wearing of runes. OpenAs sets the player first and then opens the panel on the
 * wanted tab; MeridianAt builds on it for a given meridian level. Progress after that comes as
 * messages pushed through the fake link, and the same views are read again to see whether the page
 * followed.
 */
#include "game/types/tab_enums.h"
#include "host/ui/inspect.h"
#include "host/ui/widgets.h"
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

class MeridianTest : public PanelTest {
protected:
    MeridianTest() { LoadSampleTables(); }

    ui::View OpenAs(const TestRole& role, DanmedicineTabType tab) {
        GiveMainPlayer(role);
        return Open(PanelEnum::DanmedicinePanel, {tab})["Panel"];
    }

    // Level 30 stays fixed, so the meridian level alone makes the difference between the tests.
    ui::View MeridianAt(u32 level) {
        const TestRole role{.level = 30, .numericals = {{NumericalType::MeridianVessel, 0, level}}};
        return OpenAs(role, DanmedicineTabType::JingMai)["VenousPanelGroup"].Child(0);
    }

    FakeLink link;
};

TEST_F(MeridianTest, BeforeTheFirstStepAllOfItIsStillToGain) {
    const ui::View page = MeridianAt(0);
    EXPECT_EQ(TextIn(page["AttributeList/AttributeGroup/Attr1"]), "HP +0");
    EXPECT_EQ(TextIn(page["VenousAttr/Group"].Child(0)), "HP+120");
    EXPECT_EQ(TextIn(page["Level/Label"]), "Stage 1");
}

// A node is lit from the level that it stands for on, and the one after the reached level is marked as the next;
// the signal that follows a step lights the next node at once.
TEST_F(MeridianTest, EachNodeLightsAtItsOwnLevel) {
    const ui::View page = MeridianAt(3);
    // Children count from 0 and levels from 1, so Child(2) stands for level 3 and Child(3), the
    // next one, for level 4.
    const auto isLit = [&](int node) { return page["Group"].Child(node).Find<ui::Sprite>("")->enabled(); };
    const auto isNext = [&](int node) { return page["Group"].Child(node)["Select"]->active(); };
    EXPECT_TRUE(isLit(1));
    EXPECT_TRUE(isLit(2)) << "level 3 itself";
    EXPECT_FALSE(isLit(3));
    EXPECT_TRUE(isNext(3));
    EXPECT_FALSE(isNext(2));

    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::MeridianVessel, .subtype = 0, .value = 4});
    // The first message changes the value; this one is the signal, and its subtype names the value
    // that changed.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::ClientUseUpdate,
                                    .subtype = ToNumber(NumericalType::MeridianVessel), .value = 1});
    EXPECT_TRUE(isLit(3));
    EXPECT_FALSE(isLit(4));
    EXPECT_TRUE(isNext(4));
}

TEST_F(MeridianTest, AtTheTopNothingIsLeftToGain) {
    const ui::View page = MeridianAt(80);
    EXPECT_EQ(page["VenousAttr/Group"]->childCount(), 0);
    EXPECT_TRUE(ui::IsShown(*page["AttributeList/FullLevel"].node()));
    EXPECT_FALSE(ui::IsShown(*page["AttributeList/NotFullLevel"].node()));
}

TEST_F(MeridianTest, LockedRuneTabIsRefused) {
    const ui::View panel = OpenAs({.level = 30}, DanmedicineTabType::DanYao);
    Tap(panel["TogglesGroup/FuWen"]);
    EXPECT_THAT(ShownNotices(), Contains("Rune craft opens at level 38."));
    // Level 30 is short of 38, so the notice comes and the title still belongs to the elixir tab.
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Elixirs");
}

TEST_F(MeridianTest, RuneThatIsWornButStillInTheBagIsNotAskedForAgain) {
    const TestRole role{.level = 40, .items = {{3001, 1, ItemContainerType::RuneBag}}};
    const ui::View page = OpenAs(role, DanmedicineTabType::FuWen)["RunePanelGroup"].Child(0);
    // Opening the page is enough to send the request for the rune in the bag.
    EXPECT_THAT(link.Take<C2SEquipItemMsg>(), SizeIs(1));

    // The server confirms the rune as worn, but no message takes it out of the bag. The page must
    // go by what is worn, or it would ask again and keep its red dot.
    link.Push(S2CEquipItemMsg{.type = EquipType::Rune1, .sn = 1, .equip = true});
    EXPECT_THAT(link.Take<C2SEquipItemMsg>(), IsEmpty());
    EXPECT_FALSE(ui::IsShown(*page["FuwenGrids/Slot0/RedPoint"].node()));
}

}  // namespace
}  // namespace ombrix
