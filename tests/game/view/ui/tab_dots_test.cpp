#include "host/ui/sprite.h"
#include "host/ui/widget.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class TabDotsTest : public PanelTest {
protected:
    TabDotsTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120,
                        .vipLevel = 6,
                        .numericals = {{NumericalType::PassLevelID, 0, 18}, {NumericalType::BackpackGridCount, 0, 100}}});
    }
};

/// The dot among a tab's children, in the tab's space.
Rect DotIn(const Node& tab) {
    for (const Node* child : tab.childList()) {
        const auto sprite = child->Get<ui::Sprite>();
        if (sprite && sprite->spriteName() == "RedDot") return ui::BoundsInParent(*child);
    }
    ADD_FAILURE() << tab.name() << " has no dot";
    return {};
}

// These tabs are narrow and their captions long: a dot lowered by the inset of other tab bars covers the last letter.
TEST_F(TabDotsTest, TheDotsOfTheseTabBarsSitInTheTabsVeryCorner) {
    struct Case {
        PanelEnum panel;
        std::string_view tabs;
        int dotted;  ///< the first so many tabs
    };
    for (const Case& test : {Case{PanelEnum::CopyMapPanel, "Panel/ScrollView/TogglesGroup", 6},
                             Case{PanelEnum::PlayerPanel, "Panel/TogglesGroup", 4},
                             Case{PanelEnum::BagPanel, "Panel/TogglesGroup", 2},
                             Case{PanelEnum::GuardingPanel, "Panel/TogglesGroup", 2}}) {
        SCOPED_TRACE(EnumName(test.panel));
        const ui::View tabs = Open(test.panel)[test.tabs];
        ASSERT_TRUE(tabs) << "not open";
        ASSERT_GE(tabs->childCount(), test.dotted);
        for (int index = 0; index < test.dotted; ++index) {
            const Node& tab = *tabs->Child(index);
            const Rect corner = ui::OwnRect(tab);
            const Rect dot = DotIn(tab);
            EXPECT_NEAR(dot.max().x, corner.max().x, 1) << tab.name();
            EXPECT_NEAR(dot.max().y, corner.max().y, 1) << tab.name();
        }
        UIManager::Inst().CloseAllPanel(true);
        host().Step();
    }
}

}  // namespace
}  // namespace ombrix
