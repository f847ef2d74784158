/*
 * Checks the god equipment panel tab by tab and then the panel that raises a worn piece to its
 * next form. Tests dress the role, open a tab, and compare the widgets with values worked out from
 * the sample tables. Changes arrive as numericals, as written refinement values or as messages
 * pushed through a FakeLink, which also collects what the taps send. Levels belong to equipment
 * slots, while names and caps come from the piece worn, so many checks move between slots to see
 * that nothing of the previous one stays.
 */
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "support/game/notices.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::Contains;

// Sample god pieces: the weapon of the first and of the second form, the helmet, robe and pauldrons of the first.
constexpr u16 kDawnBlade = 20400;
// A second form's id is ten above its first: 20400 and 20410 for the blade, 20401 and 20411 for
// the halo.
constexpr u16 kZenithBlade = 20410;
constexpr u16 kDawnHalo = 20401;
constexpr u16 kDawnRobe = 20403;
constexpr u16 kDawnWings = 20404;
// Essence pays for forging and for the next form, the temper stone for plain refining and the
// radiant stone for the advanced kind. kOther is an item that the essence count has to ignore.
constexpr u16 kCrimsonEssence = 1006;
constexpr u16 kTemperStone = 20700;
constexpr u16 kRadiantStone = 20701;
constexpr u16 kOther = 1001;

// Equipment, items and levels must be given before OpenOn where the tab chooses its slot on
// opening.
class GodEquipPanelTest : public UpgradeTest {
protected:
    ui::View OpenOn(GodEquipTabType tab) { return Open(PanelEnum::GodEquipPanel, {tab})["Panel"]; }

    // Entries hold the attribute, the base, the kept value and the pending one. No event is
    // dispatched here, yet the tests read an open page right after the call, so the update itself
    // has to reach it.
    static void Refined(EquipType slot, std::vector<StAttributeData> attrs) {
        MainPlayer()->UpdateRedEquipBaptizeAttr(slot, attrs);
    }

    static std::string RawText(ui::View label) { return label.Find<ui::Label>("")->text(); }
};

TEST_F(GodEquipPanelTest, RefinedValuesFillTwoPairsOfBarsAndTheLaterAttributesShareTheSecond) {
    // Only the temper stone is in the bag, which gives the "3/1" and "0/1" further down.
    GiveMainPlayer({.level = 120, .items = {{kTemperStone, 3}}, .equips = {{EquipType::RedWeapon, kZenithBlade}}});
    const ui::View page = OpenOn(GodEquipTabType::CuiLian)["QuenchingPanelGroup/QuenchingPanelComponent"];

    // The caps of the second form are 180, 45 and 30.
    struct Case {
        i32 lastPending;
        const char* shown;
        const char* markup;
    };
    // The three cases cover a gain in green markup, a loss in red, and a pending 0, which leaves
    // the label empty instead of showing +0.
    for (const Case& c : {Case{5, "+5", "[009500]+5[-]"}, Case{-4, "-4", "[DB0000]-4[-]"}, Case{0, "", ""}}) {
        SCOPED_TRACE(c.lastPending);
        // The crit entry carries a pending 7 that must never be seen: it is drawn into the second
        // pair, and the accuracy entry after it takes the pair over.
        Refined(EquipType::RedWeapon, {{AttributeType::DC, 360, 90, 0},
                                       {AttributeType::CriticalChance, 90, 20, 7},
                                       {AttributeType::Thaco, 60, 15, c.lastPending}});
        EXPECT_EQ(TextIn(page["AttributeSlider1/QuenchingAttr"]), "(+90)");
        EXPECT_EQ(TextIn(page["AttributeSlider1/TempAttr"]), "");
        // 90 kept of the cap of 180 fills half.
        EXPECT_FLOAT_EQ(page["AttributeSlider1"].Find<ui::Slider>("")->value(), 0.5f);
        // The third attribute wins the second pair.
        EXPECT_EQ(TextIn(page["AttributeSlider2/QuenchingAttr"]), "(+15)");
        EXPECT_EQ(RawText(page["AttributeSlider2/TempAttr"]), c.markup);
        EXPECT_EQ(TextIn(page["AttributeSlider2/TempAttr"]), c.shown);
        // The lower bar adds the pending value to the kept one: 20 of 30 for +5, 11 of 30 for -4,
        // and 15 of 30 when nothing is pending.
        EXPECT_FLOAT_EQ(page["BaptizeSlider2"].Find<ui::Slider>("")->value(), (15.f + c.lastPending) / 30);
    }
    // One of each stone is spent, whatever the data asks.
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/MaterialGroup/CapitalNum"]), "3/1");
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/HightMaterialGroup/CapitalNum"]), "0/1");
    EXPECT_TRUE(page["UpgradeMsgGroup"]->active());

    // All three attributes are at their caps with nothing pending, so the refining controls must
    // give way to the label for the top.
    Refined(EquipType::RedWeapon, {{AttributeType::DC, 360, 180, 0},
                                   {AttributeType::CriticalChance, 90, 45, 0},
                                   {AttributeType::Thaco, 60, 30, 0}});
    EXPECT_FALSE(page["UpgradeMsgGroup"]->active());
    EXPECT_TRUE(page["MaxLabel"]->active());
}

