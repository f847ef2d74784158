/*
 * Adds shared row templates to one window and checks that they hold the child paths listed for
 * them, then fills the tips template and audits its layout. The fixture loads the sample tables
 * and creates a new window for each test. The tips are audited twice on the same row, first full,
 * then with two groups hidden and a lower background.
 */
#include <string_view>
#include <vector>

#include "game/view/ui/rows.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

/// Templates that panels of several areas fill: each must hold every child that any of them reads.
class SharedRowsTest : public PanelTest {
protected:
    SharedRowsTest() { LoadSampleTables(); }

    Ref<Node> window = ui::Root::CreateWindow("Window", 10);
};

TEST_F(SharedRowsTest, EachHoldsTheChildrenThatItsPanelsRead) {
    struct Case {
        std::string_view name;
        UIPrefabType folder;
        std::vector<std::string_view> paths;
    };
    const Case kCases[]{
        {"QiLingTipsComponent",
         UIPrefabType::Component,
         {"CloseMask", "Bg", "Title", "CurLevel", "CurLevelGroup/AttrGroup", "NextLevelGroup/AttrGroup",
          "ConditionGroup/PowerLab", "ConditionGroup/AttrLab"}},
        {"HeadItem", UIPrefabType::Item, {"", "ItemIcon"}},
        {"TreasureRecordItem", UIPrefabType::Item, {""}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const Row row = AddRow(window, test.name, test.folder);
        // Stops here when the template is missing, since the paths below are looked up under this
        // row.
        ASSERT_TRUE(row);
        for (const std::string_view path : test.paths) EXPECT_TRUE(row.Optional(path)) << path;
    }
    // The current and the next level's lines pair up by index.
    const Row tips = Row(window).Child(0);
    EXPECT_EQ(tips["CurLevelGroup/AttrGroup"]->childCount(), tips["NextLevelGroup/AttrGroup"]->childCount());
    // Children stand in the order of kCases, because each AddRow put its row into the same window:
    // 0 is the tips, 1 HeadItem, 2 TreasureRecordItem.
    EXPECT_TRUE(Row(window).Child(1).Find<ui::Sprite>(""));
    EXPECT_TRUE(Row(window).Child(2).Find<ui::Label>(""));
}

TEST_F(SharedRowsTest, TheTipsFitTheirBackgroundAtBothHeights) {
    const Row tips = AddRow(window, "QiLingTipsComponent", UIPrefabType::Component);
    tips.Text("Title", "Resonance").Text("CurLevel", "Resonance level 2");
    for (const char* group : {"CurLevelGroup/AttrGroup", "NextLevelGroup/AttrGroup"}) {
        ForEachRow(tips[group], [&](Row line, int index) { line.Text("", index < 3 ? "Attack+120" : ""); });
    }
    tips.Text("ConditionGroup/PowerLab", "Needs 3 vessels at level 20").Text("ConditionGroup/AttrLab", "Now: 1");
    Audit(ui::View(window), "qiling-tips");

    // Without a next level the background is shorter and only this level's column shows.
    tips.Show("NextLevelGroup", false).Show("ConditionGroup", false);
    tips.Find<ui::Widget>("Bg")->SetHeight(320);
    Audit(ui::View(window), "qiling-tips-last");
}

}  // namespace
}  // namespace ombrix
