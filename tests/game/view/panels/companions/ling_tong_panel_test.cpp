/*
 * Checks the spirit child panel and its two soul-gem dialogs by tapping nodes and reading texts,
 * states, positions and the requests left in the fake link. The fixture activates the Jade Acolyte
 * at level 3, so the other children serve as ones that are not activated. Server answers are
 * played by storing a value on the player and then dispatching the event for it; worn gems and
 * spirit slots are written straight to the player before the page has to show them. Talent feeding
 * works with a delay, so its test lets time pass before it counts requests.
 */
#include <map>

#include "drive/audit.h"
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The sample spirit children; only the Jade Acolyte is activated here.
constexpr u16 kAcolyte = 922, kSprite = 923, kCloudSprite = 801;
constexpr u16 kSpiritJade = 21405, kTalentFruit = 21406, kHeartGem = 21411, kVioletHeartGem = 21417;

class LingTongPanelTest : public PanelTest {
protected:
    LingTongPanelTest() { LoadSampleTables(); }

    // Adds level 60 and the activated Acolyte to the given role, then opens the panel at the
    // wanted tab. What the opening itself has sent is thrown away, so a test sees only the
    // requests of its own taps.
    void Show(TestRole role, LingtongTabType tab = LingtongTabType::LingTong) {
        role.level = 60;
        role.numericals.push_back({SoulBoyLevel, kAcolyte, 3});
        GiveMainPlayer(role);
        panel = Open(PanelEnum::LingTongPanel, {tab})["Panel"];
        link.TakeSent();
    }
    ui::View Cultivation() const { return panel["YulingPanelGroup/YulingPanelComponent/TopGroup"]; }
    // Finds a row by the id bound to it and not by its place, so the order of the list does not
    // matter to the tests. If no row has the id, the result is an empty Row that must not be
    // tapped.
    ui::View ListRow(u16 id) const {
        Row found;
        ForEachRow(panel["PetItemGroup/ScrollView/Grid"], [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u16>(row) == id) found = row;
        });
        return found;
    }
    // Stores first and announces second, as a page that handles the event reads the player for the
    // value.
    static void Update(NumericalType type, u32 subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{subtype});
    }
    /// The cultivation page of the Jade Acolyte, reached as a player does.
    void ShowCultivation(TestRole role) {
        // Goes through the first tab on purpose: a panel opened straight at the cultivation tab
        // has no chosen child yet and falls back. The tap on the tab works because Show has
        // activated the Acolyte, and what that tap sends is dropped as well.
        Show(std::move(role));
        Tap(panel["TogglesGroup/YuLing"]);
        link.TakeSent();
    }
    /// The talent feedings sent since the last call, after a step's delay.
    int Feedings() {
        // Gives an armed step time to come due before the link is read.
        StepFor(200);
        int count = 0;
        // Take empties the queue, so each call counts only what is new. The comparison adds 1 for
        // a talent feeding and 0 for a request of another type.
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>()) count += request.type == SoulBoyGeniusLevel;
        return count;
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(LingTongPanelTest, TheChildStandsBetweenItsNameAndItsPowerClearOfBoth) {
    Show({});
    const ui::View page = panel["LingtongPanelGroup/LingtongPanelComponent"];
    // The heights are kept until all three children have been measured, as the last check compares
    // two of them.
    std::map<u16, float> heights;
    for (const u16 child : {kAcolyte, kSprite, kCloudSprite}) {
        SCOPED_TRACE(child);
        Tap(ListRow(child));
        // The newly chosen child needs a step of the host before its figure can be measured.
        host().Step();
        const Rect figure = drive::FiguresRect(*page["ModelShow"].node());
        // An empty rectangle has no place on the screen, so the comparisons below would say
        // nothing about the child.
        ASSERT_FALSE(figure.empty());
        heights[child] = figure.height;
        // The screen's rectangles count upwards from its foot.
        EXPECT_LE(figure.max().y, ui::ScreenRect(*page["TopGroup/LingtongName"].node()).y);
        // The foot of the figure stays at or above the upper edge of the power, and with the check
        // before it the whole figure lies between the two texts.
        EXPECT_GE(figure.y, ui::ScreenRect(*page["TopGroup/FightPowerComponent"].node()).max().y);
    }
    // A child that hovers is drawn about as large as one that stands.
    EXPECT_GT(heights[kCloudSprite], heights[kAcolyte] * 0.6f);
}

