/*
 * Covers the fate panels: drawing stones, setting them in slots, intensifying, awakening,
 * converting and synthesising them. A shared fixture holds the fake link and the tables, and the
 * fixtures derived from it add helpers or a ready player. A test fills the player, opens a panel,
 * taps widgets, and then either takes the requests sent or pushes the server's answer and reads
 * the panel again. The order matters: stones are given their levels before the panel that shows
 * them opens, while later changes arrive as messages or events. Items in the bag get serial
 * numbers from 1 in the order they are listed, and many expectations rely on this.
 */
#include <gmock/gmock.h>

#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/fate/fate_stones.h"
#include "support/game/fake_link.h"
#include "support/game/notices.h"
#include "engine/event/event_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "host/ui/widgets.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using E = EquipType;
using testing::ElementsAre;

/// As the sample table numbers them: 20800 + quality x 20 + kind.
constexpr u16 kPurpleValour = 20861;
// 20842 is 20800 + 2 x 20 + 2, so quality 2 and kind 2. The next two are of the same quality, with
// kinds 6 and 7, and this decides their order in the picker.
constexpr u16 kBlueGuard = 20842;
constexpr u16 kBluePiercing = 20846;
constexpr u16 kBlueWard = 20847;
constexpr u16 kPurpleSwiftness = 20863;
constexpr u16 kCrimsonValour = 20901;
constexpr u16 kGoldenSwiftness = 20923;
constexpr u16 kFateIncense = 20992;
constexpr u16 kStarSand = 20991;

// The first five levels light one star each, and each level from 6 to 10 turns one red. At level 7
// two stars are red and three still white. Beyond 10 nothing changes, as 12 shows.
TEST(FateStarsTest, TheStarsLightWhiteThenTurnRedFromTheLeft) {
    // One character a star: '-' unlit, 'w' white, 'r' red.
    const std::pair<u32, std::string_view> kLevels[]{
        {0, "-----"}, {3, "www--"}, {5, "wwwww"}, {6, "rwwww"}, {7, "rrwww"}, {10, "rrrrr"}, {12, "rrrrr"}};
    for (const auto& [level, expected] : kLevels) {
        std::string looks;
        for (int star = 0; star < 5; ++star) {
            const fate::StarLook look = fate::StarOf(star, level);
            // Unlit is tested first, so the colour of an unlit star has no bearing on the result.
            looks += !look.lit ? '-' : look.red ? 'r' : 'w';
        }
        EXPECT_EQ(looks, expected) << "level " << level;
    }
}

TEST(FateStarsTest, ADestinyGrowsWithEachAwakening) {
    // Base plus growth times awakenings: 100 + 20 x 3 = 160. With no awakening the base is left
    // alone.
    EXPECT_EQ(fate::DestinyValue(100, 20, 3), 160u);
    EXPECT_EQ(fate::DestinyValue(100, 20, 4), 180u);
    EXPECT_EQ(fate::DestinyValue(100, 20, 0), 100u);
}

class FatePanelsTest : public PanelTest {
protected:
    // Time enough for a step armed by the automatic mode to be sent. If the panel waited longer
    // than this, the tests that expect no step would pass without proving anything.
    static constexpr i64 kPause = 300;

    FatePanelsTest() { LoadSampleTables(); }

    // Stores the number and then announces it, as the panels read the player when the event
    // reaches them. The player must exist already.
    static void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }
    /// The subtypes of the requests to raise `type` that have been sent since this was last asked.
    std::vector<u32> TakeSteps(NumericalType type) {
        std::vector<u32> subtypes;
        // Taking removes the requests of other types too, and the filter drops them. Two types
        // can't be asked for one after the other from the same batch.
        for (const C2SUpdateNumericalMsg& sent : _link.Take<C2SUpdateNumericalMsg>()) {
            if (sent.type == type) subtypes.push_back(sent.subtype);
        }
        return subtypes;
    }

    /// The level of the stone in a slot, or of the stone with that serial number in the bag.
    static void SetLevel(E slot, u32 level) { MainPlayer()->GetEquip(slot)->SetLevel(level); }
    static void SetLevel(u32 sn, u32 level) { MainPlayer()->itemContainer().GetItem(sn)->SetLevel(level); }

    FakeLink _link;
};

