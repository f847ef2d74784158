/*
 * Checks how recharge points turn into money through the ratio in the constant table, and how a
 * claim button's caption colour and enabled state follow one flag. Each ratio case loads its own
 * table and its own main player before reading the two sums, so no case leans on the one before
 * it.
 */
#include "game/view/ui/recharge_parts.h"

#include "host/ui/button.h"
#include "host/ui/label.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class RechargePartsTest : public PanelTest {};

TEST_F(RechargePartsTest, PointsBecomeMoneyByTheRatioAndNothingWithoutOne) {
    const struct {
        const char* ratio;
        u32 total;
        u32 today;
        u64 totalShown;
        u64 todayShown;
    } cases[] = {
        {"10", 6480, 3000, 648, 300},
        {"10", 1234, 9, 123, 0},  // truncated, not rounded
        {"0", 6480, 3000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        LoadTables({{"constant", std::string("type  value\nChargeRatio  ") + c.ratio}});
        GiveMainPlayer({.numericals = {{NumericalType::MiscNumerical, MiscType::PayPoint, c.total},
                                       {NumericalType::MiscNumerical, MiscType::DailyPayPoint, c.today}}});
        // With a ratio of 10, 1234 points show as 123 and 9 points as 0; a ratio of 0 must give 0
        // instead of dividing.
        EXPECT_EQ(TotalRecharge(), c.totalShown);
        EXPECT_EQ(TodaysRecharge(), c.todayShown);
    }
}

TEST_F(RechargePartsTest, AClaimButtonIsUsableInBrownOrDisabledInGreyOnceClaimed) {
    const Ref<Node> window = ui::Root::CreateWindow("Window");
    const Ref<Node> node = Node::Create("GotoBtn", window);
    const Ref<ui::Button> button = node->Add<ui::Button>();
    const Ref<ui::Label> label = Node::Create("Label", node)->Add<ui::Label>();

    ShowClaimButton(node, false, "Claimed");
    EXPECT_EQ(label->text(), "[666666]Claimed[-]");
    EXPECT_FALSE(button->enabled());

    // The same node is used again, so this call must also undo the grey and the disabling.
    ShowClaimButton(node, true, "Claim");
    EXPECT_EQ(label->text(), "[751600]Claim[-]");
    EXPECT_TRUE(button->enabled());
}

}  // namespace
}  // namespace ombrix
