/*
 * Works through the sky god panel tab by tab: upgrade, breakthrough, vessels with their resonance
 * tips, and the holy beast. The tests tap widgets on a panel opened for a hero of level 120, and
 * compare texts, layout and the requests caught by a fake link. Server answers are imitated:
 * Update stores a value and announces it, and Redraw adds the general notice for a kind of growth.
 * An automatic mode sends again only after an answer and some stepped time, so its tests alternate
 * Update and StepFor.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/ui/label.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The sample sky gods: the Storm Marshal (grade 4), the Cloud Warden (grade 5) and the Flame General (grade 3).
constexpr u16 kMarshal = 901, kWarden = 902, kGeneral = 903;
// The token activates the Storm Marshal, the crystal pays for his breakthrough and the bone feeds
// the holy beast.
constexpr u16 kMarshalToken = 21201, kThunderCrystal = 21212, kBeastBone = 21214;

class GodPanelTest : public PanelTest {
protected:
    GodPanelTest() { LoadSampleTables(); }

    // The level is overwritten, so a role's own level has no effect here. Requests sent while
    // opening are dropped, and a test that calls this again closes the panel first.
    void Show(TestRole role) {
        role.level = 120;
        GiveMainPlayer(role);
        panel = Open(PanelEnum::GodPanel)["Panel"];
        link.TakeSent();
    }
    ui::View Top() const { return panel["TopGroup"]; }
    ui::View Upgrade() const { return panel["TopGroup/GodGroup/GodUpgradePanelComponent"]; }
    ui::View BreakThrough() const { return panel["TopGroup/BreakThroughGroup/GodBreakThroughPanelComponent"]; }
    ui::View Vessels() const { return panel["TopGroup/ValuablesGroup/GodBaoQiPanelComponent"]; }
    ui::View Beast() const { return panel["TopGroup/HolyBeastGroup/HolyBeastPanelComponent"]; }
    // Rows are found by their bound id, since activating a god changes their order; an unlisted id
    // gives an empty Row.
    ui::View ListRow(u16 id) const {
        Row found;
        ForEachRow(Top()["GodItemGroup/ScrollView/Grid"], [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u16>(row) == id) found = row;
        });
        return found;
    }
    std::string Power() const { return TextIn(Top()["FightPowerComponent/PowerValue"]); }
    // Gives the label's stored text with its colour code in brackets, which is what the
    // breakthrough condition is checked by.
    static std::string RawText(ui::View label) { return label.Find<ui::Label>("")->text(); }
    // Stores before it announces, because the event names the value without carrying it.
    static void Update(NumericalType type, u32 subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{subtype});
    }
    // Has ClientUseUpdate as the event's type and the growth as its subtype. It stores nothing, so
    // a test calls Update first.
    static void Redraw(NumericalType growth) {
        Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(growth)});
    }
    /// The numerical requests of one type sent since the last call.
    std::vector<C2SUpdateNumericalMsg> Sent(NumericalType type) { return link.TakeNumericals(type); }

    FakeLink link;
    ui::View panel;
};

TEST_F(GodPanelTest, PowerCountsTheBaseAndTheLevelRowOnce) {
    // Cloud Warden: HP 3000, DC 220, PhysicDef 90; its grade-5 row at level n adds HP 500n, DC 40n, PhysicDef 15n.
    Show({.numericals = {{TianShenLevel, kWarden, 3}}});
    // The one owned god heads the list and is chosen without a tap.
    EXPECT_EQ(TextIn(Top()["GodName"]), "Cloud Warden");
    const std::string owned = Power();

    // Level 3 shows what level 1 shows plus two steps of the row, never the row twice.
    ClosePanel(PanelEnum::GodPanel);
    Show({.numericals = {{TianShenLevel, kWarden, 1}}});
    const std::string first = Power();
    ClosePanel(PanelEnum::GodPanel);
    Show({});
    // With nobody owned the warden has to be tapped, as his grade of 5 puts him behind the other
    // two.
    Tap(ListRow(kWarden));
    EXPECT_TRUE(Upgrade()["NotActivate"]->active());
    // This ties the two states together: what a player sees before activating is what the god has
    // at level 1.
    EXPECT_EQ(Power(), first);  // not owned: the base and the first level
    EXPECT_NE(owned, first);

    const auto value = [](const std::string& text) { return std::stoll(text.substr(1)); };
    const i64 base = GameHelper::CalculateFightPower(DataConfigExtraFactory::GetMonsterEx(kWarden)->attributes);
    // The row is looked up by the grade, 5, and not by the god's id. At level 3 it holds HP 1500,
    // so HP comes to 3000 + 1500 = 4500; a row counted twice would give 6000.
    const i64 row3 =
        GameHelper::CalculateFightPower(DataConfigExtraFactory::GetNumericalEx(TianShenLevel, 5, 3)->attributes);
    EXPECT_EQ(value(owned), base + row3);
}

TEST_F(GodPanelTest, EveryTabSendsAutoBuyOffAndAGodNotOwnedGetsTheUpgradePageOnBreakThrough) {
    Show({.items = {{kMarshalToken, 1}}});
    // The panel opens on the upgrade tab, so this order makes each tap a real change of tab and
    // ends where it began.
    for (const char* tab : {"BreakThrough", "BaoQi", "ShengShou", "Upgrade"}) {
        Tap(panel["TogglesGroup"][tab]);
        // The vessels' level-up widget also switches it off when it is first set up.
        const auto sent = Sent(AutoBuy);
        // The number of requests may differ from tab to tab, so the test asks for at least one and
        // for the value 0 in each.
        ASSERT_FALSE(sent.empty()) << tab;
        for (const auto& request : sent) EXPECT_EQ(request.value, 0u) << tab;
    }

    // Nothing is owned: the breakthrough tab shows the upgrade page and keeps the last title and model.
    Tap(panel["TogglesGroup/ShengShou"]);
    Tap(panel["TogglesGroup/BreakThrough"]);
    EXPECT_TRUE(Top()["GodGroup"]->active());
    EXPECT_FALSE(Top()["BreakThroughGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Holy Beast");
    EXPECT_EQ(panel["ModelShow"]->childCount(), 0u);  // the beast's stays on its own hidden page

    // Activated from there, the update that follows shows the tab as a tap on it would: page, model and title.
    Tap(ListRow(kMarshal));
    // The upgrade page stands in for the breakthrough page, so its activation button works from
    // this tab too.
    Tap(Upgrade()["NotActivate/ActiveBtn"]);
    const auto activation = Sent(TianShenLevel);
    ASSERT_EQ(activation.size(), 1u);
    EXPECT_EQ(activation[0].subtype, kMarshal);
    // The tap has only sent a request. The god counts as owned once the level is stored.
    Update(TianShenLevel, kMarshal, 1);
    Redraw(TianShenLevel);
    EXPECT_TRUE(Top()["BreakThroughGroup"]->active());
    EXPECT_FALSE(Top()["GodGroup"]->active());
    // The marshal has no breakthrough yet, so the next grade is +1.
    EXPECT_EQ(TextIn(BreakThrough()["NextAttr"]), "Storm Marshal +1");
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Breakthrough");
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1u);
}

TEST_F(GodPanelTest, BreakThroughShowsItsConditionAndRefusesWhenItIsUnmet) {
    // The first grade asks level 1, the second level 3.
    struct Case {
        u32 level, grade;
        std::string_view color;
    };
    // Grade is the one already reached: level 1 meets the first demand, level 2 at grade 1 falls
    // short of 3, and level 3 meets it. The colour tells met from unmet.
    for (const Case& c : {Case{1, 0, "009500"}, Case{2, 1, "DB0000"}, Case{3, 1, "009500"}}) {
        Show({.numericals = {{TianShenLevel, kMarshal, c.level}, {TianShenbreakthroughLevel, kMarshal, c.grade}},
              .items = {{kThunderCrystal, 5}}});
        Tap(panel["TogglesGroup/BreakThrough"]);
        EXPECT_THAT(RawText(BreakThrough()["NeedLevelLab"]), testing::StartsWith(Format("[{0}]", c.color)))
            << c.level << " " << c.grade;
        // The button can be tapped either way. When the level is too low, the tap ends in a notice
        // and no request, although the bag holds five crystals.
        Tap(BreakThrough()["BreakThroughBtn"]);
        const bool isMet = c.color == "009500";
        EXPECT_EQ(Sent(TianShenbreakthroughLevel).size(), isMet ? 1u : 0u);
        if (!isMet) {
            EXPECT_THAT(ShownNotices(), testing::Contains("The sky god's level is too low to break through"));
        }
        // Each round sets a new player, so the panel is closed before the next one opens it.
        ClosePanel(PanelEnum::GodPanel);
    }
}

TEST_F(GodPanelTest, BreakThroughAtGradeZeroAndAtTheLast) {
    // The marshal has level 9 and no breakthrough, which keeps the two numbers apart in the checks
    // below.
    Show({.numericals = {{TianShenLevel, kMarshal, 9}}});
    // Reached with a god not owned, the tab keeps the upgrade title until an owned god brings its page.
    Tap(ListRow(kWarden));
    Tap(panel["TogglesGroup/BreakThrough"]);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Sky Gods");
    Tap(ListRow(kMarshal));
    EXPECT_TRUE(Top()["BreakThroughGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Breakthrough");
    // No row for grade 0: the attributes of grade 1 with nothing added yet.
    EXPECT_EQ(Power(), "z0");
    EXPECT_EQ(TextIn(BreakThrough()["CurrentAttr/AttrGrid"].Child(0)), "HP +0");
    EXPECT_TRUE(BreakThrough()["NextAttr/Skill"]->active());
    EXPECT_EQ(TextIn(BreakThrough()["NextAttr/SkillName"]), "Lightning Step");
    EXPECT_TRUE(BreakThrough()["MaterialGroup/MaterialGrid"].Child(0)->active());
    // The first step takes one material, so the second row is hidden.
    EXPECT_FALSE(BreakThrough()["MaterialGroup/MaterialGrid"].Child(1)->active());

    // Grade 5 is the last. The next column and the materials go, and the current column moves to
    // the middle.
    Update(TianShenbreakthroughLevel, kMarshal, 5);
    Redraw(TianShenbreakthroughLevel);
    EXPECT_FALSE(BreakThrough()["NextAttr"]->active());
    EXPECT_FALSE(BreakThrough()["MaterialGroup"]->active());
    EXPECT_TRUE(BreakThrough()["MaxLevel"]->active());
    EXPECT_EQ(BreakThrough()["CurrentAttr"]->localPosition(), Vec3(0, -96, 0));
    // The header shows the grade, 5, and not the god's level, 9. The list repeats it with a plus
    // sign.
    EXPECT_EQ(TextIn(Top()["LevelGroup/Level"]), "5");
    EXPECT_EQ(TextIn(ListRow(kMarshal)["TuPoCount"]), "+5");
}

TEST_F(GodPanelTest, VesselsShowTheirLevelsAndOpenWithTheHeroLevel) {
    // Vessel ids start at 1 and children of the grid at 0, so vessel 2 is Child(1).
    Show({.numericals = {{TianShenBaoQiLevel, 1, 0}, {TianShenBaoQiLevel, 2, 2}}});
    Tap(panel["TogglesGroup/BaoQi"]);
    // Vessels belong to no single god, so the list of gods is hidden on this tab.
    EXPECT_FALSE(Top()["GodItemGroup"]->active());
    // Level 0: the base attributes, valued 0, in both columns.
    EXPECT_EQ(Power(), "z0");
    EXPECT_EQ(TextIn(Vessels()["CurrentAttr/AttrGrid"].Child(0)), "HP+0");
    EXPECT_EQ(TextIn(Vessels()["NextAttr/AttrGrid"].Child(0)), "HP+500");
    EXPECT_FALSE(Vessels()["CurrentAttr/AttrGrid"].Child(2)->active());  // two attributes, three rows

    // Level 2 adds the whole growth row of that level to the base.
    Tap(Vessels()["ValuablesItemGrid"].Child(1));
    EXPECT_EQ(TextIn(Vessels()["CurrentAttr/AttrGrid"].Child(0)), "HP+1300");
    // The next column is the base with the row of level 3, 300 HP above level 2. Adding that row
    // to the 1300 already shown would give more.
    EXPECT_EQ(TextIn(Vessels()["NextAttr/AttrGrid"].Child(0)), "HP+1600");
    // The mark of choice has to move with the tap, leaving just one of these two vessels marked.
    EXPECT_TRUE(Vessels()["ValuablesItemGrid"].Child(1)["Opt"]->active());
    EXPECT_FALSE(Vessels()["ValuablesItemGrid"].Child(0)["Opt"]->active());

    // The fourth opens at hero level 160.
    Tap(Vessels()["ValuablesItemGrid"].Child(3));
    EXPECT_TRUE(Vessels()["OpenDesc"]->active());
    EXPECT_FALSE(Vessels()["UpgradeComponent"]->active());
    EXPECT_EQ(TextIn(Vessels()["OpenDesc"]), "Opens at hero level 160");
}

TEST_F(GodPanelTest, ResonanceTipsAtTheFirstAndTheLastLevel) {
    // Subtype 0 is the sum of the vessels' levels. Four are reached and the next resonance asks
    // for 6, while the current resonance comes from SuitAttr.
    Show({.numericals = {{TianShenBaoQiLevel, 0, 4}, {SuitAttr, ToNumber(TianShenBaoQiLevel), 1}}});
    Tap(panel["TogglesGroup/BaoQi"]);
    Tap(Vessels()["ResonanceBtn"]);
    // Closing the tips hides the component, so this view still serves after they are opened again.
    const ui::View tips = Top()["QiLingTipsGroup/QiLingTipsComponent"];
    EXPECT_EQ(TextIn(tips["CurLevel"]), "Lv.1");
    EXPECT_EQ(TextIn(tips["ConditionGroup/PowerLab"]), "Next resonance at 6 vessel levels");
    EXPECT_EQ(TextIn(tips["ConditionGroup/AttrLab"]), "Levels in all: 4");
    EXPECT_TRUE(tips["NextLevelGroup"]->active());

    // The value changes while the tips are open, and the test reads them only after closing and
    // reopening them.
    Update(SuitAttr, ToNumber(TianShenBaoQiLevel), 5);
    Tap(tips["CloseMask"]);
    EXPECT_FALSE(Top()["QiLingTipsGroup"]->active());
    Tap(Vessels()["ResonanceBtn"]);
    EXPECT_FALSE(tips["NextLevelGroup"]->active());
    EXPECT_FALSE(tips["ConditionGroup"]->active());
    // The position is compared although the group is hidden, so the layout step has to run at the
    // last level as well.
    EXPECT_EQ(tips["ConditionGroup"]->localPosition(), Vec3(0, -95, 0));
}

TEST_F(GodPanelTest, HolyBeastFeedsByItselfUntilFullAndThenOffersTheRise) {
    // The beast's experience is kept under its god's id, so the warden must be owned. Auto-buy
    // starts at 1, to be told apart from the 0 that a change of tab sends.
    Show({.numericals = {{TianShenLevel, kWarden, 3}, {AutoBuy, 0, 1}}, .items = {{kBeastBone, 5}}});
    Tap(panel["TogglesGroup/ShengShou"]);
    // Drops the request to switch auto-buy off that came with the tab, which would spoil the count
    // further down.
    link.TakeSent();
    EXPECT_EQ(TextIn(Top()["GodName"]), "Cloud Crane");
    const ui::View group = Beast()["TopGroup/UpgradeComponent/MaterialGroup"];
    EXPECT_EQ(TextIn(group["Exp/Label"]), "0/20");
    EXPECT_EQ(TextIn(Beast()["TopGroup/SkillLevel"]), "Lv.1");

    Tap(group["BtnAuto"]);
    EXPECT_EQ(Sent(ShengShouLevel).size(), 1u);
    EXPECT_EQ(TextIn(group["BtnAuto/Label"]), "Stop");
    // The answer: 10 of 20 is not full, so one more request follows within the stepped time.
    Update(ShengShouExp, kWarden, 10);
    StepFor(200);
    EXPECT_EQ(Sent(ShengShouLevel).size(), 1u);

    // Full: the mode ends, the rise is offered, and the auto-buy switch is sent again as it stands.
    Update(ShengShouExp, kWarden, 20);
    Redraw(ShengShouLevel);
    StepFor(200);
    // Takes numerical requests of every type, so a single entry also proves that no further
    // feeding was sent.
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, AutoBuy);
    EXPECT_EQ(sent[0].value, 1u);
    EXPECT_EQ(TextIn(group["BtnAuto/Label"]), "Auto");
    EXPECT_TRUE(group["BtnUpgarde"]->active());
    EXPECT_FALSE(group["BtnFoster"]->active());

    // Leaving the tab ends a running mode and its pending step.
    Update(ShengShouExp, kWarden, 0);
    Redraw(ShengShouLevel);
    Tap(group["BtnAuto"]);
    EXPECT_EQ(Sent(ShengShouLevel).size(), 1u);
    // This answer leaves a step waiting. The tab is changed before time moves on, and the step
    // must not run.
    Update(ShengShouExp, kWarden, 10);
    Tap(panel["TogglesGroup/Upgrade"]);
    StepFor(200);
    EXPECT_TRUE(Sent(ShengShouLevel).empty());
}

TEST_F(GodPanelTest, LeavingATabEndsTheAutomaticRaiseOfItsLevelUpWidget) {
    // Both stones are in the bag in each round, so either widget has material to go on with.
    constexpr u16 kGodLevelStone = 21211, kVesselStone = 21213;
    struct Case {
        const char* tab;
        const char* widget;
        NumericalType level, exp;
        u32 subtype;
    };
    for (const Case& c : {Case{"Upgrade", "GodGroup/GodUpgradePanelComponent/Activate/UpgradeComponent", TianShenLevel,
                               TianShenExp, kWarden},
                          Case{"BaoQi", "ValuablesGroup/GodBaoQiPanelComponent/UpgradeComponent", TianShenBaoQiLevel,
                               TianShenBaoQiExp, 1}}) {
        // The round without leaving is the control: it shows that a second request does come
        // within the stepped time. Without it, the 0 after leaving would prove nothing.
        for (const bool leaves : {false, true}) {
            Show({.numericals = {{TianShenLevel, kWarden, 3}, {TianShenBaoQiLevel, 1, 1}},
                  .items = {{kGodLevelStone, 50}, {kVesselStone, 50}}});
            Tap(panel["TogglesGroup"][c.tab]);
            // Opening the tab may send requests of its own, so the link is emptied before the
            // automatic raise begins.
            link.TakeSent();
            Tap(Top()[c.widget]["MaterialGroup/BtnAuto"]);
            ASSERT_EQ(Sent(c.level).size(), 1u) << c.tab;
            // The answer arms the next step; a tab change before it runs cancels it.
            Update(c.exp, c.subtype, 10);
            if (leaves) Tap(panel["TogglesGroup/BreakThrough"]);
            StepFor(200);
            EXPECT_EQ(Sent(c.level).size(), leaves ? 0u : 1u) << c.tab << " " << leaves;
            ClosePanel(PanelEnum::GodPanel);
        }
    }
}

TEST_F(GodPanelTest, AnActivatedGodMovesUpAmongTheOwnedAndStaysChosen) {
    Show({.numericals = {{TianShenLevel, kWarden, 1}}});
    const auto order = [&] {
        std::vector<u16> ids;
        ForEachRow(Top()["GodItemGroup/ScrollView/Grid"],
                   [&](Row row, int) { ids.push_back(OmbrixParamBinder::GetParam<u16>(row)); });
        return ids;
    };
    // The owned god comes first. The others follow by rising grade, the Flame General (3) before
    // the Storm Marshal (4), and neither has a token.
    EXPECT_EQ(order(), (std::vector<u16>{kWarden, kGeneral, kMarshal}));
    Tap(ListRow(kMarshal));
    Update(TianShenLevel, kMarshal, 1);
    // Among the owned the higher grade leads: the warden (5) stays ahead of the marshal (4), who
    // passes the general. Update alone is enough for the new order.
    EXPECT_EQ(order(), (std::vector<u16>{kWarden, kMarshal, kGeneral}));
    // The choice follows the god's id through the new order and does not jump to the top row.
    EXPECT_TRUE(ListRow(kMarshal).Find<ui::Toggle>("")->value());
    EXPECT_FALSE(ListRow(kWarden).Find<ui::Toggle>("")->value());
    EXPECT_EQ(TextIn(Top()["GodName"]), "Storm Marshal");
    EXPECT_TRUE(Upgrade()["Activate"]->active());
}

TEST_F(GodPanelTest, BattleButtonEmptiesTheSlotThatHoldsTheGod) {
    Show({.numericals = {{TianShenLevel, kWarden, 3}, {BattleInSetting3, ToNumber(TianShenLevel), kWarden}}});
    EXPECT_EQ(SpriteIn(ListRow(kWarden)["Status"]), "ImgPetBeizhan");
    EXPECT_EQ(TextIn(Upgrade()["Activate/BtnGo/Label"]), "Withdraw");
    Tap(Upgrade()["Activate/BtnGo"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    // The request must name the slot that really holds the god; emptying another one would leave
    // him in place.
    EXPECT_EQ(sent[0].type, BattleInSetting3);
    EXPECT_EQ(sent[0].subtype, ToNumber(TianShenLevel));
    EXPECT_EQ(sent[0].value, 0u);

    // The badge and the button's label change with the stored slot, so the answer is supplied
    // here.
    Update(BattleInSetting3, ToNumber(TianShenLevel), 0);
    EXPECT_FALSE(ListRow(kWarden)["Status"]->active());
    EXPECT_EQ(TextIn(Upgrade()["Activate/BtnGo/Label"]), "Deploy");
    // A god not owned shows no level in the list.
    EXPECT_FALSE(ListRow(kGeneral)["Level"]->active());
}

}  // namespace
}  // namespace ombrix