TEST_F(FatePanelsTest, TheDrawPriceFollowsTheStageOnceTheDrawIsDone) {
    GiveMainPlayer({.level = 120, .items = {{kFateIncense, 30, ItemContainerType::ItemBag}}});
    const ui::View page = Open(PanelEnum::FatePanel, {FateTabType::Rebellious})
                              ["Panel/RebelliousPanelGroup/RebelliousPanelComponent"];
    // At stage 0 the price is 1. It is 2 at stage 1 and 5 at the last, so stage 7 has to be held
    // at index 4 instead of running past the end.
    EXPECT_EQ(TextIn(page["MaterialCount"]), "1");

    // The stage moves with the draw's results; the price with the word that the draw is done.
    Update(MingGeTwistedFate, 0, 1);
    Update(ClientUseUpdate, MingGeTwistedFate, 0);
    EXPECT_EQ(TextIn(page["MaterialCount"]), "2");

    // The server may count beyond the last stage.
    Update(MingGeTwistedFate, 0, 7);
    Update(ClientUseUpdate, MingGeTwistedFate, 0);
    EXPECT_EQ(TextIn(page["MaterialCount"]), "5");
    ForEachRow(page["ScheduleGroup"], [](Row stage, int index) {
        // Comparing the two truth values checks both directions: stage 4 has the default tint, and
        // no other stage has it.
        EXPECT_EQ(stage.Find<ui::Sprite>("ItemIcon")->tint() == Color{}, index == 4) << "stage " << index;
    });

    // Then the primal flame is refused, and costs nothing.
    Tap(page["BestBtn"]);
    // An empty list alone could also come from a tap that did nothing, so the notice below shows
    // that the tap was handled and refused.
    EXPECT_THAT(TakeSteps(MingGeTwistedFate), testing::IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("The primal flame is lit only before the last stage"));
}

TEST_F(FatePanelsTest, TheLogIsAskedForOnceAndShowsEachWinOnce) {
    GiveMainPlayer({.level = 120});
    const ui::View window = Open(PanelEnum::FatePanel, {FateTabType::Rebellious})["Panel"];
    const ui::View log = window["RebelliousPanelGroup/RebelliousPanelComponent/Records"];
    const auto rows = [&] {
        int shown = 0;
        // Hidden rows are not counted, so rows that exist but aren't shown don't spoil the number
        // of wins.
        ForEachRow(log["Grid"], [&](Row row, int) { shown += row->active(); });
        return shown;
    };
    const auto switchTabsTwice = [&] {
        // Ends on the tab it started from, so the log is visible again when it is read. Going
        // round twice catches a win that is added anew with each showing.
        for (int round = 0; round < 2; ++round) {
            Tap(window["TogglesGroup/Fate"]);
            Tap(window["TogglesGroup/Rebellious"]);
        }
    };

    // An empty answer is not asked for again, not even when the tab is shown anew.
    EXPECT_EQ(_link.Take<C2SQueryRecordMsg>().size(), 1u);
    _link.Push(S2CQueryRecordMsg{RecordType::TwistedFate, 0, {}});
    switchTabsTwice();
    EXPECT_THAT(_link.Take<C2SQueryRecordMsg>(), testing::IsEmpty());

    // Five wins rest at the start of the log; a sixth brings its end into view, also after the tabs have changed.
    std::vector<StRecordData> wins(5, {.names = {"Lin"}, .values = {kCrimsonValour}});
    _link.Push(S2CQueryRecordMsg{RecordType::TwistedFate, 0, wins});
    switchTabsTwice();
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(log.Find<ui::ScrollView>("")->scrollFraction().y, 0.0f);
    // A single win is appended by its own message, unlike the five that came as one list. Were the
    // list asked for or filled again on a tab change, the count would not stay at 6.
    _link.Push(S2CAddRecordMsg{RecordType::TwistedFate, 0, {.names = {"Bao"}, .values = {kCrimsonValour}}});
    EXPECT_EQ(rows(), 6);
    switchTabsTwice();
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(log.Find<ui::ScrollView>("")->scrollFraction().y, 1.0f);
}

