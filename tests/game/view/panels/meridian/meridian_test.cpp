#include "game/types/tab_enums.h"
#include "host/ui/inspect.h"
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
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Elixirs");
}

TEST_F(MeridianTest, RuneThatIsWornButStillInTheBagIsNotAskedForAgain) {
    const TestRole role{.level = 40, .items = {{3001, 1, ItemContainerType::RuneBag}}};
    const ui::View page = OpenAs(role, DanmedicineTabType::FuWen)["RunePanelGroup"].Child(0);
    EXPECT_THAT(link.Take<C2SEquipItemMsg>(), SizeIs(1));

    link.Push(S2CEquipItemMsg{.type = EquipType::Rune1, .sn = 1, .equip = true});
    EXPECT_THAT(link.Take<C2SEquipItemMsg>(), IsEmpty());
    EXPECT_FALSE(ui::IsShown(*page["FuwenGrids/Slot0/RedPoint"].node()));
}

}  // namespace
}  // namespace ombrix
