#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

class SkinsTest : public PanelTest {
protected:
    SkinsTest() { LoadSampleTables(); }

    ui::View OpenPage(NumericalType kind, const TestRole& role = {}) {
        ClosePanel(PanelEnum::ShapeSkinPanel);
        GiveMainPlayer(role);
        return Open(PanelEnum::ShapeSkinPanel, {kind})["Panel/MetamorphoseGroup"].Child(0);
    }

    FakeLink link;
};

TEST_F(SkinsTest, EachLineShowsItsFirstSkinOnAModel) {
    for (const NumericalType kind : {WingSkin, GodWeaponSkin, GuardingSkin}) {
        EXPECT_EQ(OpenPage(kind)["ModelShow"]->childCount(), 1) << EnumName(kind);
        Audit(PanelEnum::ShapeSkinPanel, EnumName(kind));
    }
}

TEST_F(SkinsTest, ASkinThatCanBeActivatedComesFirstAndThenThoseThatAre) {
    const ui::View page = OpenPage(MountSkin, {.numericals = {{MountSkin, 1202, 1}}, .items = {{1203}}});
    const ui::View rows = page["TopGroup/ScrollView/Grid"];
    EXPECT_EQ(TextIn(rows.Child(0)["ItemName"]), "Iron Rhino");
    EXPECT_EQ(TextIn(rows.Child(1)["ItemName"]), "Golden Ram");
    EXPECT_EQ(TextIn(rows.Child(2)["ItemName"]), "War Boar");
    EXPECT_TRUE(page["TopGroup/BtnActive"]->active());
}

}  // namespace
}  // namespace ombrix