TEST_F(FatePanelsTest, TheSubPanelsOfStonesNeedAStoneInASlot) {
    GiveMainPlayer({.level = 120});
    const ui::View page = Open(PanelEnum::FatePanel)["Panel/FatePanelGroup/FatePanelComponent"];
    // No stone is worn yet, which yields the first of the three notices.
    Tap(page["IntensifyBtn"]);
    GiveMainPlayer({.level = 120, .equips = {{E::MingGe1, kPurpleValour}}});
    // The purple stone now fills a slot, but it isn't golden. The switch itself adds no notice,
    // and the awakening and the conversion add one each.
    Tap(page["SwitchmodeBtn"]);
    Tap(page["AwakeBtn"]);
    Tap(page["ConversionBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Set a fate stone in a slot first", "Set a golden fate stone first",
                                            "Set a golden fate stone first"));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FateIntensifyPanel));
}

// The cost of the chosen stone's next level counts the material in the bag as the server's word on it comes in.
TEST_F(FatePanelsTest, TheStepsCostFollowsTheMaterialInTheBag) {
    constexpr u16 kFateDust = 20990;
    GiveMainPlayer({.level = 120, .items = {{kFateDust, 1}}, .equips = {{E::MingGe1, kPurpleValour}}});
    // Level 1 is set before the page opens, since setting it sends no event that would redraw the
    // cost.
    SetLevel(E::MingGe1, 1);
    const ui::View cost = Open(PanelEnum::FatePanel)["Panel/FatePanelGroup/FatePanelComponent/UpgradeGroup/NeedCapitalLab"];
    const std::string before = TextIn(cost);
    // Serial number 1 is the dust, the first item in the bag, and its count goes from 1 to 7.
    _link.Push(S2CUpdateItemMsg{TriggerType::None, ItemContainerType::ItemBag, 1, 7});
    // The text must differ from the old one as well as contain the new count, so a label that held
    // "7/" from the start can't pass.
    EXPECT_NE(TextIn(cost), before);
    EXPECT_THAT(TextIn(cost), testing::HasSubstr("7/"));
}

TEST_F(FatePanelsTest, ThePowerRedrawsWhenItComesAfterTheStone) {
    GiveMainPlayer({.level = 120, .numericals = {{FightPower, MingGeIntensifyLevel, 100}},
                    .equips = {{E::MingGe1, kPurpleValour}}});
    const ui::View page = Open(PanelEnum::FatePanel)["Panel/FatePanelGroup/FatePanelComponent"];
    ASSERT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z100");
    // No news of the stone goes with this, so the page has to redraw on the power's own event. The
    // subtype names the part of the power that belongs to the stones.
    Update(FightPower, MingGeIntensifyLevel, 250);
    EXPECT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z250");
}

TEST_F(FatePanelsTest, NewsOfStonesLeavesTheUnseenSlotPageUnmade) {
    GiveMainPlayer({.level = 120, .items = {{kBlueWard, 1, ItemContainerType::MingGeBag}}});
    const ui::View window = Open(PanelEnum::FatePanel, {FateTabType::Rebellious})["Panel"];
    // Both the bag and a slot's level are announced while the other tab is showing. The handlers
    // must cope with a slot page that hasn't been built, and must not build it: its group stays
    // without children.
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::AddType, 1u);
    Update(MingGeIntensifyLevel, E::MingGe1, 1);
    EXPECT_EQ(window["FatePanelGroup"]->childCount(), 0);
}

class FateEquipPanelTest : public FatePanelsTest {
protected:
    // Collects the names in the order of the rows, leaving hidden ones out. The level is part of
    // the name's text, as in "Clear WardLv.1".
    static std::vector<std::string> Listed(ui::View window) {
        std::vector<std::string> names;
        ForEachRow(window["ScrollView/Grid"], [&](Row row, int) {
            if (row->active()) names.push_back(TextIn(row["ItemName"]));
        });
        return names;
    }
};