TEST_F(GodEquipPanelTest, TheWornPiecesPowerCountsWhatKeepingAReRollAddsAndNotWhatIsPending) {
    FakeLink link;
    // The piece starts without refined values, so the first figure is the blade alone: 360 * 5 +
    // 90 * 2 + 60 * 3 = 2160.
    GiveMainPlayer({.level = 120, .equips = {{EquipType::RedWeapon, kZenithBlade}}});
    const ui::View page = OpenOn(GodEquipTabType::CuiLian)["QuenchingPanelGroup/QuenchingPanelComponent"];
    // The blade's own attack 360, crit 90 and accuracy 60 are worth 2160; a point of each kept adds 5, 2 and 3.
    EXPECT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z2160");

    // Pushes a server answer through the link, so the test covers the way from the message to the
    // player's data and on to the page. Crit and accuracy keep 20 each in every answer, and only
    // the attack varies.
    const auto answer = [&](bool save, u32 keptAttack, i32 pendingAttack) {
        link.Push(S2CRefinementMsg{.type = RefinementType::RedEquip,
                                   .subtype = ToNumber(EquipType::RedWeapon),
                                   .save = save,
                                   .attrs = {{AttributeType::DC, 360, keptAttack, pendingAttack},
                                             {AttributeType::CriticalChance, 90, 20, 0},
                                             {AttributeType::Thaco, 60, 20, 0}}});
    };
    answer(/*save=*/false, 0, 40);
    EXPECT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z2260");  // 40 kept on crit and accuracy
    // Saving moves the 40 attack from pending to kept, and only now does it count: 40 * 5 = 200 on
    // top of 2260.
    answer(/*save=*/true, 40, 0);
    EXPECT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z2460");
    // A pending loss of 10 would cost 50 if it counted, so an unchanged figure shows that pending
    // values are left out in both directions.
    answer(/*save=*/false, 40, -10);
    EXPECT_EQ(TextIn(page["FightPowerComponent/PowerValue"]), "z2460");
}