TEST_F(LingTongPanelTest, CultivationRefusesAChildThatIsNotActivated) {
    Show({});
    Tap(ListRow(kSprite));
    Tap(panel["TogglesGroup/YuLing"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("Activate this spirit child first"));
    // The toggles are read one step after the refusal. By then the mark must be back on the first
    // tab, so that tabs and page agree.
    Step();
    EXPECT_TRUE(panel["TogglesGroup/LingTong"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["TogglesGroup/YuLing"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["YulingPanelGroup"]->active());

    // Opened at the cultivation tab, the panel has no choice yet and falls back without a word.
    ClosePanel(PanelEnum::LingTongPanel);
    Show({}, LingtongTabType::YuLing);
    EXPECT_TRUE(panel["LingtongPanelGroup"]->active());
    EXPECT_TRUE(panel["TogglesGroup/LingTong"].Find<ui::Toggle>("")->value());
}

TEST_F(LingTongPanelTest, TalentFeedingGoesOnByItselfAndEndsWithItsPageOrItsFruit) {
    // No bag change is played in this test, so the two fruits stay there however many feedings are
    // requested. The later steps therefore never stop for want of fruit.
    ShowCultivation({.items = {{kTalentFruit, 2}}});
    Tap(Cultivation()["TogglesGroup/Tianfu"]);
    const ui::View button = Cultivation()["TianfuGroup/UpgradeGroup/UpgradeBtn"];
    Tap(button);
    // One press sends one feeding. After that the mode waits for an answer and does not go on with
    // time alone.
    EXPECT_EQ(Feedings(), 1);
    EXPECT_EQ(TextIn(button["Label"]), "Stop");

    // Each answer arms one step, and two answers within its delay still one.
    Update(SoulBoyGeniusExp, kAcolyte, 10);
    Update(SoulBoyGeniusExp, kAcolyte, 20);
    EXPECT_EQ(Feedings(), 1);

    // Pressed again, it drops the step it has armed.
    Update(SoulBoyGeniusExp, kAcolyte, 30);
    Tap(button);
    EXPECT_EQ(Feedings(), 0);
    EXPECT_EQ(TextIn(button["Label"]), "Feed");
    // Starting again feeds at once and needs no new answer from the server, although the step
    // armed before was dropped.
    Tap(button);
    EXPECT_EQ(Feedings(), 1);

    // Another sub-tab: the next answer ends the mode and its pending step.
    Update(SoulBoyGeniusExp, kAcolyte, 30);
    Tap(Cultivation()["TogglesGroup/Yuhun"]);
    Update(SoulBoyGeniusExp, kAcolyte, 40);
    EXPECT_EQ(Feedings(), 0);
    EXPECT_EQ(TextIn(button["Label"]), "Feed");

    // Without fruit the first step refuses, and the mode is off again.
    ClosePanel(PanelEnum::LingTongPanel);
    ShowCultivation({});
    Tap(Cultivation()["TogglesGroup/Tianfu"]);
    Tap(Cultivation()["TianfuGroup/UpgradeGroup/UpgradeBtn"]);
    EXPECT_EQ(Feedings(), 0);
    EXPECT_EQ(TextIn(Cultivation()["TianfuGroup/UpgradeGroup/UpgradeBtn/Label"]), "Feed");
}

TEST_F(LingTongPanelTest, AnEmptySoulGemSlotNamesItsAttributeAndOpensTheChoiceOfGems) {
    // The bag has gems but none is worn: the slots must show as empty while the choice still has
    // something to offer.
    ShowCultivation({.items = {{kHeartGem, 2}}});
    Tap(Cultivation()["TogglesGroup/Yuhun"]);
    const ui::View group = Cultivation()["YuhunGroup"];
    EXPECT_EQ(SpriteIn(group["ItemGroup/Gem2"]), "ImgWupinkuang");
    EXPECT_TRUE(group["ItemGroup/Gem2/AddIcon"]->active());
    EXPECT_EQ(TextIn(group["ActivateAttrGroup/AttrGrid/Line2"]), "Attack: 0");
    // The suit text is read only after some time has passed, while the attribute line above must
    // be right at once.
    StepFor(200);
    EXPECT_EQ(TextIn(group["ActivateAttrGroup/SuitAttrLab"]), "No soul-gem suit yet");

    Tap(group["ItemGroup/Gem1"]);
    // The dialog is looked for one step after the tap on the slot.
    Step();
    ASSERT_TRUE(HasPanelOpened(PanelEnum::YuHunEquipPanel));
    const ui::View dialog = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::YuHunEquipPanel))["Panel"];
    // Nothing is worn in this slot, so the dialog hides the place of the current gem. The two gems
    // of the bag are one stack and make one row with the count 2.
    EXPECT_FALSE(dialog["Current/CurItem"]->active());
    EXPECT_EQ(TextIn(dialog["ScrollView/Grid"].Child(0)["IconItem/Count"]), "2");
}

TEST_F(LingTongPanelTest, TheSameGemAgainSendsNothing) {
    Show({.items = {{kHeartGem, 1}, {kVioletHeartGem, 1}}});
    PlayerUnit& player = *MainPlayer();
    // Puts bag item 1, the Heart Gem, into slot 0 of the Acolyte at gem level 1. It stays in the
    // bag too, so the same kind of gem is both worn and listed.
    player.UpdateYuhunData(kAcolyte, 0, player.itemContainer().GetItem(1), 1);
    const ui::View dialog = Open(PanelEnum::YuHunEquipPanel, {kAcolyte, u32{0}})["Panel"];
    link.TakeSent();

    const ui::View grid = dialog["ScrollView/Grid"];
    ASSERT_EQ(grid->childCount(), 2);
    Tap(grid.Child(0)["YellowBtn"]);
    EXPECT_TRUE(link.Take<C2SEquipItemMsg>().empty());
    // The other gem does send a request. This shows that the silence above comes from the match
    // with the worn gem and not from a button that does nothing.
    Tap(grid.Child(1)["YellowBtn"]);
    EXPECT_EQ(link.Take<C2SEquipItemMsg>().size(), 1);
}

TEST_F(LingTongPanelTest, AGemAtItsLastLevelShowsOnlyWhatItHas) {
    Show({.items = {{kHeartGem, 1}}});
    PlayerUnit& player = *MainPlayer();
    // The last argument is the gem's level, and 5 is the highest in the sample tables.
    player.UpdateYuhunData(kAcolyte, 0, player.itemContainer().GetItem(1), 5);
    const ui::View dialog = Open(PanelEnum::YuHunUpgradePanel, {kAcolyte, u32{0}})["Panel"];
    EXPECT_TRUE(dialog["MaxLabel"]->active());
    EXPECT_FALSE(dialog["BtnUpgrade"]->active());
    EXPECT_FALSE(dialog["NextAttrGroup"]->active());
    // The current attributes take the middle, x 0, once there is no next level beside them.
    EXPECT_EQ(dialog["CurAttrGroup"]->localPosition(), Vec3(0, -70, 0));
    EXPECT_EQ(TextIn(dialog["CurAttrGroup/CurLevel/Label"]), "Lv.5");
    Audit(PanelEnum::YuHunUpgradePanel, "top");
}

TEST_F(LingTongPanelTest, ASpiritSlotWaitsForTheOthersAndStopsAtItsTop) {
    // Slot 0 at its top grade; slot 1 may open, slot 2 needs two open slots first.
    ShowCultivation({.items = {{kSpiritJade, 10}}});
    MainPlayer()->UpdateYulingData(kAcolyte, 0, 5);
    // The slot's grade is written first and the event follows, so that the redraw finds grade 5 in
    // slot 0.
    Update(SoulBoyYuLing, kAcolyte, 5);
    const ui::View group = Cultivation()["YulingGroup"];
    // The nodes count from 1 and the slot data from 0: Slot2 is slot 1 and Slot3 is slot 2. One
    // slot is open, which is enough for slot 1 but one short for slot 2.
    EXPECT_EQ(TextIn(group["YulingItemGroup/Slot2/Desc"]), "Ready to open");
    EXPECT_EQ(TextIn(group["YulingItemGroup/Slot3/Desc"]), "2 at Green first");

    const ui::View attrs = group["AttrGroup"];
    // Before any tap the page shows slot 0. At its top grade there is nothing left to buy, so the
    // button and the next column go and the current column stands at x 0.
    EXPECT_TRUE(attrs["MaxLabel"]->active());
    EXPECT_FALSE(attrs["ActivateBtn"]->active());
    EXPECT_FALSE(attrs["NextAttrGroup"]->active());
    EXPECT_EQ(attrs["CurAttrGroup"]->localPosition(), Vec3(0, 104, 0));

    // A slot that has to wait can still be chosen and shows its button; the refusal comes when the
    // button is pressed. Both columns are back, so the current one returns to x -160.
    Tap(group["YulingItemGroup/Slot3"]);
    EXPECT_TRUE(attrs["ActivateBtn"]->active());
    EXPECT_EQ(TextIn(attrs["CurAttrGroup"]), "Now");
    EXPECT_EQ(attrs["CurAttrGroup"]->localPosition(), Vec3(-160, 104, 0));
    Tap(attrs["ActivateBtn"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("First raise 2 slots to Green"));
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());

    // Slot 1 has its condition met and ten jades are in the bag, so the same button now sends
    // exactly one request.
    Tap(group["YulingItemGroup/Slot2"]);
    Tap(attrs["ActivateBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, SoulBoyYuLing);
    EXPECT_EQ(sent[0].value, 1);
}

TEST_F(LingTongPanelTest, TheSuitTextFollowsItsKindAndLevel) {
    ShowCultivation({});
    Tap(Cultivation()["TogglesGroup/Yuhun"]);
    // One number carries the kind of the suit as well as its level, and both texts below are drawn
    // from it.
    Update(SoulBoyYuHunSuit, kAcolyte, 1003);
    StepFor(200);
    const ui::View suit = Cultivation()["YuhunGroup/ActivateAttrGroup"];
    EXPECT_EQ(TextIn(suit["SuitAttrLab"]), "Soul Chain: 15 power");
    EXPECT_EQ(TextIn(suit["SkillAttrLab"]), "15% chance to strike again, with three gems in the chain");
}

TEST_F(LingTongPanelTest, AChildAtItsTopLevelShowsOnlyWhatItHas) {
    Show({});
    // Raises the child from the level 3 that Show gives to 20, the last one, while its page is
    // open.
    Update(SoulBoyLevel, kAcolyte, 20);
    const ui::View attrs = panel["LingtongPanelGroup/LingtongPanelComponent/TopGroup/AttrGroup"];
    EXPECT_FALSE(attrs["NextAttr"]->active());
    EXPECT_FALSE(attrs["NextIcon"]->active());
    EXPECT_EQ(attrs["CurrentAttr"]->localPosition(), Vec3(0, 136, 0));
}

TEST_F(LingTongPanelTest, TheChoiceOfGemsFollowsTheBag) {
    // Serials 1 and 2: two Heart Gems and a Violet Heart Gem; the Heart Gem is also worn.
    Show({.items = {{kHeartGem, 2}, {kVioletHeartGem, 1}}});
    ItemContainer& bag = MainPlayer()->itemContainer();
    // Serial 1 is worn and stays in the bag, so both gems have a row in the list.
    MainPlayer()->UpdateYuhunData(kAcolyte, 0, bag.GetItem(1), 1);
    const ui::View dialog = Open(PanelEnum::YuHunEquipPanel, {kAcolyte, u32{0}})["Panel"];
    const ui::View grid = dialog["ScrollView/Grid"];
    ASSERT_EQ(grid->childCount(), 2);

    // A new count changes only its own row.
    bag.UpdateItem(2, 3);
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::UpdateType, u32{2});
    EXPECT_EQ(TextIn(grid.Child(0)["IconItem/Count"]), "2");
    EXPECT_EQ(TextIn(grid.Child(1)["IconItem/Count"]), "3");

    // A gem that has left: a change of count finds nothing, its removal draws the list again.
    bag.RemoveItem(ItemContainerType::ItemBag, 2);
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::UpdateType, u32{2});
    EXPECT_TRUE(grid.Child(1)->active());
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::RemoveType, u32{2});
    // The second row is hidden and not taken out of the grid. Its bound serial goes back to 0, so
    // that it no longer stands for the gem that left.
    EXPECT_FALSE(grid.Child(1)->active());
    EXPECT_EQ(OmbrixParamBinder::GetParam<u32>(grid.Child(1)), 0);

    // With no fitting gem left the notice stands alone, though the slot still holds one.
    bag.RemoveItem(ItemContainerType::ItemBag, 1);
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::RemoveType, u32{1});
    EXPECT_TRUE(dialog["NullItem"]->active());
    EXPECT_FALSE(dialog["ScrollView"]->active());
    EXPECT_FALSE(dialog["Current"]->active());
}

}  // namespace
}  // namespace ombrix