TEST_F(FateEquipPanelTest, OneKindGoesInOneSlotAndTheBestComesFirst) {
    GiveMainPlayer({.level = 120,
                    .items = {{kBlueWard, 1, ItemContainerType::MingGeBag},
                              {kBluePiercing, 1, ItemContainerType::MingGeBag},
                              {kPurpleSwiftness, 1, ItemContainerType::MingGeBag},
                              {kCrimsonValour, 1, ItemContainerType::MingGeBag}},
                    .equips = {{E::MingGe1, kPurpleValour}, {E::YellowMingGe1, kGoldenSwiftness}}});
    // Serial numbers 1 to 4 are the ward, the piercing, the swiftness and the crimson valour, in
    // the order given above.
    for (const u32 sn : {1, 2, 3, 4}) SetLevel(sn, 1);
    const ui::View window = Open(PanelEnum::FateEquipPanel, {E::MingGe1})["Panel"];
    // Swiftness sits in a golden slot; valour in this very slot, which another of its kind may take. The two blue
    // stones are worth the same, and go by their kind.
    EXPECT_THAT(Listed(window), ElementsAre("Crimson ValourLv.1", "Clear PiercingLv.1", "Clear WardLv.1"));
    // The purple valour worn in the slot is shown apart from the list, which offers what could
    // replace it.
    EXPECT_TRUE(window["Current/CurItem"]->active());
}

TEST_F(FateEquipPanelTest, AnEquippedStoneLeavesTheListAndTheOneItReplacesComesBack) {
    GiveMainPlayer({.level = 120,
                    .items = {{kCrimsonValour, 1, ItemContainerType::MingGeBag},
                              {kBlueWard, 1, ItemContainerType::MingGeBag}},
                    .equips = {{E::MingGe1, kPurpleValour}}});
    const ui::View window = Open(PanelEnum::FateEquipPanel, {E::MingGe1})["Panel"];
    ASSERT_THAT(Listed(window), ElementsAre("Crimson ValourLv.0", "Clear WardLv.0"));
    // The best stone comes first, so this is the crimson one with serial number 1.
    Tap(window["ScrollView/Grid"].Child(0)["YellowBtn"]);

    // The server's answer, in its order: the stone goes on, leaves the bag, and the old one returns to it.
    FakeLink& server = _link;
    // Drops the request of the tap above, so that the last check sees just the second one.
    server.Take<C2SEquipItemMsg>();
    // Read before the answer is pushed. Afterwards the slot holds the crimson stone, and the
    // purple one's number could no longer be had from it.
    const u32 worn = MainPlayer()->GetEquip(E::MingGe1)->sn();
    server.Push(S2CEquipItemMsg{.type = E::MingGe1, .sn = 1, .equip = true});
    server.Push(S2CRemoveItemMsg{.type = ItemContainerType::MingGeBag, .sn = 1});
    server.Push(S2CAddItemMsg{.type = ItemContainerType::MingGeBag, .item = {.sn = worn, .id = kPurpleValour, .count = 1}});

    EXPECT_THAT(Listed(window), ElementsAre("Deep ValourLv.0", "Clear WardLv.0"));
    EXPECT_EQ(TextIn(window["Current/CurItem/ItemName"]), "Crimson ValourLv.0");
    // The row that showed the crimson stone now sets the purple one.
    Tap(window["ScrollView/Grid"].Child(0)["YellowBtn"]);
    // Expects the purple stone's number. A row that kept the item it was first filled with would
    // send 1 again.
    EXPECT_THAT(server.Take<C2SEquipItemMsg>(), ElementsAre(testing::Field(&C2SEquipItemMsg::sn, worn)));
}

