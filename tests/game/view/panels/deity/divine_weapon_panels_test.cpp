/*
 * Drives the divine weapon panels with a made-up player: tests give numericals and bag items, open
 * a panel, and read labels, tints and sliders by their paths in the widget tree. Taps go out as
 * messages that a FakeLink collects. Server answers are played by changing the player's data and,
 * where a panel waits for it, dispatching the event that makes it redraw. Several tests turn on
 * that split between data and event, so the order of write, notice and read has to be kept.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/messages/growth_messages.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "support/game/notices.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Sample divine weapons: the halberd is purple, the bow orange, the sword and the axe red.
constexpr u16 kHalberd = 20500;
constexpr u16 kSword = 20502;
// The sample materials: sparks are counted for awakening a weapon and for its next level, incense
// for offerings, sand for plain refining and scrolls for the soul skills.
constexpr u16 kWeaponSpark = 20711;
constexpr u16 kIncense = 20712;
constexpr u16 kSand = 20715;
constexpr u16 kSoulScroll = 20718;
/// The level at which the divine weapons open.
constexpr u16 kArtifactLevel = 52;

// The helpers read widgets in the form that the checks need and play the two halves of a server
// answer: Refined changes the data, Done sends the completion notice. Neither does the other's
// part.
class DivineWeaponPanelTest : public UpgradeTest {
protected:
    ui::View OpenPanelOf(PanelEnum type, Args args) { return Open(type, std::move(args))["Panel"]; }

    // Reads the red channel only, as a measure of brightness: exactly 1 is lit, anything below 1
    // is dimmed.
    static float Tint(ui::View picture) { return picture.Find<ui::Sprite>("")->tint().r; }
    static float Share(ui::View bar) { return bar.Find<ui::Slider>("")->value(); }
    // Keeps the colour markup, such as [009500], which TextIn leaves out. Use it where the colour
    // itself is under test.
    static std::string RawText(ui::View label) { return label.Find<ui::Label>("")->text(); }
    // Each entry holds the attribute, its base, the kept value and the pending one, in that order.
    // A panel that is already open needs UpdateLianShenBaptizeAttr dispatched after this call,
    // while one opened later reads the data by itself.
    static void Refined(u16 weapon, std::vector<StAttributeData> attrs) {
        MainPlayer()->UpdateLianShenBaptizeAttr(weapon, attrs);
    }
    // Dispatches the ClientUseUpdate notice with the finished line in the place of a subtype. No
    // level changes here, so the new level must be stored before the call.
    static void Done(NumericalType line) { Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, ToNumber(line)); }
};

TEST_F(DivineWeaponPanelTest, TheWeaponListSelectsTheFirstAndASleepingWeaponIsAwakenedFromItsOwnRow) {
    FakeLink link;
    GiveMainPlayer({.level = 120,
                    .numericals = {{ShenQiLevel, kHalberd, 3}, {ShenQiJiLing, kHalberd, 2}},
                    .items = {{kWeaponSpark, 15}}});
    const ui::View page = OpenPanelOf(PanelEnum::GodSoulPanel, {GodSoulTabType::GodEquip})
                              ["GodEquipPanelGroup/ShenQiPanelComponent"];
    const ui::View grid = page["GodEquipItemGroup/ScrollView/Grid"];
    // The rows below are reached by index, so a wrong count has to stop the test here. Only the
    // halberd has a level, so the list also holds weapons that are still asleep.
    ASSERT_EQ(grid->childCount(), 4);
    EXPECT_TRUE(grid.Child(0)["Select"]->active());
    EXPECT_EQ(TextIn(grid.Child(0)["StageLab"]), "3j");
    EXPECT_EQ(TextIn(grid.Child(2)["StageLab"]), "");
    // A sleeping weapon is marked twice, by a darker tint and by the grey flag, and an awakened
    // one must have neither.
    EXPECT_LT(Tint(grid.Child(2)["Icon"]), 1.f);
    EXPECT_TRUE(grid.Child(2)["Icon"].Find<ui::Sprite>("")->grey());
    EXPECT_EQ(Tint(grid.Child(0)["Icon"]), 1.f);
    EXPECT_FALSE(grid.Child(0)["Icon"].Find<ui::Sprite>("")->grey());
    EXPECT_EQ(TextIn(page["UpgradeGroup/JiLingImg/SkillName"]), "Offering Lv.2");
    // From its second level on a weapon's rows go by its quality: purple asks for twice the level.
    EXPECT_EQ(TextIn(page["UpgradeGroup/MaterialGroup/ItemIcon/Label"]), "15/8");

    // Row 2 is the sword, which has no level yet. Choosing it must move the selection mark and
    // swap the upgrade controls for the awakening ones.
    Tap(grid.Child(2));
    EXPECT_FALSE(grid.Child(0)["Select"]->active());
    EXPECT_TRUE(page["GodEquipGroup/WeiJIHuo"]->active());
    EXPECT_FALSE(page["BtnsGroup"]->active());
    EXPECT_FALSE(page["PowerGroup/ViewBtn"]->active());
    EXPECT_EQ(TextIn(page["ActiveGroup/ItemName"]), "Weapon Spark*15");
    EXPECT_EQ(TextIn(page["ActiveGroup/ItemCount"]), "15");

    // Another weapon's offering redraws nothing of the chosen one.
    Update(ShenQiJiLing, kHalberd, 3);
    // Empties the link, so that the message counted below can only come from the tap on the
    // button.
    link.TakeSent();
    Tap(page["ActiveGroup/BtnActive"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, ShenQiLevel);
    EXPECT_EQ(sent[0].subtype, kSword);

    // Plays the server's answer: level 1 turns the awakening view into the upgrade view without
    // another tap.
    Update(ShenQiLevel, kSword, 1);
    EXPECT_TRUE(page["UpgradeGroup"]->active());
    // The halberd's offering stands at 3 by now, so Lv.0 shows that the page reads the sword's own
    // offering.
    EXPECT_EQ(TextIn(page["UpgradeGroup/JiLingImg/SkillName"]), "Offering Lv.0");
    EXPECT_EQ(TextIn(grid.Child(2)["StageLab"]), "1j");
    // The halberd from the start and the sword just awakened make two.
    EXPECT_EQ(TextIn(page["ActiveCount"]), "Activated: 2");
}

TEST_F(DivineWeaponPanelTest, OnlyTapsOnTheWeaponsTabWaitForTheFunction) {
    // One level short of the opening level, so the function is still closed in both halves of the
    // test.
    GiveMainPlayer({.level = kArtifactLevel - 1});
    UIManager::Inst().Init();
    // Asking for the weapons tab in the opening arguments is not held back by the level; the same
    // tab is refused below when it is tapped.
    const ui::View asked = OpenPanelOf(PanelEnum::GodSoulPanel, {GodSoulTabType::GodEquip});
    EXPECT_TRUE(asked["GodEquipPanelGroup"]->active());
    ClosePanel(PanelEnum::GodSoulPanel, false);

    // Without arguments the panel starts on the soul tab, which gives the refused tap a tab to
    // stay on.
    const ui::View panel = OpenPanelOf(PanelEnum::GodSoulPanel, {});
    Tap(panel["ScrollView/TogglesGroup/GodEquip"]);
    EXPECT_FALSE(ShownNotices().empty());
    EXPECT_TRUE(panel["GodSoulPanelGroup"]->active());
    EXPECT_FALSE(panel["GodEquipPanelGroup"]->active());
    // The toggle has to agree with the page after a refusal, or the panel would mark one tab and
    // show another.
    EXPECT_TRUE(panel["ScrollView/TogglesGroup/GodSoul"].Find<ui::Toggle>("")->value());
}

TEST_F(DivineWeaponPanelTest, TheSpiritTipsShortenAtTheTopLevel) {
    struct Case {
        u32 spirit;
        bool next;
        int height;
        float conditionY;
    };
    // Level 5 is the top. Without a next level the background shrinks from 430 to 320 and the
    // condition group moves from -205 to -95, both by 110.
    for (const Case& c : {Case{0, true, 430, -205}, Case{2, true, 430, -205}, Case{5, false, 320, -95}}) {
        SCOPED_TRACE(c.spirit);
        // SuitAttr with ShenQiLevel as its subtype holds the spirit's level. The total of all
        // weapon levels is the ShenQiLevel entry of subtype 0: the tips show its 6, although the
        // halberd alone stands at 3.
        GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 3}, {SuitAttr, ShenQiLevel, c.spirit},
                                                     {ShenQiLevel, 0, 6}}});
        const ui::View panel = OpenPanelOf(PanelEnum::ShenQiJiLingPanel, {kHalberd});
        Tap(panel["QiLingBtn"]);
        const ui::View tips = panel["TipsGroup/QiLingTipsComponent"];
        EXPECT_EQ(TextIn(tips["CurLevel"]), Format("Lv.{0}", c.spirit));
        EXPECT_EQ(tips["NextLevelGroup"]->active(), c.next);
        EXPECT_EQ(tips["ConditionGroup"]->active(), c.next);
        EXPECT_EQ(tips.Find<ui::Widget>("Bg")->height(), c.height);
        EXPECT_EQ(tips["ConditionGroup"]->localPosition().y, c.conditionY);
        // At level 0 the first level's attributes read 0.
        const std::string first = TextIn(tips["CurLevelGroup/AttrGroup"].Child(0));
        // Each spirit level is worth 800 HP here: level 2 reads +1600 and level 5 reads +4000.
        EXPECT_EQ(first, Format("HP +{0}", c.spirit == 0 ? 0 : c.spirit * 800));
        if (c.next) {
            // Four more weapon levels are asked for each spirit level: 4 for the first and, from
            // level 2, (2 + 1) * 4 = 12 for the third.
            EXPECT_EQ(TextIn(tips["ConditionGroup/PowerLab"]),
                      Format("The next level needs {0} weapon levels", (c.spirit + 1) * 4));
            EXPECT_EQ(TextIn(tips["ConditionGroup/AttrLab"]), "Levels in all: 6");
        }
        // The fourth line has no attribute on either side.
        EXPECT_TRUE(tips["CurLevelGroup/AttrGroup"].Child(3)->active());
        EXPECT_EQ(TextIn(tips["CurLevelGroup/AttrGroup"].Child(3)), "");
        // The two columns treat a missing attribute differently: the current one keeps an active
        // line with empty text, the next one hides its line.
        EXPECT_FALSE(tips["NextLevelGroup/AttrGroup"].Child(3)->active());
        // The panel is closed before the next case replaces the player, so that each case reads
        // its own numericals on a new opening.
        ClosePanel(PanelEnum::ShenQiJiLingPanel, false);
    }
}

TEST_F(DivineWeaponPanelTest, TheOfferingColumnsMoveAtTheLastLevelAndRedrawOnlyWhenTheServerIsDone) {
    FakeLink link;
    // No offering level is given, and the panel must take the missing numerical as level 0.
    GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 3}}, .items = {{kIncense, 4}}});
    const ui::View panel = OpenPanelOf(PanelEnum::ShenQiJiLingPanel, {kHalberd});
    EXPECT_EQ(TextIn(panel["CurrentAttr"]), "Offering Lv.0");
    // Level 0 has no attributes of its own to show, so the current column names HP with a value of
    // 0 beside the +300 of level 1.
    EXPECT_EQ(TextIn(panel["CurrentAttr/AttrGrid"].Child(0)["Label"]), "HP +0");
    EXPECT_EQ(TextIn(panel["NextAttr/AttrGrid"].Child(0)["Label"]), "HP +300");
    // With two columns the current one stands left of the middle at -193. At the last level it is
    // alone and moves to 0.
    EXPECT_EQ(panel["CurrentAttr"]->localPosition().x, -193);
    EXPECT_EQ(TextIn(panel["MaterialGroup/HaveCount"]), "Owned: 4");

    link.TakeSent();
    Tap(panel["MaterialGroup/BtnUpgrade"]);
    EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), 1u);

    // The level alone is not the signal; the completion notice is.
    Update(ShenQiJiLing, kHalberd, 10);
    // The stored level is already 10 here. The old 0 must stay on screen until the completion
    // notice arrives.
    EXPECT_EQ(TextIn(panel["Level/Num"]), "0");
    Done(ShenQiJiLing);
    EXPECT_EQ(TextIn(panel["Level/Num"]), "10");
    // One notice has to bring the whole last-level layout: the column centred, the next column and
    // the materials hidden, and the label for the top shown.
    EXPECT_EQ(panel["CurrentAttr"]->localPosition().x, 0);
    EXPECT_FALSE(panel["NextAttr"]->active());
    EXPECT_FALSE(panel["MaterialGroup"]->active());
    EXPECT_TRUE(panel["MaxLevel"]->active());
}

TEST_F(DivineWeaponPanelTest, AwakeningStarsShowTheStageBeingWorkedOn) {
    struct Case {
        u32 level;
        int lit;
        const char* label;
        bool top;
    };
    // Five stars a stage; the last level of a stage shows the next one with none lit.
    for (const Case& c : {Case{0, 0, "Stage 1, no star", false}, Case{3, 3, "Stage 1, three stars", false},
                          Case{5, 0, "Stage 2, no star", false}, Case{15, 5, "Stage 3, five stars", true}}) {
        SCOPED_TRACE(c.level);
        // Level 3 is three stars of stage 1 and level 5 is stage 2 with none. Level 15 ends the
        // third stage of five, and as no stage follows, it keeps its five stars lit.
        GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 1}, {ShenQiAwaken, kHalberd, c.level}}});
        const ui::View panel = OpenPanelOf(PanelEnum::ShenQiJueXingPanel, {kHalberd});
        int lit = 0;
        // Counts the stars with a full tint. It tells how many are lit, not which ones.
        for (int star = 0; star < 5; ++star) lit += Tint(panel["Items"].Child(star)) == 1.f ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(TextIn(panel["LevelObj/LevelLabel"]), c.label);
        EXPECT_EQ(panel["MaxLab"]->active(), c.top);
        EXPECT_EQ(panel["UpgradeGroup"]->active(), !c.top);
        if (c.level == 0) {
            // Before the first star the attribute is still named, with +0. The raw text is
            // compared because the name and the value have colours of their own.
            EXPECT_EQ(RawText(panel["CurAttrs"].Child(0)), "[006080]HP[-] [009500]+0[-]");
        }
        ClosePanel(PanelEnum::ShenQiJueXingPanel, false);
    }
}

TEST_F(DivineWeaponPanelTest, SourceStepsBreakThroughBetweenStages) {
    struct Case {
        u32 level;
        const char* stage;
        std::vector<std::string> steps;
        int selected;  // -1: none
        bool breakthrough;
    };
    // Levels go round the four steps in turn. Level 2 has raised the first two, so the third,
    // index 2, is next. Level 4 has raised all four, so no step is selected and the button breaks
    // through. Level 5 has the first step at +2 and selects index 1.
    for (const Case& c : {Case{0, "0", {"+0", "+0", "+0", "+0"}, 0, false},
                          Case{2, "0", {"+1", "+1", "+0", "+0"}, 2, false},
                          Case{4, "1", {"+1", "+1", "+1", "+1"}, -1, true},
                          Case{5, "1", {"+2", "+1", "+1", "+1"}, 1, false}}) {
        SCOPED_TRACE(c.level);
        GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 1}, {ShenQiShenYuan, kHalberd, c.level}}});
        // The tab comes first in the arguments and the weapon second.
        const ui::View page = OpenPanelOf(PanelEnum::ShenQiShenYuanPanel, {GodYuanTabType::GodYuan, kHalberd})
                                  ["GodYuanPanelGroup/ShenYuanComponent"];
        EXPECT_EQ(TextIn(page["LevelGroup/Level"]), c.stage);
        EXPECT_EQ(ShownTexts(page["SkillGroup"], "LvLab"), c.steps);
        // The -1 of the breakthrough case equals no index, so the loop then checks that none of
        // the four steps is selected.
        for (int step = 0; step < 4; ++step) EXPECT_EQ(page["SkillGroup"].Child(step)["Select"]->active(), step == c.selected);
        EXPECT_EQ(page["LevelGroup/Select"]->active(), c.breakthrough);
        EXPECT_EQ(TextIn(page["MaterialGroup/UpgradeBtn/Label"]), c.breakthrough ? "Break through" : "Take a step");
        // The weapon's name is cut to three characters, and the addition is the last attribute of the row shown,
        // the first level's before there is one.
        EXPECT_EQ(TextIn(page["DescImg/DescLab"]), Format("Thu: the source adds {0}%", std::max(c.level, 1u)));
        ClosePanel(PanelEnum::ShenQiShenYuanPanel, false);
    }
}

TEST_F(DivineWeaponPanelTest, RefiningShowsKeptAndPendingValuesAndItsCountsFollowTheBagOnEveryTab) {
    FakeLink link;
    // The sand lies in two stacks, numbered 1 and 2 in the order given, which the bag changes
    // below rely on. Together they make the 5 of "5/1".
    GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 1}, {ShenQiShenYuan, kHalberd, 1}},
                    .items = {{kSand, 3}, {kSand, 2}}});
    // Two entries of three: the third reads 0 with empty bars.
    Refined(kHalberd, {{AttributeType::HP, 0, 1500, 0}, {AttributeType::DC, 0, 60, -3}});
    const ui::View panel = OpenPanelOf(PanelEnum::ShenQiShenYuanPanel, {GodYuanTabType::LianGod, kHalberd});
    const ui::View page = panel["LianGodPanelGroup/LianShenPanelComponent"];
    const ui::View bars = page["AttributesGroup"];
    EXPECT_EQ(RawText(bars["AttributeSlider1/BaptizeAttr"]), "[009500](+1500)[-]");
    // 1500 kept out of a cap of 3000 fills half of the bar.
    EXPECT_FLOAT_EQ(Share(bars["AttributeSlider1"]), 0.5f);
    EXPECT_EQ(RawText(bars["AttributeSlider2/TempAttr"]), "[DB0000]-3[-]");
    // The second bar of a pair shows what would be left if the pending value were kept: 60 - 3 =
    // 57, out of 300.
    EXPECT_FLOAT_EQ(Share(page["BaptizeGroup/BaptizeSlider2"]), 57.f / 300);
    EXPECT_EQ(TextIn(bars["AttributeSlider3/BaptizeAttr"]), "(+0)");
    EXPECT_FLOAT_EQ(Share(bars["AttributeSlider3"]), 0.f);
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/MaterialGroup/CapitalNum"]), "5/1");
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/HightMaterialGroup/CapitalNum"]), "0/1");

    Refined(kHalberd, {{AttributeType::HP, 0, 1500, 5}, {AttributeType::DC, 0, 60, 0}});
    // The page is open by now and redraws on this event, which names the weapon that changed.
    Dispatch<EventTypes::UpdateLianShenBaptizeAttr>(kHalberd);
    EXPECT_EQ(RawText(bars["AttributeSlider1/TempAttr"]), "[009500]+5[-]");
    // The pending 5 puts the first pair at 1505 against 1500 of 3000, so the preview bar is a
    // little longer than the kept one.
    EXPECT_GT(Share(page["BaptizeGroup/BaptizeSlider1"]), Share(bars["AttributeSlider1"]));

    // A stack going while this tab is shown still updates the count.
    MainPlayer()->itemContainer().RemoveItem(ItemContainerType::ItemBag, 1);
    // The stack is gone from the bag before the event is sent, so the count has to come from what
    // is left: 5 - 3 = 2.
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::RemoveType, 1u);
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/MaterialGroup/CapitalNum"]), "2/1");
    // The remaining stack becomes 7 instead of gaining 7, so the total is 7.
    MainPlayer()->itemContainer().UpdateItem(2, 7);
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::UpdateType, 2u);
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/MaterialGroup/CapitalNum"]), "7/1");

    link.TakeSent();
    Tap(page["UpgradeMsgGroup/Upgrade"]);
    Tap(page["UpgradeMsgGroup/Save"]);
    Tap(page["UpgradeMsgGroup/AdvancedUpgrade"]);  // no fine sand: refused
    const auto sent = link.Take<C2SRefinementMsg>();
    // Three taps give two messages. Upgrade and Save share one message type and differ in the save
    // flag, and the refused third tap opens the panel for obtaining materials.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, RefinementType::Artifact);
    EXPECT_EQ(sent[0].subtype, kHalberd);
    EXPECT_FALSE(sent[0].isHigh);
    EXPECT_FALSE(sent[0].save);
    EXPECT_TRUE(sent[1].save);
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::MaterialObtainPanel));

    // Every attribute is at its cap, 3000, 300 and 150, with nothing pending. That is when the
    // buttons give way to the label.
    Refined(kHalberd, {{AttributeType::HP, 0, 3000, 0}, {AttributeType::DC, 0, 300, 0},
                       {AttributeType::PhysicDef, 0, 150, 0}});
    Dispatch<EventTypes::UpdateLianShenBaptizeAttr>(kHalberd);
    EXPECT_TRUE(page["MaxLabel"]->active());
    EXPECT_FALSE(page["UpgradeMsgGroup"]->active());
}

TEST_F(DivineWeaponPanelTest, SoulSkillsOpenWithThePrimalSoulAndRedrawOnlyTheirOwnChanges) {
    FakeLink link;
    GiveMainPlayer({.level = 120,
                    .numericals = {{ShenQiLevel, kHalberd, 1}, {ShenQiNingHun, kHalberd, 0}, {ShenQiTianHun, kHalberd, 1}},
                    .items = {{kSoulScroll, 9}}});
    const ui::View soul = OpenPanelOf(PanelEnum::ShenQiYuanHunPanel, {kHalberd});
    EXPECT_EQ(TextIn(soul["StageLabel"]), "Stage 0");
    EXPECT_EQ(TextIn(soul["PowerValue"]), "z0");
    for (int star = 0; star < 4; ++star) EXPECT_LT(Tint(soul["AllAttrMsgGroup"].Child(star)), 1.f);
    // The sky soul shows no lock even at stage 0 of the primal soul, while the fate soul names the
    // stage that it waits for.
    EXPECT_FALSE(soul["SkySoulBtn/LockLevel"]->active());
    EXPECT_EQ(TextIn(soul["FateSoulBtn/LockLevel"]), "Opens at stage 3");

    // The level alone does not redraw.
    Update(ShenQiNingHun, kHalberd, 4);
    EXPECT_EQ(TextIn(soul["LvLab"]), "0");
    Done(ShenQiNingHun);
    EXPECT_EQ(TextIn(soul["LvLab"]), "4");
    // A stage has four levels, so at level 4 the next step is a breakthrough and the button
    // changes its text.
    EXPECT_EQ(TextIn(soul["UpGroup/UpgradeBtn/Label"]), "Break through");
    // The breakthrough to level 5 opens the second stage's stars, of levels 5 to 8; the first lights at exactly 5.
    Update(ShenQiNingHun, kHalberd, 5);
    Done(ShenQiNingHun);
    EXPECT_EQ(Tint(soul["AllAttrMsgGroup"].Child(0)), 1.f);
    EXPECT_LT(Tint(soul["AllAttrMsgGroup"].Child(1)), 1.f);
    // Puts the primal soul back below its second stage, so that the ground soul tapped next is
    // still locked.
    Update(ShenQiNingHun, kHalberd, 4);
    Done(ShenQiNingHun);

    // A locked soul opens too, with what its first level gives and what unlocks it; it cannot be raised here.
    Tap(soul["GroudSoulBtn"]);
    // The tap opens another panel, so its view comes from the manager instead of from Open.
    const ui::View skills = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::ShenQiTianHunPanel))["Panel"];
    EXPECT_TRUE(skills["UnOpenSkill"]->active());
    EXPECT_EQ(TextIn(skills["NextConditionLab"]), "Opens when the primal soul reaches stage 2");
    EXPECT_EQ(TextIn(skills["Grid"].Child(1)["Label"]), "Stage 2");
    EXPECT_FALSE(skills["OpenSkill"]->active());
    link.TakeSent();

    // Row 0 is the sky soul, which has level 1 and can therefore be raised.
    Tap(skills["Grid"].Child(0));
    EXPECT_TRUE(skills["OpenSkill"]->active());
    EXPECT_EQ(TextIn(skills["OpenSkill/HasLabel"]), "Owned: 9");
    Tap(skills["OpenSkill/UpgradeBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, ShenQiTianHun);

    // Another soul's change leaves its toggle as it was.
    MainPlayer()->SetNumerical(ShenQiDiHun, kHalberd, 1);
    Done(ShenQiDiHun);
    // SetNumerical has stored level 1 for the ground soul and its notice has gone out, yet the sky
    // soul is the one shown, so the toggle keeps its locked text.
    EXPECT_EQ(TextIn(skills["Grid"].Child(1)["Label"]), "Stage 2");
    MainPlayer()->SetNumerical(ShenQiTianHun, kHalberd, 2);
    Done(ShenQiTianHun);
    EXPECT_EQ(TextIn(skills["Grid"].Child(0)["Label"]), "Lv.2");

    // A soul at its top keeps no line of the soul shown before it.
    MainPlayer()->SetNumerical(ShenQiMingHun, kHalberd, 10);
    // Level 10 is the top for this soul. The attribute lines of the sky soul must be gone as soon
    // as the tap returns, as no step runs in between.
    Tap(skills["Grid"].Child(2));
    EXPECT_TRUE(skills["MaxLabel"]->active());
    EXPECT_EQ(skills["CurAttrGroup"]->childCount(), 0);
}

TEST_F(DivineWeaponPanelTest, ARowOfStageZeroCountsNoStageBeforeIt) {
    // Rows that leave their stage out; the purple halberd's primal soul and source go by quality 3.
    LoadSampleTables({{"numerical", "type  subtype  level  stage  materials\n"
                                    "ShenQiNingHun  3  1..2  0  20717|1\n"
                                    "ShenQiShenYuan  3  1..2  0  20714|1"}});
    GiveMainPlayer({.level = 120, .numericals = {{ShenQiLevel, kHalberd, 1}}});
    // Neither line has a level yet, so the stage shown is the one before the first row's. With
    // that row at stage 0, taking one away would go below zero, and both pages must read 0.
    EXPECT_EQ(TextIn(OpenPanelOf(PanelEnum::ShenQiYuanHunPanel, {kHalberd})["StageLabel"]), "Stage 0");
    const ui::View page = OpenPanelOf(PanelEnum::ShenQiShenYuanPanel, {GodYuanTabType::GodYuan, kHalberd})
                              ["GodYuanPanelGroup/ShenYuanComponent"];
    EXPECT_EQ(TextIn(page["LevelGroup/Level"]), "0");
}

}  // namespace
}  // namespace ombrix
