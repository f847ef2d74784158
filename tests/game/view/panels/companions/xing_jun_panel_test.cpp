/*
 * Checks the star lord panel with its level, star and arms pages, and the separate aptitude panel,
 * by opening them for a prepared player, tapping nodes and reading what they show and send. A
 * common base holds the fake link and the helpers for lit marks, positions and requests; the two
 * fixtures built on it add their own Show and shortcuts to the pages. Changes after the opening
 * are played by storing a value and then dispatching its event, and in one test by a message
 * pushed through the link. Expected powers that are not zero are mostly worked out from the loaded
 * tables, so that they follow the sample data.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/ui/graphic.h"
#include "host/ui/sprite.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;

// The sample star lords by quality: the Star of Joy (2), of Luck (3), of Ages (4) and of Gold (5, limited).
constexpr u16 kJoy = 983, kLuck = 981, kAges = 951, kGold = 982;
constexpr u16 kEssence = 21511, kStarSand = 21521, kOre = 21522;
// The battle slots and the power of all lords belong to no single lord. They are stored under this
// kind as subtype, where a lord's own values are stored under its id.
constexpr u32 kLordKind = ToNumber(XingJunLevel);

/// What a panel's lists and pages have in common.
class StarLordTest : public PanelTest {
protected:
    StarLordTest() { LoadSampleTables(); }

    // The subtype is a lord's id for that lord's own values and kLordKind for the shared ones. The
    // value is stored before the event, so that the page finds it when it redraws.
    static void Update(NumericalType type, u32 subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{subtype});
    }
    // The tint must equal the enabled colour exactly; a mark with any other colour counts as
    // unlit.
    static bool IsLit(ui::View mark) { return mark.Find<ui::Graphic>("")->tint() == GameHelper::GetEnableColor(true); }
    /// Which children of a group are lit, as 1 and 0.
    static std::vector<int> Lit(ui::View group) {
        std::vector<int> lit;
        ForEachRow(group, [&](Row mark, int) { lit.push_back(IsLit(mark) ? 1 : 0); });
        return lit;
    }
    static Vec3 Place(ui::View node) { return node->localPosition(); }
    /// The numerical requests of one type sent since the last call.
    std::vector<C2SUpdateNumericalMsg> Sent(NumericalType type) {
        std::vector<C2SUpdateNumericalMsg> found;
        // Take removes the numerical requests of every type, and those of another type are dropped
        // here. A test that wants two types from the same taps cannot call this twice.
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>()) {
            if (request.type == type) found.push_back(request);
        }
        return found;
    }

    FakeLink link;
};

class XingJunPanelTest : public StarLordTest {
protected:
    // Sets only the hero's level and activates no lord. Which lords are active, and how far, is up
    // to the numericals that the test passes in.
    void Show(TestRole role) {
        role.level = 120;
        GiveMainPlayer(role);
        panel = Open(PanelEnum::XingJunPanel)["Panel"];
        link.TakeSent();
    }
    // This and the shortcuts below start from the panel that the last Show opened, so they stay
    // right when a test closes the panel and shows it again.
    ui::View Level() const { return panel["TopGroup/UpgradeGroup/XingJunUpgradePanelComponent"]; }
    ui::View Materials() const { return Level()["Activate/MaterialGroup"]; }
    ui::View Stars() const { return panel["TopGroup/UpgradeStarGroup/XingJunUpgradeStarPanelComponent"]; }
    ui::View Arms() const { return panel["TopGroup/XianQiGroup/XingJunXianQiPanelComponent"]; }
    ui::View Grid() const { return panel["TopGroup/GodItemGroup/ScrollView/Grid"]; }
    /// The star lords of the shown rows, in order, and the one marked as chosen.
    std::vector<u16> Listed() const {
        std::vector<u16> ids;
        ForEachRow(Grid(), [&](Row row, int) {
            // A row that exists but is hidden stands for no listed lord, so it is passed over.
            if (row->active()) ids.push_back(OmbrixParamBinder::GetParam<u16>(row));
        });
        return ids;
    }
    u16 Marked() const {
        // Stays 0 when no toggle is on, which is no lord's id, so a lost choice shows up as a
        // plain mismatch.
        u16 marked = 0;
        ForEachRow(Grid(), [&](Row row, int) {
            if (row.Find<ui::Toggle>("")->value()) marked = OmbrixParamBinder::GetParam<u16>(row);
        });
        return marked;
    }
    // Looks through hidden rows too and gives back an empty Row when the id is missing, so ask it
    // only for a lord that the list holds.
    Row ListRow(u16 id) const {
        Row found;
        ForEachRow(Grid(), [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u16>(row) == id) found = row;
        });
        return found;
    }
    std::string Power() const { return TextIn(panel["TopGroup/FightPowerComponent/PowerValue"]); }
    /// How many material slots show a picked unit.
    int Picked() const {
        int picked = 0;
        ForEachRow(Materials()["ItemGrid"], [&](Row cell, int) { picked += cell["ItemIcon"]->active() ? 1 : 0; });
        return picked;
    }

    ui::View panel;
};

TEST_F(XingJunPanelTest, WithNoStarLordEveryOneIsListedAndTheOtherTabsOnlyChangeTheTitle) {
    Show({});
    EXPECT_THAT(Listed(), ElementsAre(kJoy, kLuck, kAges, kGold));  // lower qualities first while none can be called
    // With nobody activated the panel chooses the first row by itself, so the level page has a
    // lord to show from the start.
    EXPECT_EQ(Marked(), kJoy);
    EXPECT_TRUE(Level()["NotActivate"]->active());
    EXPECT_FALSE(Level()["Activate"]->active());
    EXPECT_FALSE(Level()["DetailBtn"]->active());
    EXPECT_EQ(TextIn(Level()["NotActivate/NeedCountLab"]), "Star of Joy x1");
    EXPECT_EQ(TextIn(Level()["NotActivate/HaveCountLab"]), "Owned: 0");
    // Gold is the limited one of the four sample lords, and its row says so.
    EXPECT_TRUE(ListRow(kGold)["JueBanImg"]->active());

    // A lord that is not activated has no star or arms page to show. The tab changes the title,
    // but the level page stays, because it holds the button that calls the lord. The tab's name is
    // added to the checks to tell which round failed.
    for (const auto& [tab, title] : {std::pair{"UpgradeStar", "Stars"}, std::pair{"XianQi", "Immortal Arms"}}) {
        Tap(panel["TogglesGroup"][tab]);
        EXPECT_EQ(TextIn(panel["TitleLab"]), title);
        EXPECT_TRUE(panel["TopGroup/UpgradeGroup"]->active()) << tab;
        EXPECT_FALSE(panel["TopGroup/UpgradeStarGroup"]->active()) << tab;
        EXPECT_FALSE(panel["TopGroup/XianQiGroup"]->active()) << tab;
    }

    // The call goes out without a check of the token; the server has the last word.
    Tap(Level()["NotActivate/ActiveBtn"]);
    const auto sent = link.Take<C2SUpgradeXingJunMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].monsterID, kJoy);
    // An empty item list marks the message as the call of a new lord; with items in it, the same
    // message raises a lord that is already active.
    EXPECT_TRUE(sent[0].items.empty());
}

TEST_F(XingJunPanelTest, ALordActivatedFromTheStarTabGetsThatPageAndMovesUpStillChosen) {
    Show({});
    // Gold starts as the last of the four, so its move to the front below cannot be missed.
    Tap(ListRow(kGold));
    Tap(panel["TogglesGroup/UpgradeStar"]);
    // The star tab is chosen, yet the page on show is still the one with the call. The rest of the
    // test depends on that start.
    ASSERT_TRUE(Level()["NotActivate"]->active());
    Tap(Level()["NotActivate/ActiveBtn"]);

    // Level 1 makes the lord active. The panel must now turn by itself to the page of the tab that
    // was chosen before, without another tap.
    Update(XingJunLevel, kGold, 1);
    EXPECT_TRUE(panel["TopGroup/UpgradeStarGroup"]->active());
    EXPECT_FALSE(panel["TopGroup/UpgradeGroup"]->active());
    // Active lords stand ahead of those still to be called, so Gold goes from the last place to
    // the first. The mark has to go with the lord and not stay with the row.
    EXPECT_EQ(Listed().front(), kGold);
    EXPECT_EQ(Marked(), kGold);
    EXPECT_EQ(TextIn(ListRow(kGold)["Level"]), "Stage 1");
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Stars");
}

TEST_F(XingJunPanelTest, QuickFillPicksAtMostFiveUnitsAndThenSendsOneRecordPerUnit) {
    struct Case {
        u16 units;
        int picked;
        std::string_view label;
    };
    // There are five material slots, so 7 units fill 5 of them and 3 units fill 3. With 0 units
    // nothing is picked, and the label does not change.
    for (const Case& c : {Case{7, 5, "Level up"}, Case{3, 3, "Level up"}, Case{0, 0, "Quick fill"}}) {
        SCOPED_TRACE(c.units);
        TestRole role{.numericals = {{XingJunLevel, kLuck, 3}}};
        // With no units the bag gets no entry at all, rather than a stack with the count 0.
        if (c.units != 0) role.items.push_back({kEssence, c.units});
        Show(role);
        EXPECT_EQ(TextIn(Materials()["AddBtn/Label"]), "Quick fill");
        EXPECT_EQ(Materials()["AddBtn/Prompt"]->active(), c.units != 0);

        Tap(Materials()["AddBtn"]);
        EXPECT_EQ(Picked(), c.picked);
        EXPECT_EQ(TextIn(Materials()["AddBtn/Label"]), c.label);
        // The first press only fills the slots; nothing may be spent before the player presses
        // again.
        EXPECT_TRUE(link.Take<C2SUpgradeXingJunMsg>().empty());

        // The same button works by the state of the pick: it fills while the pick is empty and
        // sends once there is something in it.
        Tap(Materials()["AddBtn"]);
        const auto sent = link.Take<C2SUpgradeXingJunMsg>();
        if (c.picked == 0) {
            EXPECT_EQ(Picked(), 0);  // the empty bag gives nothing to pick, again
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].monsterID, kLuck);
            // The units come from one stack, yet each one has a record of its own: a pick of 5
            // gives five records with serial 1 and count 1, not one record with count 5.
            ASSERT_EQ(sent[0].items.size(), static_cast<size_t>(c.picked));
            for (const StUseItem& use : sent[0].items) {
                EXPECT_EQ(use.sn, 1u);
                EXPECT_EQ(use.count, 1);
            }
        }
        // The next case brings another player and bag, so the panel has to be opened anew for it.
        ClosePanel(PanelEnum::XingJunPanel);
    }
}

TEST_F(XingJunPanelTest, PickedUnitsThatLeftTheBagAreNotSentAndNewExperienceEmptiesThePick) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}}, .items = {{kEssence, 2}}});
    Tap(Materials()["AddBtn"]);
    ASSERT_EQ(Picked(), 2);

    // Spent elsewhere: an empty list would be the call of a new lord.
    MainPlayer()->itemContainer().RemoveItem(ItemContainerType::ItemBag, 1);
    // The test dispatches no item event for the removal, so the panel has to find out from the bag
    // at the moment of the press that its two units are gone.
    Tap(Materials()["AddBtn"]);
    EXPECT_TRUE(link.Take<C2SUpgradeXingJunMsg>().empty());

    // New experience means that the picked units have been used. The slots are emptied so that
    // they cannot be sent a second time, and the button goes back to filling.
    Update(XingJunExp, kLuck, 10);
    EXPECT_EQ(Picked(), 0);
    EXPECT_EQ(TextIn(Materials()["AddBtn/Label"]), "Quick fill");
    EXPECT_EQ(TextIn(Materials()["SliderValue"]), "10/80");
}

TEST_F(XingJunPanelTest, ThePickerEditsThePanelsOwnPickAndTheSlotsFollowItsConfirmation) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}}, .items = {{kEssence, 4}}});
    // Any slot may open the picker, even the third while the first two are empty.
    Tap(Materials()["ItemGrid"].Child(2));
    // The picker is looked for one step after the tap.
    Step();
    ASSERT_TRUE(HasPanelOpened(PanelEnum::SelectCapitalPanel));
    const ui::View picker = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::SelectCapitalPanel))["Panel"];
    // Each tap on the row's button adds one unit of the stack of four, so three taps leave one
    // behind.
    for (int unit = 0; unit < 3; ++unit) Tap(picker["ScrollView/Grid"].Child(0)["AddBtn"]);
    EXPECT_EQ(Picked(), 0);  // until the choice is confirmed
    Tap(picker["ConfirmBtn"]);
    EXPECT_EQ(Picked(), 3);
    EXPECT_EQ(TextIn(Materials()["AddBtn/Label"]), "Level up");

    // The units chosen in the picker are the panel's own pick, so this press sends them at once
    // and does not fill the slots again.
    Tap(Materials()["AddBtn"]);
    const auto sent = link.Take<C2SUpgradeXingJunMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].items.size(), 3u);
}

TEST_F(XingJunPanelTest, PowerIsTheBaseAndTheLevelRowAndTheLastLevelHasNoMaterials) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}}});
    // The lord's own attributes and the row of level 3 are turned into power apart and then added.
    // Both come from the loaded tables, so the check holds if the sample numbers change.
    const i64 base = GameHelper::CalculateFightPower(DataConfigExtraFactory::GetMonsterEx(kLuck)->attributes);
    const i64 row = PowerOf(DataConfigExtraFactory::GetNumericalEx(XingJunLevel, kLuck, 3));
    EXPECT_EQ(Power(), Format("z{0}", base + row));
    EXPECT_TRUE(Materials()->active());
    EXPECT_FALSE(Level()["Activate/MaxLevel"]->active());

    // The power of all star lords may follow the level that raised it.
    Update(FightPower, kLordKind, 4321);
    EXPECT_EQ(TextIn(Level()["PowerNum"]), "All star lords: 4321");

    // Level 20 is the last. The costs give way to the mark of the last level, while the number
    // itself is still shown.
    Update(XingJunLevel, kLuck, 20);
    EXPECT_FALSE(Materials()->active());
    EXPECT_TRUE(Level()["Activate/MaxLevel"]->active());
    EXPECT_EQ(TextIn(Level()["Activate/LevelGroup/Level"]), "20");
    Audit(PanelEnum::XingJunPanel, "last-level");
}

TEST_F(XingJunPanelTest, ALordInTheThirdSlotWaitsAndItsButtonEmptiesThatSlotOnly) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunLevel, kAges, 1}, {BattleInSetting3, kLordKind, kLuck}}});
    // The rest reads the page of the chosen lord, so it has to be Luck. Ages is active as well,
    // which lets its row show that the battle status belongs to Luck alone.
    ASSERT_EQ(Marked(), kLuck);
    EXPECT_TRUE(ListRow(kLuck)["Status"]->active());
    EXPECT_EQ(ListRow(kLuck)["Status"].Find<ui::Sprite>("")->spriteName(), "ImgPetBeizhan");
    EXPECT_FALSE(ListRow(kAges)["Status"]->active());
    EXPECT_EQ(TextIn(Level()["Activate/BtnGo/Label"]), "Withdraw");
    // One of the four battle slots is taken, and it counts although it is the third and the ones
    // before it are empty.
    EXPECT_EQ(TextIn(Level()["FightCount"]), "In battle: 1/4");

    Tap(Level()["Activate/BtnGo"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, BattleInSetting3);
    EXPECT_EQ(sent[0].subtype, kLordKind);
    // A slot holds the id of its lord, so 0 empties it. The request names the third slot only,
    // which leaves the others as they are.
    EXPECT_EQ(sent[0].value, 0u);

    // The server's answer empties the slot. Row, button and count must all follow this one event,
    // and with room in battle the button prompts the player to deploy.
    Update(BattleInSetting3, kLordKind, 0);
    EXPECT_FALSE(ListRow(kLuck)["Status"]->active());
    EXPECT_EQ(TextIn(Level()["Activate/BtnGo/Label"]), "Deploy");
    EXPECT_TRUE(Level()["Activate/BtnGo/Prompt"]->active());
    EXPECT_EQ(TextIn(Level()["FightCount"]), "In battle: 0/4");
}

// The star page

TEST_F(XingJunPanelTest, StarMarkersCountTheStepsOfTheStarBeingClimbed) {
    // Levels 1 and 2 lead to the first star at level 3; each star then holds for three levels.
    struct Case {
        u32 star;
        std::vector<int> stars, steps;
    };
    // The lit stars are the level divided by 3, and the lit steps are the remainder plus 1. Level
    // 2 gives 0 stars and 2 + 1 = 3 steps; level 4 gives 1 star and 1 + 1 = 2 steps.
    for (const Case& c : {Case{0, {0, 0, 0, 0, 0}, {1, 0, 0}}, Case{1, {0, 0, 0, 0, 0}, {1, 1, 0}},
                          Case{2, {0, 0, 0, 0, 0}, {1, 1, 1}}, Case{3, {1, 0, 0, 0, 0}, {1, 0, 0}},
                          Case{4, {1, 0, 0, 0, 0}, {1, 1, 0}}}) {
        SCOPED_TRACE(c.star);
        Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunStarLevel, kLuck, c.star}}});
        Tap(panel["TogglesGroup/UpgradeStar"]);
        EXPECT_EQ(Lit(Stars()["StarGroup"]), c.stars);
        EXPECT_EQ(Lit(Stars()["ActiveItemGroup"]), c.steps);
        if (c.star == 0) {
            // The first star's row stands in for the missing level 0, at nothing, and so does the stars' power: the
            // star lord's own stands on its level page, and the first step does not take it away.
            EXPECT_EQ(TextIn(Stars()["CurrentAttr/Attr1"]), "HP +0");
            EXPECT_EQ(TextIn(Stars()["NextAttr/NextAttrGrid/Attr1"]), "HP +1200");
            EXPECT_EQ(Power(), "z0");
        } else {
            // The rows for stars stand under subtype 0 and serve all lords alike, while the
            // player's star level is kept under the lord's id. Asking the table for the lord's own
            // id would be the wrong key.
            EXPECT_EQ(Power(), Format("z{0}", PowerOf(DataConfigExtraFactory::GetNumericalEx(XingJunStarLevel, 0, c.star))));
        }
        ClosePanel(PanelEnum::XingJunPanel);
    }
}

TEST_F(XingJunPanelTest, TheStarStepIsCheckedAndTheLastStarShowsNoNextLevel) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunStarLevel, kLuck, 4}}});
    Tap(panel["TogglesGroup/UpgradeStar"]);
    EXPECT_EQ(Place(Stars()["CurrentAttr"]), (Vec3{-139, -41, 0}));
    // The first number is what the bag holds and the second what the step costs: no sand at all,
    // with 2 needed.
    EXPECT_EQ(TextIn(Stars()["MaterialGroup/NeedCount"]), "0/2");
    Tap(Stars()["MaterialGroup/UpgradeBtn"]);
    EXPECT_TRUE(Sent(XingJunStarLevel).empty());

    // The lacking sand's sources stand over every window until they are closed.
    ClosePanel(PanelEnum::MaterialObtainPanel);
    ClosePanel(PanelEnum::XingJunPanel);
    // Two units are exactly the price, the smallest stock with which the step may be sent.
    Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunStarLevel, kLuck, 4}}, .items = {{kStarSand, 2}}});
    Tap(panel["TogglesGroup/UpgradeStar"]);
    Tap(Stars()["MaterialGroup/UpgradeBtn"]);
    const auto sent = Sent(XingJunStarLevel);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subtype, kLuck);

    // Five stars of three levels each make 15 the last level. All stars are lit, and the current
    // column leaves x -139 for the middle, since no next one stands beside it.
    Update(XingJunStarLevel, kLuck, 15);
    EXPECT_FALSE(Stars()["NextAttr"]->active());
    EXPECT_FALSE(Stars()["MaterialGroup"]->active());
    EXPECT_TRUE(Stars()["MaxLevel"]->active());
    EXPECT_EQ(Place(Stars()["CurrentAttr"]), (Vec3{0, -41, 0}));
    EXPECT_EQ(Lit(Stars()["StarGroup"]), (std::vector<int>{1, 1, 1, 1, 1}));
    Audit(PanelEnum::XingJunPanel, "last-star");
}

TEST_F(XingJunPanelTest, AStarRowWithFewAttributesNamesTheGrowthsThatItLacks) {
    // The row has one plain attribute, HP 100, and it fills the first line. The second and third
    // lines have none of their own, so they take the names of the two other growths and read +0,
    // not the 10 that the row carries for them.
    LoadSampleTables({{"numerical", R"(
        type              subtype  level  stage  materials  attributes
        XingJunStarLevel  0        1      0      21521|1    HPGrowth|10;IgnoreDefGrowth|10;IgnoreDefReduceGrowth|10;HP|100
    )"}});
    Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunStarLevel, kLuck, 1}}});
    Tap(panel["TogglesGroup/UpgradeStar"]);
    EXPECT_EQ(TextIn(Stars()["CurrentAttr/Attr1"]), "HP +100");
    EXPECT_EQ(TextIn(Stars()["CurrentAttr/Attr2"]),
              Format("{0} +0", GameHelper::GetAttrName(AttributeType::IgnoreDefGrowth)));
    EXPECT_EQ(TextIn(Stars()["CurrentAttr/Attr3"]),
              Format("{0} +0", GameHelper::GetAttrName(AttributeType::IgnoreDefReduceGrowth)));
}

// The immortal arms page

TEST_F(XingJunPanelTest, TheLastLevelOfTheArmsShowsNoCost) {
    // Level 9 is the last one that can still be raised, so the page starts with its costs and both
    // columns and has to lose them on the next level.
    Show({.numericals = {{XingJunLevel, kLuck, 3}, {XingJunXianQiLevel, kLuck, 9}}, .items = {{kOre, 10}}});
    Tap(panel["TogglesGroup/XianQi"]);
    // The lord's model belongs to the panel and not to a page, so the arms page has to hide it.
    EXPECT_FALSE(panel["ModelShow"]->active());
    EXPECT_TRUE(Arms()["MaterialGroup"]->active());
    EXPECT_EQ(Place(Arms()["CurAttrGroup"]), (Vec3{-142, 0, 0}));
    Tap(Arms()["MaterialGroup/UpgradeBtn"]);
    // The press sends one request and the test then plays the answer itself; the page is not
    // expected to move to level 10 on the press alone.
    ASSERT_EQ(Sent(XingJunXianQiLevel).size(), 1u);

    Update(XingJunXianQiLevel, kLuck, 10);
    EXPECT_TRUE(Arms()["MaxLevel"]->active());
    EXPECT_FALSE(Arms()["NextAttrGroup"]->active());
    EXPECT_FALSE(Arms()["MaterialGroup"]->active());
    // The current group goes from x -142 to the middle when the next group is hidden.
    EXPECT_EQ(Place(Arms()["CurAttrGroup"]), (Vec3{0, 0, 0}));
    EXPECT_EQ(TextIn(Arms()["LevelGroup/Level"]), "10");
    Audit(PanelEnum::XingJunPanel, "last-arms");
}

// The page shows what the arms give: nothing before the first forge, where it kept the star lord's own 3,425 and then
// fell to 360 on a forge that raised the hero by 360.
TEST_F(XingJunPanelTest, TheArmsPowerIsWhatTheArmsGiveFromNothingBeforeTheFirstForge) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}}, .items = {{kOre, 10}}});
    // On the level page the power is the lord's own and not zero, so the z0 below is the work of
    // the arms page and not a number that was never filled in.
    EXPECT_NE(Power(), "z0");
    Tap(panel["TogglesGroup/XianQi"]);
    EXPECT_EQ(TextIn(Arms()["LevelGroup/Level"]), "0");
    EXPECT_EQ(Power(), "z0");
    Tap(Arms()["MaterialGroup/UpgradeBtn"]);
    ASSERT_EQ(Sent(XingJunXianQiLevel).size(), 1u);

    // The server's answer: 350 hit points, 28 attack and 15 accuracy.
    link.Push(S2CUpdateNumericalMsg{{}, XingJunXianQiLevel, kLuck, 1});
    // The answer came in through the link and not through Update, so this covers the whole way
    // from the message to the player's data and on to the open page.
    EXPECT_EQ(TextIn(Arms()["LevelGroup/Level"]), "1");
    EXPECT_EQ(Power(), "z360");
}

// The aptitude panel

class XingJunAptitudePanelTest : public StarLordTest {
protected:
    // Opens the panel for Luck unless the test passes other arguments; an empty list opens it
    // without a lord. The role is used as it is, with no level added.
    ui::View Show(const TestRole& role, Args args = {kLuck}) {
        GiveMainPlayer(role);
        panel = Open(PanelEnum::XingJunAptitudePanel, std::move(args))["Panel"];
        link.TakeSent();
        return panel;
    }
    ui::View Aptitude() const { return panel["XingJunAptitudeGroup/XingJunAptitudePanelComponent/TopGroup"]; }
    ui::View Awake() const { return panel["XingJunAwakeGroup/XingJunAwakePanelComponent/TopGroup"]; }
    ui::View Veins() const { return panel["XingJunYuanMaiGroup/XingJunYuanMaiPanelComponent"]; }
    // Gathers the texts of the visible rows only, so a hidden row cannot slip an old text into the
    // comparison.
    static std::vector<std::string> Shown(ui::View grid) {
        std::vector<std::string> texts;
        ForEachRow(grid, [&](Row row, int) {
            if (row->active()) texts.push_back(TextIn(row));
        });
        return texts;
    }

    ui::View panel;
};

TEST_F(XingJunAptitudePanelTest, WithoutALordThePanelShowsNothing) {
    Show({}, {});
    // Without a lord the page is not merely hidden: nothing has been built inside its group.
    EXPECT_EQ(panel["XingJunAptitudeGroup"]->childCount(), 0);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Aptitude");  // the template's
    EXPECT_FALSE(panel["XingJunAptitudeGroup"]->active());
}

TEST_F(XingJunAptitudePanelTest, AptitudeRedrawsOnTheNoticeOfItsStepOnly) {
    Show({.numericals = {{XingJunLevel, kLuck, 3}}});
    EXPECT_EQ(TextIn(Aptitude()["Level"]), "0");
    // Level 0 still lists the three attributes, each at nothing, so the player sees what the first
    // step will improve.
    EXPECT_THAT(Shown(Aptitude()["AptitudeAttrGrid"]), ElementsAre("HP +0", "Attack +0", "Defence +0"));
    EXPECT_EQ(TextIn(Aptitude()["FightPowerComponent/PowerValue"]), "z0");
    EXPECT_THAT(Lit(Aptitude()["MaterialGroup/ValueGrid"]), ElementsAre(0, 0, 0, 0));

    // Three events follow one another. The value's own event leaves the page at 0 although the
    // player already has level 1, and so does the notice for the awakening. Only the notice whose
    // subtype is the number of XingJunAptitudeLevel redraws the page.
    Update(XingJunAptitudeLevel, kLuck, 1);
    EXPECT_EQ(TextIn(Aptitude()["Level"]), "0");
    Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(XingJunJueWuLevel)});
    EXPECT_EQ(TextIn(Aptitude()["Level"]), "0");
    Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(XingJunAptitudeLevel)});
    EXPECT_EQ(TextIn(Aptitude()["Level"]), "1");
    // One step lights one of the four marks, where level 0 had none.
    EXPECT_THAT(Lit(Aptitude()["MaterialGroup/ValueGrid"]), ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(TextIn(Aptitude()["FightPowerComponent/PowerValue"]),
              Format("z{0}", PowerOf(DataConfigExtraFactory::GetNumericalEx(XingJunAptitudeLevel, kLuck, 1))));

    // No pills: the check speaks, and nothing is sent.
    Tap(Aptitude()["MaterialGroup/UpgradeBtn"]);
    EXPECT_TRUE(Sent(XingJunAptitudeLevel).empty());
}

TEST_F(XingJunAptitudePanelTest, AwakeningLightsAMarkForEachChapter) {
    Show({.numericals = {{XingJunJueWuLevel, kLuck, 2}}});
    Tap(panel["TogglesGroup/Awake"]);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Awakening");
    // The stored level 2 is shown as 1, while the marks go by the stored level itself: two of the
    // three burn.
    EXPECT_EQ(TextIn(Awake()["Level"]), "1");
    std::vector<bool> fire;
    ForEachRow(Awake()["IconGroup"], [&](Row mark, int) { fire.push_back(mark["Fire"]->active()); });
    EXPECT_THAT(fire, ElementsAre(true, true, false));
    // Level 2 is not the last, so the next attributes are still on show.
    EXPECT_TRUE(Awake()["NextAttrGroup"]->active());
}

TEST_F(XingJunAptitudePanelTest, TheNextVeinPointNamesWhatItAddsOverThatPoint) {
    struct Case {
        u32 level;
        Vec3 place;
        std::vector<std::string> gains;
        std::vector<int> points;
    };
    // Three points make a round, and both the place and the marks go by the remainder of the level
    // divided by 3. Remainders 0, 1 and 2 put the box at x -126, -5 and 121 and light one, two and
    // three points; level 4 leaves 1 and so looks like level 1. Level 0 has no point to compare
    // with, so its lines are plain values, written with a space before the plus.
    const std::vector<Case> cases{
        {0, {-126, 63, 0}, {"HP +200", "Attack +15", "Defence +6"}, {1, 0, 0}},
        {1, {-5, 63, 0}, {"HP+200", "Attack+15", "Defence+6", "Accuracy+12", "HP Factor+100"}, {1, 1, 0}},
        // In the second round the points go by the levels of that round.
        {4, {-5, 63, 0}, {"HP+200", "Attack+15", "Defence+6", "Accuracy+12", "HP Factor+100"}, {1, 1, 0}},
        {5, {121, 63, 0}, {"HP+200", "Attack+15", "Defence+6", "Accuracy+12", "HP Factor+100"}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Show({.numericals = {{XingJunYuanMaiLevel, kLuck, c.level}}});
        Tap(panel["TogglesGroup/YuanMai"]);
        EXPECT_EQ(TextIn(Veins()["Level"]), Format("Vein level {0}", c.level));
        EXPECT_EQ(Place(Veins()["AttrGroup"]), c.place);
        // The number of lines is compared too: three at level 0 and five later on, so a row left
        // over from another level would fail here.
        EXPECT_EQ(Shown(Veins()["AttrGroup/AttrGrid"]), c.gains);
        EXPECT_EQ(Lit(Veins()["ItemGrid"]), c.points);
        ClosePanel(PanelEnum::XingJunAptitudePanel);
    }

    // Level 9 ends the third round of three points. No next point is left, so the box of gains and
    // the costs are both gone and the mark of the last level takes over.
    Show({.numericals = {{XingJunYuanMaiLevel, kLuck, 9}}});
    Tap(panel["TogglesGroup/YuanMai"]);
    EXPECT_TRUE(Shown(Veins()["AttrGroup/AttrGrid"]).empty());
    EXPECT_FALSE(Veins()["AttrGroup"]->active());
    EXPECT_TRUE(Veins()["MaxLevel"]->active());
    EXPECT_FALSE(Veins()["MaterialGroup"]->active());
    Audit(PanelEnum::XingJunAptitudePanel, "last-vein");
}

}  // namespace
}  // namespace ombrix