TEST_F(FateEquipPanelTest, WithNothingToSetOnlyTheEmptyViewShows) {
    GiveMainPlayer({.level = 120, .equips = {{E::MingGe1, kPurpleValour}}});
    // The empty slot must show no current stone, and the filled one must show it although the bag
    // has nothing to offer.
    for (const auto& [slot, worn] : {std::pair{E::MingGe2, false}, std::pair{E::MingGe1, true}}) {
        const ui::View window = Open(PanelEnum::FateEquipPanel, {slot})["Panel"];
        EXPECT_TRUE(window["NullItem"]->active());
        EXPECT_FALSE(window["ScrollView"]->active());
        // Both flags are needed, because an inactive parent hides its child whatever the child's
        // own flag says.
        EXPECT_EQ(window["Current"]->active() && window["Current/CurItem"]->active(), worn);
        ClosePanel(PanelEnum::FateEquipPanel, false);
        host().Step();
    }
}

// The fate panel is opened first, on its default tab. The link has to close the picker and bring
// that panel to its Rebellious tab.
TEST_F(FateEquipPanelTest, TheLinkOfAnEmptyPickerLeadsToDefyingFate) {
    GiveMainPlayer({.level = 120});
    Open(PanelEnum::FatePanel);
    Tap(Open(PanelEnum::FateEquipPanel, {E::YellowMingGe1})["Panel/NullItem/LinkText"]);
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FateEquipPanel));
    ASSERT_TRUE(HasPanelOpened(PanelEnum::FatePanel));
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::FatePanel)->Find("Panel/RebelliousPanelGroup")->active());
}

// Two of the twelve slots are filled: MingGe4, shown at index 3, and YellowMingGe2, at index 7.
// The first is at level 2 with 250 experience. The other gives the automatic mode a slot to move
// to.
class FateIntensifyPanelTest : public FatePanelsTest {
protected:
    FateIntensifyPanelTest() {
        GiveMainPlayer({.level = 120,
                        .numericals = {{MingGeIntensifyLevel, E::MingGe4, 2}, {MingGeIntensifyExp, E::MingGe4, 250}},
                        .items = {{kStarSand, 50}},
                        .equips = {{E::MingGe4, kPurpleValour}, {E::YellowMingGe2, kGoldenSwiftness}}});
    }
};

TEST_F(FateIntensifyPanelTest, TheFirstFilledSlotStartsChosenAndShowsTheStepsTaken) {
    const ui::View window = Open(PanelEnum::FateIntensifyPanel)["Panel"];
    EXPECT_EQ(window["FateItemGroup/Grid"]->childCount(), 12);
    // Slots 0 to 2 are empty, so the choice falls on index 3 and not on the first slot of the
    // grid.
    EXPECT_TRUE(window["FateItemGroup/Grid"].Child(3)["Opt"]->active());

    // 250 of 400 at 100 a step: two steps of 75 HP taken on the 800 of level 2, and the next column one more.
    const ui::View bar = window["MaterialGroup/StrengthenSlider"];
    EXPECT_FLOAT_EQ(bar.Find<ui::Slider>("")->value(), 0.625f);
    EXPECT_EQ(TextIn(bar["Label"]), "250/400");
    EXPECT_EQ(TextIn(window["CurAttrGroup"].Child(0)["Label"]), "HP+950");
    EXPECT_EQ(TextIn(window["NextAttrGroup"].Child(0)["Label"]), "HP+1025");
    EXPECT_EQ(TextIn(window["CurAttrGroup"].Child(1)["Label"]), "Attack+80");
}

TEST_F(FateIntensifyPanelTest, WhateverEndsOrRearmsTheAutomaticModeCancelsItsStep) {
    const ui::View window = Open(PanelEnum::FateIntensifyPanel)["Panel"];
    const ui::View button = window["MaterialGroup/BtnAuto"];
    Tap(button);
    // Switching the mode on sends a step at once, without waiting for the pause. Later steps are
    // armed by the server's answers.
    EXPECT_THAT(TakeSteps(MingGeIntensifyLevel), ElementsAre(ToNumber(E::MingGe4)));
    EXPECT_EQ(TextIn(button["Label"]), "Stop");

    // Two answers arm one step, not two.
    Update(MingGeIntensifyExp, E::MingGe4, 350);
    Update(MingGeIntensifyExp, E::MingGe4, 350);
    StepFor(kPause);
    // If each answer armed a step of its own, two would have been sent by now.
    EXPECT_EQ(TakeSteps(MingGeIntensifyLevel).size(), 1u);

    // Switched off with a step armed: it never comes.
    Update(MingGeIntensifyExp, E::MingGe4, 450);
    Tap(button);
    StepFor(kPause);
    EXPECT_THAT(TakeSteps(MingGeIntensifyLevel), testing::IsEmpty());
    EXPECT_EQ(TextIn(button["Label"]), "Auto");
}

