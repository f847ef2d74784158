/*
 * Checks how the panel lists sets of wanted companions: which slots count as owned, when a set can
 * be activated and what power the header sums up. Show opens the panel on a tab for a given role;
 * the tests then change the role's values and dispatch an event, or tap another tab. Rows and
 * slots are reused between tabs, so two tests look for leftovers of the set shown before.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The second tab's second set wants the Lotus Maiden, an immortal companion, and the Tiger Cub, a pet.
constexpr u32 kMaidensTiger = 3;

class PetFateTest : public PanelTest {
protected:
    PetFateTest() { LoadSampleTables(); }

    // Closes the panel of an earlier call before the role is replaced, so that a loop over roles
    // reads a newly opened one.
    ui::View Show(TestRole role, YuanfenTabType tab) {
        ClosePanel(PanelEnum::PetFatePanel);
        GiveMainPlayer(role);
        return Open(PanelEnum::PetFatePanel, {tab})["Panel"];
    }

    static bool IsGreyed(ui::View slot) { return slot.Find<ui::Sprite>("Icon")->tint() != kWhite; }

    FakeLink link;
};

// The role has just XianLvLevel 401 at 3: that lights the first slot, while the Tiger Cub's, which
// goes by PetLevel, stays grey.
TEST_F(PetFateTest, ACompanionCountsAsOwnedByTheNumericalOfItsOwnTerm) {
    const ui::View panel = Show({.numericals = {{XianLvLevel, 401, 3}}}, YuanfenTabType::TianBingTianJiang);
    const ui::View set = panel["ScrollView/Grid"].Child(1);
    ASSERT_EQ(TextIn(set["TitleLabel"]), "The Maiden's Tiger");
    EXPECT_FALSE(IsGreyed(set["ItemGroup/Slot1"]));  // no pet, and so no pet level
    EXPECT_TRUE(IsGreyed(set["ItemGroup/Slot2"]));
    EXPECT_FALSE(set["ItemGroup/Slot3"]->active());
    EXPECT_TRUE(set["BtnActive/UnActive"]->active());

    // The Tiger Cub arrives: the set can be had, and the server is asked for it.
    MainPlayer()->SetNumerical(PetLevel, 301, 1);
    // The level is stored first, so that a listener can already read it; the event names the set,
    // 3, and not the pet.
    Dispatch<EventTypes::UpdateNumerical>(Luckychance, Subtype{kMaidensTiger});
    EXPECT_TRUE(set["BtnActive/Prompt"]->active());
    Tap(set["BtnActive"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, Luckychance);
    EXPECT_EQ(sent[0].subtype, kMaidensTiger);
}

TEST_F(PetFateTest, ASlotWhoseCompanionTheTablesDoNotKnowIsLeftEmpty) {
    // The Old Shells, first of the second tab, want a companion that is in no table first.
    LoadSampleTables({{"numerical", R"(
        type         subtype  level  name        chapter  needNumerical                   attributes
        Luckychance  2        1      Old Shells  1        #PetLevel|1|999;#PetLevel|1|306  HP|1000
    )"}});
    // The first tab puts the Tiger Cub into the slot, so that a slot merely skipped on the next
    // tab would be caught keeping its name.
    const ui::View panel = Show({}, YuanfenTabType::BeiDouQiXing);
    const ui::View slot = panel["ScrollView/Grid"].Child(0)["ItemGroup/Slot1"];
    ASSERT_EQ(TextIn(slot["PetName"]), "Tiger Cub");

    Tap(panel["TogglesGroup"].Child(1));
    EXPECT_TRUE(slot->active());
    EXPECT_EQ(TextIn(slot["PetName"]), "");
    Tap(slot);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::TipsPanel)) << "the slot still opened the tips of the set shown before";
}

// Set 2 belongs to the second tab, yet in the case {0, 2} it adds to the header while the first
// tab is open.
TEST_F(PetFateTest, TheHeaderCountsEveryActivatedSetThatTheListShows) {
    const auto power = [](u32 set) {
        return GameHelper::CalculateFightPower(DataConfigExtraFactory::GetNumericalEx(Luckychance, set, 1)->attributes);
    };
    struct Case {
        std::vector<u32> activated;
        i64 power;
    };
    // The list begins with the set numbered 0.
    for (const Case& c :
         {Case{{}, 0}, Case{{0}, power(0)}, Case{{1, 6}, power(1) + power(6)}, Case{{0, 2}, power(0) + power(2)}}) {
        TestRole role;
        for (const u32 set : c.activated) role.numericals.push_back({Luckychance, set, 1});
        const ui::View panel = Show(role, YuanfenTabType::BeiDouQiXing);
        EXPECT_EQ(TextIn(panel["FightPowerComponent/PowerValue"]), Format("z{0}", c.power));
    }
}

TEST_F(PetFateTest, AnotherTabReusesTheRowsAndHidesThoseLeftOver) {
    const ui::View panel = Show({.numericals = {{Luckychance, 1, 1}}}, YuanfenTabType::BeiDouQiXing);
    const ui::View grid = panel["ScrollView/Grid"];
    ASSERT_EQ(grid->childCount(), 3);
    EXPECT_TRUE(grid.Child(1)["HasActive"]->active());

    Tap(panel["TogglesGroup"].Child(1));
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Sky Host");
    // The second tab has two sets for three rows: the third row is hidden, not destroyed, and row
    // 1 must drop the mark that set 1 left on it.
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_EQ(TextIn(grid.Child(0)["TitleLabel"]), "Old Shells");
    EXPECT_FALSE(grid.Child(1)["HasActive"]->active());
    EXPECT_FALSE(grid.Child(2)->active());
}

}  // namespace
}  // namespace ombrix
