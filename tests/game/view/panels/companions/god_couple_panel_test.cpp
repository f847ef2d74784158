/*
 * Drives the immortal companion panel as a player would: it taps rows, tabs and buttons, then
 * checks the widgets and the requests that reach a fake link. No server answers, so a test plays
 * that part itself by writing the new value on the main player and dispatching the event that
 * makes the panel redraw. The list, header, companion page, star page and suit tips are reached
 * through accessors on one stored view, which Show replaces. Reading requests also removes them,
 * so a check counts just what was sent since the last one.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/toggle.h"
#include "host/ui/widget.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = GodCoupleTabType;

// The sample immortal companions, by quality grade: the Lotus Maiden (2), the Lamp Spirit and the Peach Fairy (3),
// the Willow Singer (4) and the Moon Weaver (5).
constexpr u16 kMaiden = 401, kLamp = 402, kFairy = 961, kWeaver = 962, kSinger = 963;
// A token in the bag makes its companion ready to activate; hairpins pay for the Peach Fairy's
// stars.
constexpr u16 kFairyToken = 21451, kWeaverToken = 21452, kHairpin = 21441;
constexpr u16 kCircleMaterial = 1015;
// Companions as a kind. Battle slots and fight power are stored per kind, with this number as
// their subtype.
constexpr u32 kKind = ToNumber(XianLvLevel);

class GodCouplePanelTest : public PanelTest {
protected:
    GodCouplePanelTest() { LoadSampleTables(); }

    // Level 1 stands for "not set" here, so a test cannot ask for a hero of level 1 through this
    // helper. The role is set before the panel opens, and requests sent while opening are dropped,
    // so later counts start with the test's own taps.
    void Show(TestRole role, Args args = {}) {
        if (role.level == 1) role.level = 120;  // every function open, unless the test says otherwise
        GiveMainPlayer(role);
        panel = Open(PanelEnum::GodCouplePanel, std::move(args))["Panel"];
        link.TakeSent();
    }
    // The accessors resolve from the current panel at each call, so they stay right after a second
    // Show.
    ui::View Top() const { return panel["GodCoupleGroup/TopGroup"]; }
    ui::View Page() const { return panel["GodCouplePanelGroup/GodCouplePanelComponent"]; }
    ui::View Stars() const { return panel["AscendingStarPanelGroup/AscendingStarPanelComponent"]; }
    ui::View Tips() const { return panel["TipsGroup/GodCoupleTipsComponent"]; }
    // Finds a row by the id bound to it, not by its position, because activation reorders the
    // list. An id that is not listed gives an empty Row. Look the row up again after a change
    // instead of keeping it.
    ui::View ListRow(u16 id) const {
        Row found;
        ForEachRow(Top()["CoupleItemGroup/ScrollView/Grid"], [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u16>(row) == id) found = row;
        });
        return found;
    }
    // Takes the bound ids from top to bottom, which lets a test compare the sorting without
    // reading names.
    std::vector<u16> Order() const {
        std::vector<u16> ids;
        ForEachRow(Top()["CoupleItemGroup/ScrollView/Grid"],
                   [&](Row row, int) { ids.push_back(OmbrixParamBinder::GetParam<u16>(row)); });
        return ids;
    }
    // Unlit stars remain in the grid as inactive children, so counting children would give the
    // wrong number.
    static int LitStars(ui::View row) {
        int lit = 0;
        ForEachRow(row["StarGrid"], [&](Row star, int) { lit += star->active() ? 1 : 0; });
        return lit;
    }
    std::string Power() const { return TextIn(Top()["PowerGroup/PowerValue"]); }
    // The value goes in first: the event carries just the type and subtype, so whoever handles it
    // has to read the value from the player and would otherwise draw the old one.
    static void Update(NumericalType type, u32 subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{subtype});
    }
    /// The server's notice that a companion's stars changed, after the value itself.
    static void RaiseStars(u16 id, u32 star) {
        Update(XianLvStar, id, star);
        // The second event has ClientUseUpdate as its type and names the changed growth in its
        // subtype. The star type's own event, sent by Update, comes before it.
        Dispatch<EventTypes::UpdateNumerical>(ClientUseUpdate, Subtype{ToNumber(XianLvStar)});
    }
    std::vector<C2SUpdateNumericalMsg> Sent(NumericalType type) { return link.TakeNumericals(type); }

    FakeLink link;
    ui::View panel;
};

TEST_F(GodCouplePanelTest, OpensOnTheCompanionPageOrOnTheStarTabWithTheActivationOfANewOne) {
    Show({});
    // With nothing owned and no tokens, the list rises by grade: 2, 3, 3, 4, 5. The Willow Singer
    // has a higher id than the Moon Weaver but a lower grade, so ids alone would give another
    // order.
    EXPECT_EQ(Order(), (std::vector<u16>{kMaiden, kLamp, kFairy, kSinger, kWeaver}));
    EXPECT_TRUE(panel["TogglesGroup/GodCouple"].Find<ui::Toggle>("")->value());
    EXPECT_TRUE(ListRow(kMaiden).Find<ui::Toggle>("")->value());
    EXPECT_FALSE(ListRow(kLamp).Find<ui::Toggle>("")->value());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Immortal Companions");
    EXPECT_TRUE(Page()["ActiveGroup"]->active());
    EXPECT_FALSE(Page()["ActiveGroup/BtnActive"]->active());  // no token in the bag
    EXPECT_EQ(TextIn(Page()["ActiveGroup/ItemName"]), "Lotus Maiden x1");
    EXPECT_EQ(TextIn(Page()["ActiveGroup/Grid"].Child(0)), "Companion shop");
    // There is one source for the token, and the spare row has to be hidden.
    EXPECT_FALSE(Page()["ActiveGroup/Grid"].Child(1)->active());
    EXPECT_FALSE(Top()["Level"]->active());
    ClosePanel(PanelEnum::GodCouplePanel);

    // The star tab has nothing to show for a companion not yet activated: its activation stands in, and the title
    // stays that of the template.
    Show({}, {Tab::AscendingStar});
    // The toggle and the page disagree on purpose: the star tab is marked as chosen while the
    // companion page is the one on view.
    EXPECT_TRUE(panel["TogglesGroup/AscendingStar"].Find<ui::Toggle>("")->value());
    EXPECT_TRUE(panel["GodCouplePanelGroup"]->active());
    EXPECT_FALSE(panel["AscendingStarPanelGroup"]->active());
    EXPECT_TRUE(Page()["ActiveGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Companions");
}

TEST_F(GodCouplePanelTest, AStarNoticeRedrawsTheHeaderOnAnyTabAndTheStarPageOnlyOnItsOwn) {
    Show({.numericals = {{XianLvLevel, kFairy, 1}}, .items = {{kHairpin, 5}}});
    // The fairy is the one companion owned, which puts her on top and makes her the chosen one.
    // The checks below read her page, so the test stops here if that fails.
    ASSERT_EQ(Order().front(), kFairy);
    // Drops the letter before the digits, so that powers can be compared as numbers.
    const auto header = [&] { return std::stoll(Power().substr(1)); };
    const i64 before = header();
    EXPECT_EQ(LitStars(ListRow(kFairy)), 1);  // star level 0 lights one star

    RaiseStars(kFairy, 1);
    EXPECT_TRUE(panel["GodCouplePanelGroup"]->active());
    EXPECT_FALSE(panel["AscendingStarPanelGroup"]->active());
    // Counts on screen are one above the stored star level: level 1 reads "2".
    EXPECT_EQ(TextIn(Page()["SkillItem/StarCount"]), "2");
    // The header must grow by exactly the power of the first star's row, with nothing counted
    // twice.
    EXPECT_EQ(header(), before + PowerOf(DataConfigExtraFactory::GetNumericalEx(XianLvStar, kFairy, 1)));
    EXPECT_EQ(LitStars(ListRow(kFairy)), 2);

    Tap(panel["TogglesGroup/AscendingStar"]);
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Star/Count"]), "2");
    // The same notice now arrives with the star page open, so both the count and the next cost
    // have to follow.
    RaiseStars(kFairy, 2);
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Star/Count"]), "3");
    // The cost is that of the star to come: at star level 2 the third one takes three hairpins.
    EXPECT_EQ(TextIn(Stars()["MaterialGroup/ItemName"]), "Star Hairpin x3");

    // A companion not activated keeps its activation on the star tab through the notice.
    Tap(ListRow(kMaiden));
    EXPECT_TRUE(Page()["ActiveGroup"]->active());
    // The notice is about the fairy while the maiden is chosen. A handler that simply opened the
    // star page on the star tab would replace the maiden's activation.
    RaiseStars(kFairy, 3);
    EXPECT_TRUE(panel["GodCouplePanelGroup"]->active());
    EXPECT_FALSE(panel["AscendingStarPanelGroup"]->active());
}

TEST_F(GodCouplePanelTest, StarPageAtTheFirstAndTheLastStar) {
    Show({.numericals = {{XianLvLevel, kFairy, 1}}, .items = {{kHairpin, 5}}}, {Tab::AscendingStar});
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Companion Stars");
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Star/Count"]), "1");
    EXPECT_EQ(TextIn(Stars()["NextAttrGroup/Star/Count"]), "2");
    // At star level 0 the current column lists the next star's attributes at zero, so both columns
    // have the same lines.
    EXPECT_EQ(ShownTexts(Stars()["CurAttrGroup/Grid"], "Label"),
              (std::vector<std::string>{"HP+0", "Attack+0", "Defence+0"}));
    EXPECT_EQ(ShownTexts(Stars()["NextAttrGroup/Grid"], "Label"),
              (std::vector<std::string>{"HP+300", "Attack+25", "Defence+10"}));
    // The added power is the gain over the current star. From star level 0 the gain is the whole
    // first row, so it can be taken straight from the table.
    const i64 first = PowerOf(DataConfigExtraFactory::GetNumericalEx(XianLvStar, kFairy, 1));
    EXPECT_EQ(TextIn(Stars()["AddPower"]), Format("Power {0}", first));
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Desc"]), "Petals strike 2 enemies for 125% of attack.");
    EXPECT_EQ(TextIn(Stars()["NextAttrGroup/Desc"]), "Petals strike 2 enemies for 140% of attack.");
    EXPECT_EQ(TextIn(Stars()["NextAttrGroup/Skill/Label"]), "Peach Rain");
    // The current column stands left of the middle while the next one is shown; at the last star
    // it moves to x = 0.
    EXPECT_EQ(Stars()["CurAttrGroup"]->localPosition(), Vec3(-215, -85, 0));

    // Star level 5 has no successor, so the next column, the gain and the cost all go, and the
    // label for the maximum takes their place.
    RaiseStars(kFairy, 5);
    EXPECT_FALSE(Stars()["NextAttrGroup"]->active());
    EXPECT_FALSE(Stars()["AddPower"]->active());
    EXPECT_FALSE(Stars()["MaterialGroup"]->active());
    EXPECT_TRUE(Stars()["MaxLabel"]->active());
    EXPECT_EQ(Stars()["CurAttrGroup"]->localPosition(), Vec3(0, -85, 0));
    // Audited here because the one-column layout exists only at the last star.
    Audit(PanelEnum::GodCouplePanel, "last-star");
    // Five stars at HP 300 each.
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Grid"].Child(0)["Label"]), "HP+1500");
    EXPECT_EQ(TextIn(Stars()["CurAttrGroup/Desc"]), "Petals strike 4 enemies for 200% of attack.");
}

TEST_F(GodCouplePanelTest, StarUpChecksTheBagAndSendsTheStep) {
    Show({.numericals = {{XianLvLevel, kFairy, 1}, {XianLvStar, kFairy, 1}}, .items = {{kHairpin, 1}}},
         {Tab::AscendingStar});
    // The second star costs two hairpins: the button stays, and the check tells what is missing.
    EXPECT_TRUE(Stars()["MaterialGroup/YellowBtn"]->active());
    EXPECT_EQ(TextIn(Stars()["MaterialGroup/HaveCount"]), "Owned: 1");
    Tap(Stars()["MaterialGroup/YellowBtn"]);
    // The check runs before sending: one hairpin against a cost of two must leave the link empty.
    EXPECT_TRUE(Sent(XianLvStar).empty());
    // The panel that tells where to get the material is looked for after one host step.
    host().Step();
    EXPECT_TRUE(static_cast<bool>(UIManager::Inst().GetPanelObject(PanelEnum::MaterialObtainPanel)));
    ClosePanel(PanelEnum::MaterialObtainPanel);
    host().Step();

    MainPlayer()->itemContainer().UpdateItem(1, 2);  // the hairpins have serial 1
    // The event names the item's serial, not its item id, and follows the change in the bag so
    // that the redraw reads the new count.
    Dispatch<EventTypes::UpdateItem>(ItemUpdateType::UpdateType, u32{1});
    EXPECT_EQ(TextIn(Stars()["MaterialGroup/HaveCount"]), "Owned: 2");
    Tap(Stars()["MaterialGroup/YellowBtn"]);
    const auto sent = Sent(XianLvStar);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subtype, kFairy);
    // The request names the companion alone; the value stays 0 and does not carry the star that is
    // wanted.
    EXPECT_EQ(sent[0].value, 0u);
}

TEST_F(GodCouplePanelTest, FightButtonEmptiesAnySlotThatHoldsTheCompanionOrOffersTheSlots) {
    // The fairy sits in the slot of BattleInSetting2, so a search that looked at the first slot
    // alone would miss her and offer to deploy her again.
    Show({.numericals = {{XianLvLevel, kFairy, 2}, {XianLvLevel, kSinger, 1}, {BattleInSetting2, kKind, kFairy}}});
    // Both companion slots fight.
    EXPECT_EQ(SpriteIn(ListRow(kFairy)["Status"]), "ImgPetChuzhan");
    Tap(ListRow(kFairy));
    EXPECT_EQ(TextIn(Page()["UpgradeGroup/BtnFight/Label"]), "Withdraw");
    Tap(Page()["UpgradeGroup/BtnFight"]);
    auto sent = Sent(BattleInSetting2);
    // Withdrawing is a write of 0 to the very slot that holds her, with the kind as the subtype.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subtype, kKind);
    EXPECT_EQ(sent[0].value, 0u);

    // Nothing changes on screen until the slot's new value comes back, so the test supplies it.
    Update(BattleInSetting2, kKind, 0);
    EXPECT_FALSE(ListRow(kFairy)["Status"]->active());
    EXPECT_EQ(TextIn(Page()["UpgradeGroup/BtnFight/Label"]), "Deploy");
    // The same button now opens the choice of slots. It sends nothing by itself, which the last
    // check confirms for numerical requests of any type.
    Tap(Page()["UpgradeGroup/BtnFight"]);
    host().Step();
    EXPECT_TRUE(static_cast<bool>(UIManager::Inst().GetPanelObject(PanelEnum::BattleInSettingPanel)));
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());
}

TEST_F(GodCouplePanelTest, AnActivatedCompanionMovesUpAmongTheOwnedAndStaysChosen) {
    Show({.numericals = {{XianLvLevel, kMaiden, 1}}, .items = {{kWeaverToken, 1}, {kFairyToken, 1}}});
    // Three groups follow each other: the owned, those with a token in the bag, and the rest. The
    // Moon Weaver (5) stands before the Peach Fairy (3) in the second group, while the rest rises
    // from the Lamp Spirit (3) to the Willow Singer (4).
    EXPECT_EQ(Order(), (std::vector<u16>{kMaiden, kWeaver, kFairy, kLamp, kSinger}));
    Tap(ListRow(kFairy));
    Tap(Page()["ActiveGroup/BtnActive"]);
    const auto sent = Sent(XianLvLevel);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subtype, kFairy);

    Update(XianLvLevel, kFairy, 1);
    // The fairy goes from third place to first. A choice kept by position would now fall on the
    // Moon Weaver.
    EXPECT_EQ(Order(), (std::vector<u16>{kFairy, kMaiden, kWeaver, kLamp, kSinger}));
    EXPECT_TRUE(ListRow(kFairy).Find<ui::Toggle>("")->value());
    EXPECT_FALSE(ListRow(kMaiden).Find<ui::Toggle>("")->value());
    EXPECT_TRUE(Page()["UpgradeGroup"]->active());
    EXPECT_EQ(TextIn(Page()["ActiveCount"]), "Activated: 2");
    EXPECT_EQ(TextIn(Top()["Level/LevelLab"]), "1");
    // The power of all companions may follow the level that raised it.
    Update(FightPower, kKind, 4321);
    EXPECT_EQ(TextIn(Page()["UpgradeGroup/AdditionIcon/PowerNum"]), "All companions' power: 4321");
}

TEST_F(GodCouplePanelTest, SuitTiersBeforeTheFirstAndAtTheLast) {
    const u32 suit = ToNumber(XianLvLevel);
    // Subtype 0 holds the levels of all companions together, here 7, while subtype kMaiden holds
    // her own.
    Show({.numericals = {{XianLvLevel, kMaiden, 7}, {XianLvLevel, 0, 7}}});
    Tap(Top()["BtnGroup/FateBtn"]);
    ASSERT_TRUE(panel["TipsGroup"]->active());
    // No row for tier 0: the first tier's attributes with nothing yet, beside the first tier itself.
    EXPECT_EQ(TextIn(Tips()["CurLevel"]), "Lv.0");
    EXPECT_EQ(ShownTexts(Tips()["CurLevelGroup/AttrGroup"], ""),
              (std::vector<std::string>{"HP +0", "Attack +0", "Defence +0"}));
    EXPECT_EQ(ShownTexts(Tips()["NextLevelGroup/AttrGroup"], ""),
              (std::vector<std::string>{"HP +700", "Attack +55", "Defence +20"}));
    EXPECT_EQ(TextIn(Tips()["ConditionGroup/PowerLab"]), "Next tier at 10 companion levels in all");
    EXPECT_EQ(TextIn(Tips()["ConditionGroup/AttrLab"]), "Levels in all: 7");
    // The background fits its content: 400 with both tiers and the condition, 220 once just the
    // current tier is left.
    EXPECT_EQ(Tips().Find<ui::Widget>("Bg")->height(), 400);
    Tap(Tips()["CloseMask"]);
    EXPECT_FALSE(panel["TipsGroup"]->active());

    // The tier comes from SuitAttr alone. The sum of levels is still 7, yet the tips show the last
    // tier when they are opened again.
    Update(SuitAttr, suit, 5);
    Tap(Top()["BtnGroup/FateBtn"]);
    EXPECT_FALSE(Tips()["NextLevelGroup"]->active());
    EXPECT_FALSE(Tips()["ConditionGroup"]->active());
    EXPECT_EQ(Tips().Find<ui::Widget>("Bg")->height(), 220);
    // The level shown is the sum that the tier asks for, not its number: tier 5 reads 50. Its HP
    // is 5 * 700 = 3500.
    EXPECT_EQ(TextIn(Tips()["CurLevel"]), "Lv.50");
    EXPECT_EQ(TextIn(Tips()["CurLevelGroup/AttrGroup"].Child(0)), "HP +3500");
    Audit(PanelEnum::GodCouplePanel, "last-tier");
}

TEST_F(GodCouplePanelTest, ANextTierLineStandsOnlyBesideALineOfTheCurrentTier) {
    // The rows have to be loaded before Show. The first tier has HP alone and the second has HP
    // and DC, which makes the two tiers differ in their number of lines.
    LoadSampleTables({{"numerical", R"(
        type      subtype                    level  needNumerical    attributes
        SuitAttr  NumericalType.XianLvLevel  1      #XianLvLevel|10  HP|700
        SuitAttr  NumericalType.XianLvLevel  2      #XianLvLevel|20  HP|1400;DC|110
    )"}});
    Show({.numericals = {{SuitAttr, ToNumber(XianLvLevel), 1}}});
    Tap(Top()["BtnGroup/FateBtn"]);
    EXPECT_EQ(ShownTexts(Tips()["CurLevelGroup/AttrGroup"], ""), (std::vector<std::string>{"HP +700"}));
    // The second tier's DC 110 has no line beside it in the first tier and is left out.
    EXPECT_EQ(ShownTexts(Tips()["NextLevelGroup/AttrGroup"], ""), (std::vector<std::string>{"HP +1400"}));
}

TEST_F(GodCouplePanelTest, StageTabsNeedTheirFunctionsAndLeavingOneStopsItsAutomaticAdvance) {
    // The magic circle opens at level 24, the immortal rank at 26.
    Show({.level = 25}, {Tab::XianWei});
    host().Step();
    EXPECT_FALSE(static_cast<bool>(UIManager::Inst().GetPanelObject(PanelEnum::GodCouplePanel)));

    Show({.level = 25});
    Tap(panel["TogglesGroup/XianWei"]);
    // After the refusal the toggles must agree with the page that is still shown, so the tapped
    // one goes back to off.
    EXPECT_TRUE(panel["TogglesGroup/GodCouple"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["TogglesGroup/XianWei"].Find<ui::Toggle>("")->value());
    EXPECT_TRUE(panel["GodCoupleGroup"]->active());
    // Level 25 is enough for the circle's 24, which shows that each tab is tested against its own
    // function.
    Tap(panel["TogglesGroup/FaZheng"]);
    EXPECT_FALSE(panel["GodCoupleGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Magic Circle");
    ClosePanel(PanelEnum::GodCouplePanel);

    Show({.numericals = {{FaZhenLevel, 0, 1}}, .items = {{kCircleMaterial, 20}}}, {Tab::FaZheng});
    Tap(panel["ArrayPanelGroup/AdvancePanelComponent/TopGroup/AdvanceGroup/AutoUpgradeBtn"]);
    // Starting the automatic mode sends its first request at once. Taking it here leaves the link
    // empty for the last check.
    ASSERT_EQ(Sent(FaZhenLevel).size(), 1u);
    Tap(panel["TogglesGroup/XianWei"]);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Immortal Rank");
    // The experience is the answer that the running mode waits for. With the tab already left,
    // neither the answer nor the time that follows may bring another request.
    Update(FaZhenExp, 0, 10);
    StepFor(1000);
    EXPECT_TRUE(Sent(FaZhenLevel).empty());
}

}  // namespace
}  // namespace ombrix