TEST_F(FateIntensifyPanelTest, TheAutomaticModeGoesOnWithTheSlotChosenNext) {
    const ui::View window = Open(PanelEnum::FateIntensifyPanel)["Panel"];
    Tap(window["MaterialGroup/BtnAuto"]);
    // Discards the step sent for MingGe4, so the later check concerns the newly chosen slot.
    TakeSteps(MingGeIntensifyLevel);
    Tap(window["FateItemGroup/Grid"].Child(7));
    // The answer is still for the old slot, as it would be when the choice changes while a request
    // is under way. It must arm the next step all the same, and that step goes to the slot chosen
    // by then.
    Update(MingGeIntensifyExp, E::MingGe4, 350);
    StepFor(kPause);
    EXPECT_THAT(TakeSteps(MingGeIntensifyLevel), ElementsAre(ToNumber(E::YellowMingGe2)));

    // An empty slot is refused, and the choice stays.
    Tap(window["FateItemGroup/Grid"].Child(0));
    EXPECT_THAT(ShownNotices(), ElementsAre("No fate stone sits in this slot"));
    EXPECT_TRUE(window["FateItemGroup/Grid"].Child(7)["Opt"]->active());
}

constexpr u16 kGoldenValour = 20921;
constexpr u16 kGoldenInsight = 20924;
constexpr u16 kDestinyOfMight = 20801;  // attack 100, and 20 an awakening
constexpr u16 kDestinyOfWind = 20804;   // speed 60, and 12 an awakening
constexpr u16 kCrimson[]{20901, 20902, 20903, 20904};

// Adds helpers for stones that can have awakenings and destinies. Both work on the player's own
// items, so a player with those stones must have been made first.
class GoldenStonesTest : public FatePanelsTest {
protected:
    // Sets the stone to level 1 and replaces its destinies. Left out, the list becomes empty. No
    // event goes out, so the tests do this before they open the panel that shows the stone.
    static void Awaken(const ItemPtr& stone, u32 level, std::vector<u16> destinies = {}) {
        stone->SetLevel(1);
        stone->SetAwakenLevel(level);
        stone->SetSkills(std::move(destinies));
    }
    static ItemPtr Bagged(u32 sn) { return MainPlayer()->itemContainer().GetItem(sn); }
};

TEST_F(GoldenStonesTest, AnAwakeningReplacesTheSpecialAttributeAndGrowsTheDestinies) {
    GiveMainPlayer({.level = 120, .equips = {{E::YellowMingGe3, kGoldenSwiftness}}});
    const ItemPtr stone = MainPlayer()->GetEquip(E::YellowMingGe3);
    // Before any awakening the special attribute is the last of the first level (1%); then the awakening's (2%).
    const std::tuple<u32, std::string_view, std::string_view, std::string_view> kLevels[]{
        {0, "Dmg Boost +1%", "Attack+100", "Attack+120"},
        {1, "Dmg Boost +2%", "Attack+120", "Attack+140"},
        {3, "Dmg Boost +4%", "Attack+160", "Attack+180"}};
    for (const auto& [level, special, now, next] : kLevels) {
        // At awakening 3 the attack destiny is worth 100 + 3 x 20 = 160, and the next column shows
        // 180. The panel is closed at the end of each round, so the next one reads the stone
        // afresh.
        Awaken(stone, level, {kDestinyOfMight, kDestinyOfWind});
        const ui::View window = Open(PanelEnum::FateAwakePanel)["Panel"];
        EXPECT_EQ(TextIn(window["CurAttrGroup/SpecialAttrGroup/SpecialAttr/Label"]), special);
        EXPECT_EQ(TextIn(window["CurAttrGroup/FateAttr"].Child(0)["Label"]), now);
        EXPECT_EQ(TextIn(window["NextAttrGroup/FateAttr"].Child(0)["Label"]), next);
        // Two destinies fill two of the three rows.
        EXPECT_EQ(TextIn(window["CurAttrGroup/FateAttr"].Child(2)["Label"]), "");
        ClosePanel(PanelEnum::FateAwakePanel, false);
        host().Step();
    }
}

