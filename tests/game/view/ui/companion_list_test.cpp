/*
 * Builds a list of companion rows on a grid and checks the order, the chosen mark and the battle
 * pictures that the rows end up with. A test sets numericals on the main player, which tell who is
 * owned and who holds a slot, then calls Build and reads the rows back. The companion's id bound
 * to a row ties the two sides together. After a later change of numericals the rows catch up when
 * Resort or ShowBattleStatuses is called.
 */
#include "game/view/ui/companion_list.h"

#include "engine/event/event_manager.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"
#include "host/ui/recycling_list.h"
#include "host/ui/toggle.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;

constexpr u16 kFern = 961, kPebble = 962, kEmber = 963;

class CompanionListTest : public PanelTest {
protected:
    CompanionListTest() {
        // Fern has the highest level and the lowest sortId, so finding it at the bottom shows that
        // ownership and slots outweigh the table.
        LoadTables({{"monster", R"(
            id   type     name    level  sortId
            961  SoulBoy  Fern    3      1
            962  SoulBoy  Pebble  2      2
            963  SoulBoy  Ember   1      3
        )"}});
        grid->Add<ui::Grid>();
        grid->Add<ui::RecyclingList>();
    }

    /// The companions that the rows show, top to bottom.
    std::vector<u16> Shown() const {
        std::vector<u16> ids;
        ForEachRow(grid, [&](Row row, int) {
            if (row->active()) ids.push_back(OmbrixParamBinder::GetParam<u16>(row));
        });
        return ids;
    }
    /// The companion whose row is marked as chosen; 0 for none, -1 for more than one.
    int Marked() const {
        // Once two marks are met the result stays at -1, because an id can only replace a 0.
        int marked = 0;
        ForEachRow(grid, [&](Row row, int) {
            if (row.Find<ui::Toggle>("")->value()) marked = marked == 0 ? OmbrixParamBinder::GetParam<u16>(row) : -1;
        });
        return marked;
    }
    // Gives an empty Row when no row carries the id, so callers that go on to use it need the list
    // built first.
    Row RowOf(u16 id) const {
        Row found;
        ForEachRow(grid, [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u16>(row) == id) found = row;
        });
        return found;
    }

    ui::View grid = ui::Root::CreateWindow("Grid");
    // Left at its defaults the list reads slot 3 too and counts slot 2 as waiting; further
    // arguments set how many slots are read and how many of them fight.
    CompanionList list{MonsterType::SoulBoy, SoulBoyLevel};
    std::vector<u16> chosen;
};

TEST_F(CompanionListTest, OwnedAndDeployedComeFirstAndTheChoiceFollowsItsCompanion) {
    // Ember waits in slot 2; Pebble is owned; Fern is not, though of the highest grade.
    GiveMainPlayer({.numericals = {{SoulBoyLevel, kPebble, 1},
                                   {SoulBoyLevel, kEmber, 1},
                                   {BattleInSetting2, ToNumber(SoulBoyLevel), kEmber}}});
    int fills = 0;
    ASSERT_TRUE(list.Build(
        grid, [&](Row, u16) { ++fills; }, [&](u16 id) { chosen.push_back(id); }));
    EXPECT_THAT(Shown(), ElementsAre(kEmber, kPebble, kFern));
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(list.selected(), kEmber);
    EXPECT_EQ(Marked(), kEmber);
    EXPECT_EQ(SpriteIn(RowOf(kEmber)["Status"]), "ImgPetBeizhan");
    EXPECT_TRUE(RowOf(kEmber)["Status"]->active());
    EXPECT_FALSE(RowOf(kPebble)["Status"]->active());

    // Building again changes nothing.
    EXPECT_TRUE(list.Build(grid, {}, {}));
    EXPECT_EQ(fills, 3);

    // Chosen before the sort, so the mark has to move with Fern's id rather than stay at a row
    // position.
    list.SetSelected(kFern);
    MainPlayer()->SetNumerical(SoulBoyLevel, kFern, 1);
    MainPlayer()->SetNumerical(BattleInSetting1, ToNumber(SoulBoyLevel), kPebble);
    list.Resort();
    // Fern is owned now and has the highest level, yet slots 1 and 2 still go before it.
    EXPECT_THAT(Shown(), ElementsAre(kPebble, kEmber, kFern));
    EXPECT_EQ(Marked(), kFern);
    EXPECT_EQ(SpriteIn(RowOf(kPebble)["Status"]), "ImgPetChuzhan");
    // Neither the first choice made by Build nor SetSelected calls the callback.
    EXPECT_TRUE(chosen.empty());

    // A slot that changes redraws the marks where the rows stand.
    MainPlayer()->SetNumerical(BattleInSetting1, ToNumber(SoulBoyLevel), 0);
    MainPlayer()->SetNumerical(BattleInSetting3, ToNumber(SoulBoyLevel), kFern);
    list.ShowBattleStatuses();
    EXPECT_THAT(Shown(), ElementsAre(kPebble, kEmber, kFern));
    EXPECT_FALSE(RowOf(kPebble)["Status"]->active());
    EXPECT_EQ(SpriteIn(RowOf(kFern)["Status"]), "ImgPetBeizhan");
    EXPECT_TRUE(RowOf(kFern)["Status"]->active());
}

TEST_F(CompanionListTest, OnlyTheKindsOwnSlotsCount) {
    // The slot's second key is the kind, so Fern's id under PetLevel does not count for a list of
    // SoulBoyLevel.
    GiveMainPlayer({.numericals = {{SoulBoyLevel, kPebble, 1},
                                   {BattleInSetting3, ToNumber(SoulBoyLevel), kPebble},
                                   {BattleInSetting1, ToNumber(PetLevel), kFern}}});
    ASSERT_TRUE(list.Build(grid, {}, {}));
    EXPECT_EQ(list.SlotOf(kPebble), 3);
    EXPECT_EQ(list.SlotOf(kFern), 0);

    const CompanionList twoSlots{MonsterType::SoulBoy, SoulBoyLevel, 2};
    EXPECT_EQ(twoSlots.SlotOf(kPebble), 0);

    // A slot may carry more than the id above its low 16 bits; with two fighting slots the second fights too.
    MainPlayer()->SetNumerical(BattleInSetting2, ToNumber(SoulBoyLevel), 0x10000u | kEmber);
    EXPECT_EQ(list.SlotOf(kEmber), 2);
    const CompanionList bothFight{MonsterType::SoulBoy, SoulBoyLevel, 2, 2};
    const Row row = RowOf(kEmber);
    bothFight.ShowBattleStatus(row, kEmber);
    EXPECT_EQ(SpriteIn(row["Status"]), "ImgPetChuzhan");
    list.ShowBattleStatus(row, kEmber);
    EXPECT_EQ(SpriteIn(row["Status"]), "ImgPetBeizhan");
}

TEST_F(CompanionListTest, ATapChoosesOnceAndKeepsOneMark) {
    GiveMainPlayer();
    ASSERT_TRUE(list.Build(grid, {}, [&](u16 id) { chosen.push_back(id); }));
    Step();
    Tap(RowOf(kPebble));
    Tap(RowOf(kPebble));  // the toggle flips off, and the list puts it back
    EXPECT_THAT(chosen, ElementsAre(kPebble));
    EXPECT_EQ(Marked(), kPebble);
}

TEST_F(CompanionListTest, NothingIsBuiltWithoutAPlayer) {
    // A refused build leaves no rows and built() false, so nothing looks half done.
    EXPECT_FALSE(list.Build(grid, {}, {}));
    EXPECT_FALSE(list.built());
    EXPECT_TRUE(list.rows().empty());
}

}  // namespace
}  // namespace ombrix