TEST_F(GodEquipPanelTest, ABarPairThatNoAttributeReachesLeavesNoValuesOfAnotherPiece) {
    GiveMainPlayer({.level = 120,
                    .equips = {{EquipType::RedWeapon, kZenithBlade}, {EquipType::RedHelmet, kDawnHalo}}});
    const ui::View panel = OpenOn(GodEquipTabType::CuiLian);
    const ui::View page = panel["QuenchingPanelGroup/QuenchingPanelComponent"];
    // The halo has kept a single refined attribute; the blade before it fills both pairs.
    Refined(EquipType::RedHelmet, {{AttributeType::HP, 1800, 300, 0}});
    // Without the second pair shown for the blade first, finding it hidden for the halo would
    // prove nothing.
    ASSERT_TRUE(page["AttributeSlider2"]->active());

    // Slot1 holds the helmet. Its single attribute fills the first pair, and both bars of the
    // second must be hidden so that the blade's numbers are not read as the halo's.
    Tap(panel["EquipGrid/Slot1"]);
    EXPECT_EQ(TextIn(page["AttributeSlider1/QuenchingAttr"]), "(+300)");
    EXPECT_FALSE(page["AttributeSlider2"]->active());
    EXPECT_FALSE(page["BaptizeSlider2"]->active());
    EXPECT_TRUE(page["BaptizeSlider1"]->active());

    // Going back checks the reverse, that a pair hidden for one piece is shown again for the next.
    Tap(panel["EquipGrid/Slot0"]);
    EXPECT_TRUE(page["AttributeSlider2"]->active());
    EXPECT_TRUE(page["BaptizeSlider2"]->active());
}

TEST_F(GodEquipPanelTest, RefiningSendsForTheSelectedSlotOnlyWithTheStone) {
    FakeLink link;
    GiveMainPlayer({.level = 120, .items = {{kTemperStone, 1}}, .equips = {{EquipType::RedWeapon, kDawnBlade}}});
    const ui::View page = OpenOn(GodEquipTabType::CuiLian)["QuenchingPanelGroup/QuenchingPanelComponent"];
    // Drops whatever opening the panel has sent, so the list below holds only what the three taps
    // cause.
    link.TakeSent();

    Tap(page["UpgradeMsgGroup/Upgrade"]);
    Tap(page["UpgradeMsgGroup/Save"]);
    Tap(page["UpgradeMsgGroup/AdvancedUpgrade"]);  // no radiant stone: refused
    const auto sent = link.Take<C2SRefinementMsg>();
    // Upgrade and Save send one message each. The advanced tap sends nothing and leads to the
    // panel for obtaining materials.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].subtype, ToNumber(EquipType::RedWeapon));
    EXPECT_FALSE(sent[0].isHigh);
    EXPECT_FALSE(sent[0].save);
    EXPECT_TRUE(sent[1].save);
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::MaterialObtainPanel));
}

TEST_F(GodEquipPanelTest, AnEmptySlotOffersItsFirstPieceAndKeepsTheEssenceCountOfTheWholeBag) {
    FakeLink link;
    // Bag stacks are numbered from 1 in the order given: essence 25, essence 5, other 2. The
    // essence count is the sum of its stacks, 30.
    GiveMainPlayer({.level = 120,
                    .items = {{kCrimsonEssence, 25}, {kCrimsonEssence, 5}, {kOther, 2}},
                    .equips = {{EquipType::RedWeapon, kDawnBlade}}});
    const ui::View panel = OpenOn(GodEquipTabType::CuiLian);
    const ui::View exchange = panel["QuenchingPanelGroup/QuenchingPanelComponent/ExchangeGroup"];
    // Slot2 has no piece on, so the page offers to forge one and shows the name of that piece in
    // place of a worn one.
    Tap(panel["EquipGrid/Slot2"]);
    ASSERT_TRUE(exchange->active());
    EXPECT_EQ(TextIn(exchange["NeedCapital/Label"]), "*20");
    EXPECT_EQ(TextIn(exchange["HaveCapital/Label"]), "30");
    EXPECT_EQ(TextIn(panel["CurrentQuenchingItem/ItemNameLab"]), "Dawn Sun Beads");

    // Another item going leaves the count, and a stack of the essence going leaves the rest.
    ItemContainer& bags = MainPlayer()->itemContainer();
    // Stack 3 is the other item and must not change the 30. Stack 2 is the essence of 5, and its
    // going leaves 25, not 0.
    for (const u32 sn : {3u, 2u}) {
        bags.RemoveItem(ItemContainerType::ItemBag, sn);
        Dispatch<EventTypes::UpdateItem>(ItemUpdateType::RemoveType, sn);
    }
    EXPECT_EQ(TextIn(exchange["HaveCapital/Label"]), "25");

    link.TakeSent();
    Tap(exchange["ExchangeBtn"]);
    const auto sent = link.Take<C2SExchangeItemMsg>();
    ASSERT_EQ(sent.size(), 1u);
    // The id is that of the slot's first form, between the halo's 20401 and the robe's 20403.
    EXPECT_EQ(sent[0].id, 20402);
    EXPECT_EQ(sent[0].type, ExchangeType::RedEquip);
    EXPECT_TRUE(sent[0].checkEquip);
}