TEST_F(GoldenStonesTest, AConversionPairsStonesOfAnotherAwakeningAndForgetsThemOnceDone) {
    GiveMainPlayer({.level = 120,
                    .items = {{kGoldenValour, 1, ItemContainerType::MingGeBag},
                              {kGoldenInsight, 1, ItemContainerType::MingGeBag}},
                    .equips = {{E::YellowMingGe1, kGoldenSwiftness}}});
    // The worn stone and the first in the bag share awakening 2, and the second in the bag has 5.
    // Just one stone can therefore be paired with the worn one.
    Awaken(MainPlayer()->GetEquip(E::YellowMingGe1), 2);
    Awaken(Bagged(1), 2);
    Awaken(Bagged(2), 5);
    const ui::View window = Open(PanelEnum::FateConversionPanel)["Panel"];
    // Both sides are filled on opening, without a choice by the player.
    EXPECT_EQ(TextIn(window["CurrentFateMsg/Level"]), "Lv.2");
    EXPECT_EQ(TextIn(window["TargetFateMsg/Level"]), "Lv.5");

    // For the right side only stones of another awakening than the left one's.
    Tap(window["TargetSelectBtn"]);
    std::vector<std::string> offered;
    ForEachRow(window["SelectGroup/Panel/ScrollView/Grid"], [&](Row row, int) {
        if (row->active()) offered.push_back(TextIn(row["ItemName"]));
    });
    // The valour stone is missing because its awakening equals the left one's. The insight stone
    // is offered although it already stands on the right.
    EXPECT_THAT(offered, ElementsAre("Golden Insight"));
    Tap(window["SelectGroup/Panel/ScrollView/Grid"].Child(0)["YellowBtn"]);

    Tap(window["ConversionBtn"]);
    const u32 worn = MainPlayer()->GetEquip(E::YellowMingGe1)->sn();
    // A conversion carries 0 where a synthesis carries the id of its recipe. The two serial
    // numbers are the left and the right stone.
    EXPECT_THAT(_link.Take<C2SMingGeExchangeMsg>(),
                ElementsAre(testing::AllOf(testing::Field(&C2SMingGeExchangeMsg::exchangeID, 0),
                                           testing::Field(&C2SMingGeExchangeMsg::itemSn1, worn),
                                           testing::Field(&C2SMingGeExchangeMsg::itemSn2, 2u))));
    // Success clears both sides. The tap that follows must send nothing, which shows that the
    // serial numbers are gone too and not just the labels.
    Dispatch<EventTypes::MinggeConvesionSuccess>();
    EXPECT_EQ(TextIn(window["CurrentFateMsg/Level"]), "Lv.???");
    EXPECT_EQ(TextIn(window["TargetFateMsg/Level"]), "Lv.???");
    Tap(window["ConversionBtn"]);
    EXPECT_THAT(_link.Take<C2SMingGeExchangeMsg>(), testing::IsEmpty());
}

