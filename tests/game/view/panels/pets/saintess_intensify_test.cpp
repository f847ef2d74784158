/*
 * Checks how the tempering panel picks a slot and how it plays a raise that spans several slots.
 * Show sets six levels and opens the panel, and Tempered imitates the server's answer by raising
 * slots and sending one notice. The panel then moves its mark slot by slot as time passes, and
 * Marked and Requests show where the mark stands and whether a press got through.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kTemperStone = 20005;

class SaintessIntensifyTest : public PanelTest {
protected:
    SaintessIntensifyTest() { LoadSampleTables(); }

    /// The slots 130 to 135 at these levels.
    void Show(std::array<u32, 6> levels) {
        ClosePanel(PanelEnum::SaintessIntensifyPanel);
        host().Step();
        TestRole role{.level = 60, .items = {{kTemperStone, 50}}};
        for (u32 index = 0; index < levels.size(); ++index) {
            // The array index is the offset from slot 130, so levels[3] belongs to slot 133.
            role.numericals.push_back({XuanNvIntensify, 130 + index, levels[index]});
        }
        GiveMainPlayer(role);
        panel = Open(PanelEnum::SaintessIntensifyPanel)["Panel"];
        link.TakeSent();
    }

    /// The slots whose rows are marked.
    std::vector<int> Marked() const {
        std::vector<int> slots;
        for (int index = 0; index < 6; ++index) {
            if (panel["EquipGroup"].Child(index)["SelectImg"]->active()) slots.push_back(130 + index);
        }
        return slots;
    }

    /// The server's notice that it has tempered up to `last`, after it raised the slots from `first`.
    static void Tempered(u32 first, u32 last) {
        // The levels rise before the notice goes out, because the panel reacts to the notice at
        // once and must find the new values. The notice itself carries just the last slot.
        for (u32 slot = first; slot <= last; ++slot) {
            MainPlayer()->SetNumerical(XuanNvIntensify, slot, MainNumerical(XuanNvIntensify, slot) + 1);
        }
        MainPlayer()->SetNumerical(ClientUseUpdate, ToNumber(XuanNvIntensify), last);
        Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(XuanNvIntensify)});
    }

    size_t Requests() { return link.Take<C2SUpdateNumericalMsg>().size(); }

    FakeLink link;
    ui::View panel;
};

TEST_F(SaintessIntensifyTest, TheWeakestSlotIsChosenTheLowerOneOnATie) {
    // Slots 132 and 133 share the lowest level, 2, so the lower number decides.
    Show({3, 3, 2, 2, 3, 3});
    EXPECT_THAT(Marked(), testing::ElementsAre(132));
    Audit(PanelEnum::SaintessIntensifyPanel);
}

TEST_F(SaintessIntensifyTest, TheRaiseIsPlayedSlotBySlotAndPressesWaitForIt) {
    Show({4, 4, 4, 3, 3, 3});
    Tap(panel["MaterialGroup/BtnIntensify"]);
    EXPECT_EQ(Requests(), 1u);

    Tempered(133, 135);
    EXPECT_THAT(Marked(), testing::ElementsAre(133));
    // Rows are named from 1, so Equip4 is slot 133. Its new level shows at once, while the mark is
    // still on it.
    EXPECT_EQ(TextIn(panel["EquipGroup/Equip4/Level"]), "+4");
    Tap(panel["MaterialGroup/BtnIntensify"]);  // ignored while it plays
    EXPECT_EQ(Requests(), 0u);
    StepFor(110);
    EXPECT_THAT(Marked(), testing::ElementsAre(134));
    StepFor(110);
    EXPECT_THAT(Marked(), testing::ElementsAre(135));
    StepFor(110);
    // By now the six slots are at level 4, so the tie rule leads back to 130 as well.
    EXPECT_THAT(Marked(), testing::ElementsAre(130));  // after the last slot, the first
    EXPECT_EQ(TextIn(panel["EquipGroup/Equip6/Level"]), "+4");

    Tap(panel["MaterialGroup/BtnIntensify"]);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(SaintessIntensifyTest, ANoticeBelowTheChosenSlotPlaysNothing) {
    Show({4, 4, 4, 3, 3, 3});
    // The chosen slot is 133, so a notice that ends at 131 leaves no range to play. The mark stays
    // and the next press is not held back.
    Tempered(131, 131);
    EXPECT_THAT(Marked(), testing::ElementsAre(133));
    Tap(panel["MaterialGroup/BtnIntensify"]);
    EXPECT_EQ(Requests(), 1u);
}

}  // namespace
}  // namespace ombrix