TEST_F(GodEquipPanelTest, AnEmptySlotsFirstPieceIsForgedFromTheLevelThatItAsks) {
    FakeLink link;
    // The first forms ask for level 100.
    for (const auto& [level, sends] : {std::pair{99u, false}, {100u, true}, {101u, true}}) {
        SCOPED_TRACE(level);
        // From the second round on, this closes the panel of the round before, so that each level
        // is tested on a new opening.
        ClosePanel(PanelEnum::GodEquipPanel);
        // The 20 essence is exactly the price, so the level alone decides whether a message goes
        // out. The cast narrows the u32 of the pair to the field's type.
        GiveMainPlayer({.level = static_cast<u16>(level),
                        .items = {{kCrimsonEssence, 20}},
                        .equips = {{EquipType::RedWeapon, kDawnBlade}}});
        const ui::View panel = OpenOn(GodEquipTabType::CuiLian);
        Tap(panel["EquipGrid/Slot2"]);
        link.TakeSent();
        Tap(panel["QuenchingPanelGroup/QuenchingPanelComponent/ExchangeGroup/ExchangeBtn"]);
        EXPECT_EQ(link.Take<C2SExchangeItemMsg>().size(), sends ? 1u : 0u);
    }
}

TEST_F(GodEquipPanelTest, OtherTabsNeedAWornPiece) {
    GiveMainPlayer({.level = 120});
    UIManager::Inst().Init();
    // Refining opens even with nothing worn, because its page can offer a first piece. The
    // infusion tab tapped next has no use for an empty slot and is refused.
    ui::View panel = OpenOn(GodEquipTabType::CuiLian);
    Tap(panel["TogglesGroup/ZhuLing"]);
    EXPECT_THAT(ShownNotices(), Contains(TextOf(TextId{102})));
    EXPECT_TRUE(panel["QuenchingPanelGroup"]->active());
    // The refusal must also undo the tap on the toggle itself, so both toggles are checked as well
    // as the page.
    EXPECT_TRUE(panel["TogglesGroup/CuiLian"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["TogglesGroup/ZhuLing"].Find<ui::Toggle>("")->value());
}

TEST_F(GodEquipPanelTest, InfusionWithAnEmptyWeaponTakesTheLastWornSlotAndMovesTheMark) {
    // Slot0, the weapon, is empty, while Slot1 and Slot3 are worn. The choice falls on the later
    // of the two, the robe.
    GiveMainPlayer({.level = 120,
                    .numericals = {{RedEquipInfuseSoul, EquipType::RedCloth, 2}},
                    .equips = {{EquipType::RedHelmet, kDawnHalo}, {EquipType::RedCloth, kDawnRobe}}});
    const ui::View panel = OpenOn(GodEquipTabType::ZhuLing);
    const ui::View grid = panel["EquipGrid"];
    EXPECT_FALSE(grid["Slot0/Opt"]->active());
    EXPECT_TRUE(grid["Slot3/Opt"]->active());
    EXPECT_EQ(TextIn(panel["CurrentQuenchingItem/ItemNameLab"]), "Dawn Robe");
    // The level is stored for the slot RedCloth, so seeing 2 also proves that the page follows the
    // slot chosen on opening.
    EXPECT_EQ(TextIn(panel["FixsoulPanelGroup/FixsoulPanelComponent/AttrGroup/Current/Label"]), "Infusion Lv.2");

    // An empty slot is refused; the mark follows a piece that is chosen.
    Tap(grid["Slot0"]);
    EXPECT_TRUE(grid["Slot3/Opt"]->active());
    // The helmet is worn, so the choice is accepted, and the old mark must go out when the new one
    // appears.
    Tap(grid["Slot1"]);
    EXPECT_TRUE(grid["Slot1/Opt"]->active());
    EXPECT_FALSE(grid["Slot3/Opt"]->active());
}

TEST_F(GodEquipPanelTest, TheInfusionBarHintsAtItsExpAndIsFullAtTheTop) {
    GiveMainPlayer({.level = 120, .equips = {{EquipType::RedWeapon, kDawnBlade}}});
    const ui::View page = OpenOn(GodEquipTabType::ZhuLing)["FixsoulPanelGroup/FixsoulPanelComponent"];
    // A hint starts exactly at its exp: 7 shows none, 8 and 14 show the first, and 15 already
    // shows the second. The pairs 7 and 8, and 14 and 15, hold both sides of a limit.
    for (const auto& [exp, hint] : {std::pair{7u, -1}, {8u, 1}, {14u, 1}, {15u, 2}, {22u, 3}, {30u, 4}}) {
        SCOPED_TRACE(exp);
        Update(RedEquipInfuseSoulExp, EquipType::RedWeapon, exp);
        EXPECT_EQ(TextIn(page["Desc"]), hint < 0 ? "" : TextPart(TextId{100}, hint));
    }
    // Level 20 is the top. The exp is still 30 from the last round, but the bar must be full
    // whatever it says.
    Update(RedEquipInfuseSoul, EquipType::RedWeapon, 20);
    EXPECT_FLOAT_EQ(page["Texture"].Find<ui::Slider>("")->value(), 1.f);
    EXPECT_TRUE(page["MaxLabel"]->active());
    EXPECT_FALSE(page["UpgradeMsgGroup"]->active());
}

TEST_F(GodEquipPanelTest, WeaponSoulRowsFollowTheWornPiecesAndShowTheirLevels) {
    GiveMainPlayer({.level = 120,
                    .numericals = {{RedEquipSoul, EquipType::RedWeapon, 7}},
                    .equips = {{EquipType::RedWeapon, kDawnBlade}, {EquipType::RedSholder, kDawnWings}}});
    const ui::View panel = OpenOn(GodEquipTabType::BingHun);
    const ui::View page = panel["EquipsoulPanelGroup/EquipSoulPanelComponent"];
    // Level 7's effect of 1250 hundredths, and level 8's.
    EXPECT_EQ(TextIn(page["AdditionalAttribute/AdditionLab"]), TextPart(TextId{112}, 1, 12.5));
    // The current effect is 1250 / 100 = 12.5, and the label beside it gives the 15 of level 8.
    EXPECT_EQ(TextIn(page["AdditionalAttribute/NextAdditionLab"]), TextOf(TextId{113}, 15));

    const ui::View rows = page["ScrollView/Grid"];
    // Rows exist for worn pieces only, so row 1 is the pauldrons, the second piece worn, and a
    // row's index is not a slot number.
    ASSERT_EQ(rows->childCount(), 2);
    Tap(rows.Child(1));
    // Before the first level the next level's attributes are named, at zero.
    EXPECT_EQ(TextIn(page["EquipsoulAttribute/Current/AttrGrid/Line0"]), "Attack +0");
    EXPECT_TRUE(page["YellowBtn"]->active());

    // Level 10 is the top for a weapon soul, so the button and the price go and both labels for
    // the top appear.
    Update(RedEquipSoul, EquipType::RedSholder, 10);
    // Plays the completion notice that follows the new level: the finished line stands in the
    // place of the subtype.
    Update(ClientUseUpdate, RedEquipSoul, 0);
    EXPECT_FALSE(page["YellowBtn"]->active());
    EXPECT_FALSE(page["NeedCapitalLab"]->active());
    EXPECT_TRUE(page["MaxSoulLabel"]->active());
    EXPECT_TRUE(page["EquipsoulAttribute/MaxLabel"]->active());

    // A piece taken off leaves no row behind.
    MainPlayer()->EquipItem(EquipType::RedWeapon, nullptr);
    // Leaving the tab and coming back fills the list again. One worn piece is left and takes row
    // 0, so row 1, used before, has to be switched off.
    Tap(panel["TogglesGroup/CuiLian"]);
    Tap(panel["TogglesGroup/BingHun"]);
    EXPECT_FALSE(rows.Child(1)->active());
}

TEST_F(GodEquipPanelTest, TheSetPageNamesTheSlotThatRoseAndLightsTheBonusesReached) {
    // RedEquipSuit at 1 makes the first bonus the only one reached. The titles of a reached and an
    // unreached bonus use different texts, and the lines of the unreached one are grey.
    GiveMainPlayer({.level = 120,
                    .numericals = {{RedEquipLevel, EquipType::RedWeapon, 3}, {RedEquipSuit, 0, 1}},
                    .equips = {{EquipType::RedWeapon, kDawnBlade}, {EquipType::RedHelmet, kDawnHalo}}});
    const ui::View panel = OpenOn(GodEquipTabType::TaoZhuang);
    const ui::View page = panel["SuitPanelGroup/SuitPanelComponent"];
    EXPECT_EQ(TextIn(page["SuitMsgGroup/CurrentLevel"]), TextOf(TextId{107}, 3));
    EXPECT_EQ(TextIn(page["SuitMsgGroup/Grid/Suit0/TitleLab"]), TextOf(TextId{105}, 10, 1));
    EXPECT_EQ(TextIn(page["SuitMsgGroup/Grid/Suit1/TitleLab"]), TextOf(TextId{106}, 20));
    EXPECT_THAT(RawText(page["SuitMsgGroup/Grid/Suit1/AttrGrid/Line0"]), testing::StartsWith("[666666]"));

    Update(RedEquipLevel, EquipType::RedHelmet, 1);
    // The helmet went from no level to 1, and the page names the helmet, although the weapon is
    // the selected slot.
    EXPECT_EQ(TextIn(page["SuitMsgGroup/Weapon"]), TextOf(TextId{108}, TextPart(TextId{26}, 1), 1));
    EXPECT_TRUE(panel["EquipGrid/Slot1/LevelLab"]->active());

    // The cost follows the selected slot's new level, also when the seals were spent before it rose.
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/NeedCapital"]), "Set Seal* 4");
    Update(RedEquipLevel, EquipType::RedWeapon, 4);
    // The price is one seal more than the selected slot's level: 4 at level 3 and 5 at level 4.
    // The helmet's rise before did not change it.
    EXPECT_EQ(TextIn(page["UpgradeMsgGroup/NeedCapital"]), "Set Seal* 5");
}

// The panel is opened for one equipment slot. The link is a member, so it exists before any player
// is set up and catches everything a test sends.
class GodEquipAwakePanelTest : public UpgradeTest {
protected:
    ui::View OpenFor(EquipType slot) { return Open(PanelEnum::GodEquipAwakePanel, {slot})["Panel"]; }
    static bool IsOpen() { return UIManager::Inst().HasPanelOpened(PanelEnum::GodEquipAwakePanel); }
    FakeLink _link;
};

TEST_F(GodEquipAwakePanelTest, TheWornPiecePaysItsRefundAndTheRequestClosesThePanel) {
    GiveMainPlayer({.level = 120, .items = {{kCrimsonEssence, 50}}, .equips = {{EquipType::RedHelmet, kDawnHalo}}});
    // The frame is that of the worn piece's own quality, not of its row's.
    MainPlayer()->GetEquip(EquipType::RedHelmet)->SetQuality(EquipQuality::Orange);
    // The worn halo's quality has to be changed before this, because the panel reads it when it
    // opens.
    const ui::View panel = OpenFor(EquipType::RedHelmet);
    EXPECT_EQ(TextIn(panel["EquipGroup/CurItem/EquipName"]), "Dawn Halo");
    EXPECT_EQ(SpriteIn(panel["EquipGroup/CurItem"]), GameHelper::GetQualityRes(ToNumber(EquipQuality::Orange)));
    // The next form is not owned yet, so its frame comes from the item's row, which is red.
    EXPECT_EQ(SpriteIn(panel["EquipGroup/UpgradeItem"]), GameHelper::GetQualityRes(ToNumber(EquipQuality::Red)));
    EXPECT_EQ(TextIn(panel["EquipGroup/UpgradeItem/EquipName"]), "Zenith Halo");
    EXPECT_EQ(TextIn(panel["EquipGroup/UpgradeItem/ItemNameLab"]), "Lv.120");
    // 40 essence, less the 5 that the worn halo breaks into.
    EXPECT_EQ(TextIn(panel["ConsumptionGroup/NeedCapital/Label"]), "*35");
    EXPECT_EQ(TextIn(panel["ConsumptionGroup/HaveCapital/Label"]), "50");
    _link.TakeSent();

    Tap(panel["YellowBtn"]);
    const auto sent = _link.Take<C2SExchangeItemMsg>();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the form to reach, the second halo, and not the piece that is worn.
    EXPECT_EQ(sent[0].id, 20411);
    EXPECT_TRUE(sent[0].checkEquip);
    // The closing is checked after one step of the game, since it need not be finished when the
    // tap returns.
    Step();
    EXPECT_FALSE(IsOpen());
}

TEST_F(GodEquipAwakePanelTest, ARefundAsLargeAsTheMaterialLeavesANeedOfNothing) {
    // The sample row makes the worn halo break into 60 essence, more than the 40 that the next
    // form costs. The difference would be -20, and the label must stop at 0.
    LoadSampleTables({{"item", R"(
        id     type   subType  quality  level  name       icon      needNumerical  attributes  decomposeCapitals
        20401  Equip  201      Red      100    Dawn Halo  GodGear1  #Level|100     HP|1800     1006|60
    )"}});
    GiveMainPlayer({.level = 120, .equips = {{EquipType::RedHelmet, kDawnHalo}}});
    EXPECT_EQ(TextIn(OpenFor(EquipType::RedHelmet)["ConsumptionGroup/NeedCapital/Label"]), "*0");
}

TEST_F(GodEquipAwakePanelTest, NothingIsSentForAnEmptySlotOrAFormAboveTheRolesLevel) {
    // With 200 essence the price is never the reason for a refusal. What stops the request is the
    // empty ring slot in one round and, in the other, a form beyond the second blade that asks for
    // more than level 120.
    GiveMainPlayer({.level = 120, .items = {{kCrimsonEssence, 200}}, .equips = {{EquipType::RedWeapon, kZenithBlade}}});
    for (const EquipType slot : {EquipType::RedRing, EquipType::RedWeapon}) {
        SCOPED_TRACE(ToNumber(slot));
        const ui::View panel = OpenFor(slot);
        _link.TakeSent();
        Tap(panel["YellowBtn"]);
        // Gives a closing the time to take effect, so that the panel still being open is a real
        // result.
        Step();
        EXPECT_THAT(_link.Take<C2SExchangeItemMsg>(), testing::IsEmpty());
        EXPECT_TRUE(IsOpen());
        // The next round opens the same panel for another slot, so this one is closed and given a
        // step to go away first.
        ClosePanel(PanelEnum::GodEquipAwakePanel);
        Step();
    }
}

}  // namespace
}  // namespace ombrix