TEST_F(GoldenStonesTest, TheRecipesOwnStoneTakesTheFirstPlaceAndTheRestFillTheOthers) {
    // In the bag's order: another crimson stone, the recipe's own, two more others, and a second of its own.
    GiveMainPlayer({.level = 120,
                    .items = {{kCrimson[1], 1, ItemContainerType::MingGeBag},
                              {kCrimson[0], 1, ItemContainerType::MingGeBag},
                              {kCrimson[2], 1, ItemContainerType::MingGeBag},
                              {kCrimson[3], 1, ItemContainerType::MingGeBag},
                              {kCrimson[0], 1, ItemContainerType::MingGeBag}}});
    const ui::View window = Open(PanelEnum::FateExchangePanel)["Panel"];
    Tap(window["BtnExchange"]);
    // Serial numbers 2 and 5 are the recipe's own kind. The message names 1 and 3, the first two
    // of the others, for the remaining places, so the bag's first stone didn't land in the first
    // place.
    EXPECT_THAT(_link.Take<C2SMingGeExchangeMsg>(),
                ElementsAre(testing::AllOf(testing::Field(&C2SMingGeExchangeMsg::exchangeID, kGoldenValour),
                                           testing::Field(&C2SMingGeExchangeMsg::itemSn1, 1u),
                                           testing::Field(&C2SMingGeExchangeMsg::itemSn2, 3u))));

    // The first place offers only the recipe's own stone that no place holds yet; the others every crimson one.
    const auto offered = [&](int place) {
        Tap(window["MaterialGroup"].Child(place)["BtnSelect"]);
        int count = 0;
        ForEachRow(window["SelectGroup/Panel/ScrollView/Grid"], [&](Row row, int) { count += row->active(); });
        // Going back without choosing leaves the places as they were, so the first call doesn't
        // affect the second.
        Tap(window["SelectGroup/Panel/ReturnBtn"]);
        return count;
    };
    // There are two of the recipe's own stone and one is in place, which leaves one.
    EXPECT_EQ(offered(0), 1);
    // Five crimson stones less the three in places leave two.
    EXPECT_EQ(offered(1), 2);
}

TEST_F(GoldenStonesTest, ASynthesisWithAnEmptyPlaceIsRefused) {
    GiveMainPlayer({.level = 120,
                    .items = {{kCrimson[0], 1, ItemContainerType::MingGeBag},
                              {kCrimson[1], 1, ItemContainerType::MingGeBag}}});
    const ui::View window = Open(PanelEnum::FateExchangePanel)["Panel"];
    // Two stones fill two places. Nothing is left for the third, so its button for choosing isn't
    // offered.
    EXPECT_FALSE(window["MaterialGroup"].Child(2)["BtnSelect"]->active());
    Tap(window["BtnExchange"]);
    EXPECT_THAT(_link.Take<C2SMingGeExchangeMsg>(), testing::IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("Fill all three places first"));
}

TEST_F(GoldenStonesTest, TheResultShowsTheFirstLevelAndTheDestiniesBeforeAnyAwakening) {
    GiveMainPlayer({.level = 120, .items = {{kGoldenSwiftness, 1, ItemContainerType::MingGeBag}}});
    const ItemPtr stone = Bagged(1);
    Awaken(stone, 3, {kDestinyOfMight, kDestinyOfWind});
    // The panel gets the stone itself. At awakening 3 the destinies would be worth 160 and 60 + 3
    // x 12 = 96, and the special attribute 4%, so the lower values below show that the awakening
    // is left out of account.
    const ui::View top = Open(PanelEnum::FateExchangeResultPanel, {stone})["Panel/TopGroup"];
    // The last attribute of the first level is the special one, apart from the others.
    EXPECT_THAT(ShownTexts(top["BaseAttr/AttrGroup"], ""), ElementsAre("Speed +42", "HP +420"));
    EXPECT_EQ(TextIn(top["SpecialAttr/AttrGroup/Label"]), "Dmg Boost +1%");
    // Each destiny at its base, whatever the stone's awakening.
    EXPECT_THAT(ShownTexts(top["DestinyAttr/AttrGroup"], ""), ElementsAre("Attack+100", "Speed+60"));
}

TEST_F(GoldenStonesTest, TheResultClosesAtOnceWithoutAStone) {
    GiveMainPlayer({.level = 120});
    // Opened without arguments, hence without a stone. One step is allowed for the closing to take
    // effect before the check.
    Open(PanelEnum::FateExchangeResultPanel);
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FateExchangeResultPanel));
}

}  // namespace
}  // namespace ombrix
