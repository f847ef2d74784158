/*
 * Drives the foundry panel through server-style numerical updates and taps, then reads back the
 * marked slot, the steps sent and the suit labels. The fixture sets up the player first and then
 * opens the panel, so each test starts from the same levels and items.
 */
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

class FoundryPanelTest : public UpgradeTest {
protected:
    /// Slots 0 to 2 are one level ahead of the rest.
    FoundryPanelTest() {
        GiveMainPlayer({.level = 120,
                        .money = {{MoneyType::Money, 1000}},
                        .numericals = {{IntensifyLevel, 0, 1},
                                       {IntensifyLevel, 1, 1},
                                       {IntensifyLevel, 2, 1},
                                       {SuitAttr, RefineLevel, 6}},
                        .items = {{1002, 5}}});
        panel = Open(PanelEnum::FoundryPanel)["Panel"];
    }

    // Returns every marked slot rather than the first, so a mark left behind on an old slot fails
    // the test too.
    std::vector<int> MarkedSlots() const {
        std::vector<int> marked;
        for (int slot = 0; slot < 10; ++slot) {
            if (panel["EquipGrids"].Child(slot)["SelectImg"]->active()) marked.push_back(slot);
        }
        return marked;
    }

    ui::View panel;
};

TEST_F(FoundryPanelTest, ARunMovesTheMarkToTheSlotAfterItsLast) {
    // After 5 the mark goes to 6, but after 1 it goes to 3, as slot 2 is already a level ahead.
    // 200 lies beyond the ten slots and marks slot 0.
    const std::pair<u32, int> kLastAndMarked[]{{1, 3}, {5, 6}, {200, 0}};
    for (const auto& [last, marked] : kLastAndMarked) {
        Update(ClientUseUpdate, IntensifyLevel, last);
        StepFor(1500);
        EXPECT_THAT(MarkedSlots(), testing::ElementsAre(marked)) << "last " << last;
    }
}

TEST_F(FoundryPanelTest, TheButtonWaitsForARunUnlessTheTabChanges) {
    // The slot's own child count is the baseline: a run adds one child, and changing the tab takes
    // it away.
    const int bareSlot = panel["EquipGrids/Slot3"]->childCount();
    Update(ClientUseUpdate, IntensifyLevel, 9);
    Tap(panel["UpgradeGroup/OneKeyBtn"]);
    EXPECT_EQ(TakeSteps(IntensifyLevel), 0u);
    EXPECT_EQ(panel["EquipGrids/Slot3"]->childCount(), bareSlot + 1);

    Tap(panel["PanelComponent/TogglesGroup/Refine"]);
    Tap(panel["UpgradeGroup/OneKeyBtn"]);
    EXPECT_EQ(TakeSteps(RefineLevel), 1u);
    EXPECT_EQ(panel["EquipGrids/Slot3"]->childCount(), bareSlot);
}

TEST_F(FoundryPanelTest, ASetAtItsTopStillShowsItsOwnLevel) {
    Tap(panel["PanelComponent/TogglesGroup/Refine"]);
    EXPECT_EQ(TextIn(panel["SuitLabel"]), "Max level");
    // The 6 is the SuitAttr value the constructor gives for RefineLevel.
    EXPECT_EQ(TextIn(panel["SuitLevel"]), "6j");
}

}  // namespace
}  // namespace ombrix
