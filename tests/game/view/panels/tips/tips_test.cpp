/*
 * Opens the tips window for many kinds of item and skill and checks its figures, its buttons, and
 * the messages or windows that follow. The constructor loads small tables written for these tests,
 * and most expected numbers are worked out from those rows, so a row and its expectations must
 * change together. A test that needs its own bag or levels installs a new main player first, then
 * opens a card with Show, which replaces the card before it. Held reads the bag of the current
 * main player, so it must come after that player is installed.
 */
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/types/event_types.h"
#include "game/types/social_records.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::HasSubstr;

constexpr PanelEnum kPanel = PanelEnum::TipsPanel;
// The values run on by one from 65001 and must match the ids of the item rows below: kBlade, the
// eleventh, is 65011. A name added in the middle would shift all that follow it.
enum Item : u16 {
    kSword = 65001,
    kBetterSword,
    kRedSword,
    kSaddle,
    kRune,
    kMirror,
    kStone,
    kCard,
    kMount,
    kWings,
    kBlade
};
constexpr u16 kPouch = 1041;
constexpr u16 kEssence = 1005;
// The same number as kSword, but it is looked up in the skill table, so the two do not clash.
constexpr u16 kSkill = 65001;

class TipsTest : public PanelTest {
protected:
    TipsTest() {
        // Each point of HP, DC or PhysicDef is worth 1 power, so an expected power is a plain sum
        // of a row's attributes: the Amber Sword's 100 and 50 make 150.
        LoadSampleTables({{"fight_power", "type  subtype  value\n 1  HP,DC,PhysicDef  1"},
                          {"item", R"(
            id     type      subType  quality  level  name          icon       attributes               uiRes
            65001  Equip     0        Orange   10     Amber Sword   Gear0      DC|100;HP|50             -
            65002  Equip     0        Orange   20     Amber Sabre   Gear0      DC|200                   -
            65003  Equip     200      Red      10     God Sword     Gear0      DC|300                   -
            65004  Equip     21       Blue     2      Jade Saddle   Gear5      HP|10;DC|0;PhysicDef|30  -
            65005  Rune      162      Purple   3      Thunder Rune  Rune162    DC|40                    -
            65006  Talisman  1        Purple   1      Moon Mirror   Talisman3  HP|100;DC|10             -
            65007  MingGe    0        Blue     1      Lucky Star    ModelStar  -                        -
            65008  TuJian    1        Orange   1      Grey Wolf     Face101    HP|900;DC|90             Card4101
            id     type  subType    quality  name         icon          shape  desc
            65009  Item  Mount      Purple   Bay Pony     ModelHorse    1048   A steady friend on any road.
            65010  Item  Wing       Purple   Dove Wings   ItemWingSkin  5101   As light as the morning.
            65011  Item  GodWeapon  Purple   Comet Blade  ModelSword    5103   Forged from a fallen star.
            id     type  subType  quality  name      icon      canUse  desc
            65013  Item  Flower   Purple   Red Rose  ItemRedRose  1    Says what words cannot.
        )"},
                          {"exchange", R"(
            id     type         materials  referId
            65001  OrangeEquip  1005|10    65002
            65002  OrangeEquip  1005|25    0
        )"},
                          {"numerical", R"(
            type                subtype  level  attributes
            IntensifyLevel      0        900    DC|1000
            RefineLevel         0        900    DC|20000;HP|5
            RedEquipSoul        200      900    DC|7
            TalismanGrid        120      0      -
            Talisman            1        3      DC|5
            MingGeUpgradeLevel  65007    1      HP|60;DC|6
            TuJianStar          4        1      HP|90;DC|9;PhysicDef|4
        )"},
                          {"skill", R"(
            id     name       quality  icon      desc
            65001  Moonlight  3        SkillMoonfall  Blinds {0} enemies for {1} rounds, so that half their blows go astray.
            65002  Clarity    2        SkillMyriadSwords  Shrugs off the first curse of each battle.
        )"},
                          {"skill_upgrade", "id  level  desc\n 65001  1  2;3\n 65001  2  4;5\n 65001  3  1;2;3;4"}});
        GiveMainPlayer();
    }

    // Closes the last card first, so each call builds the window from its new arguments. A layout
    // that is absent or inactive is recorded as a failure, but the view is still returned and the
    // test goes on; a fatal check cannot be used in a function that returns a value.
    ui::View Show(std::string_view layout, Args args) {
        ClosePanel(kPanel);
        const ui::View card = Open(kPanel, std::move(args))["Panel"][layout];
        EXPECT_TRUE(card && card->active()) << layout;
        return card;
    }

    ui::View ShowEquip(Args args) { return Show("EquipTipsComponent", std::move(args)); }
    static ItemPtr Held(u16 id) { return MainPlayer()->itemContainer().GetItemByID(id); }
};

TEST_F(TipsTest, TheUseCountStaysBetweenOneAndTheBagsCount) {
    GiveMainPlayer({.items = {{kPouch, 12}}});
    const ui::View card = Show("UseItemTipsComponent", {kPouch, Held(kPouch), 12});
    const auto input = card.Find<ui::TextInput>("SelectCountComponent/Label");
    // 0 is raised to 1, 99 is cut to the 12 in the bag, and 7 is kept. The 7 comes last because
    // the steps below build on it.
    for (const auto& [typed, kept] : {std::pair{"0", "1"}, {"99", "12"}, {"7", "7"}}) {
        // Emptied first, so that the typed text is the whole value and is not added to the
        // previous one.
        input->SetValue("");
        input->Focus();
        input->Type(typed);
        EXPECT_EQ(input->value(), kept);
    }
    // Raises the 7 left by the loop to 8, the count that the use message must carry.
    Tap(card["SelectCountComponent/BtnAddOne"]);
    Audit(kPanel, "use");

    FakeLink link;
    Tap(card["UseBtn"]);
    EXPECT_EQ(link.Take<C2SUseItemMsg>().at(0).count, 8);
    EXPECT_FALSE(HasPanelOpened(kPanel));
}

TEST_F(TipsTest, PackagesNameCardsAndFlowersAreUsedThroughTheirOwnWindows) {
    constexpr u16 kPackage = 1047;
    constexpr u16 kNameCard = 60103;
    constexpr u16 kRose = 65013;
    GiveMainPlayer({.items = {{kPackage, 1}, {kNameCard, 1}, {kRose, 3}}});
    // Opened directly, not through Show, because the tips window gives way at once to the
    // selection window and Show would report its layout as absent.
    Open(kPanel, {kPackage, Held(kPackage), 1});
    EXPECT_TRUE(HasPanelOpened(PanelEnum::SelectRewardItemPanel));
    EXPECT_FALSE(HasPanelOpened(kPanel));
    ClosePanel(PanelEnum::SelectRewardItemPanel);

    Tap(Show("UseItemTipsComponent", {kNameCard, Held(kNameCard), 1})["UseBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::PlayChangeNamePanel));
    EXPECT_FALSE(HasPanelOpened(kPanel));
    ClosePanel(PanelEnum::PlayChangeNamePanel);

    // Without a spouse, the rose only asks after one, and says that it has nobody to go to.
    FakeLink link;
    ui::View card = Show("UseItemTipsComponent", {kRose, Held(kRose), 3});
    // A flower has no count to choose here, and its button has its own wording.
    EXPECT_FALSE(card["SelectCountComponent"]->active());
    EXPECT_EQ(TextIn(card["UseBtn/Label"]), TextPart(TextId{835}, 2));
    Audit(kPanel, "flower");
    // Opening the card already sends the question about the spouse, before any tap.
    const auto asked = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::tuple(asked[0].type, u32{asked[0].subtype}), std::tuple(NumericalType::MarriageData, 5u));
    Tap(card["UseBtn"]);
    EXPECT_THAT(ShownNotices(), testing::ElementsAre(TextOf(TextId{838})));
    EXPECT_FALSE(HasPanelOpened(kPanel));

    // Now there is a spouse, 77, under the same subtype that the card asked for.
    GiveMainPlayer({.numericals = {{NumericalType::MarriageData, 5, 77}}, .items = {{kRose, 3}}});
    card = Show("UseItemTipsComponent", {kRose, Held(kRose), 3});
    Tap(card["UseBtn"]);
    // The notices add up over the test, so a count of one means that this tap added none to the
    // earlier one.
    EXPECT_EQ(ShownNotices().size(), 1u) << "no second notice";
    EXPECT_FALSE(HasPanelOpened(kPanel));
    EXPECT_TRUE(link.Take<C2SUseItemMsg>().empty()) << "the flower window gives it";
}

TEST_F(TipsTest, OnlyAWornPieceHasGrowthAndRefiningAddsNoPower) {
    GiveMainPlayer({.numericals = {{NumericalType::IntensifyLevel, 0, 900}, {NumericalType::RefineLevel, 0, 900}},
                    .items = {{kEssence, 15}}});
    // Not worn, the sword shows only its own 100 + 50, although the player has both growth levels.
    EXPECT_EQ(TextIn(ShowEquip({kSword})["FightPower"]), "z150");

    // The fourth argument marks the piece as worn. Intensifying then adds 1000, making 1150, while
    // the 20005 from refining is shown in its own block but left out of the power. The score stays
    // at the sword's own 150.
    const ui::View card = ShowEquip({kSword, ItemContainer::CreateTempItem(kSword, 9), 0, true});
    EXPECT_EQ(TextIn(card["FightPower"]), "z1150");
    EXPECT_EQ(TextIn(card["Score"]), "Score: 150");
    EXPECT_TRUE(card["Table/RefineAttr"]->active());
    Audit(kPanel, "worn");

    FakeLink link;
    Tap(card["ExchangeEquipBtn"]);
    // The request names the piece to be gained, not the one that is worn.
    EXPECT_EQ(link.Take<C2SExchangeItemMsg>().at(0).id, kBetterSword);
    // A change to the weapon slot closes the card, since the piece it describes may be gone.
    Dispatch<EventTypes::UpdateEquipItem>(EquipType::Weapon, true);
    EXPECT_FALSE(HasPanelOpened(kPanel));

    // The exchange costs the difference between the two rows, 25 - 10 = 15 essences. The 15 held
    // above were enough; with 14 the button is hidden.
    GiveMainPlayer({.items = {{kEssence, 14}}});
    EXPECT_FALSE(ShowEquip({kSword, nullptr, 0, true})["ExchangeEquipBtn"]->active());
}

TEST_F(TipsTest, AShownPieceHasItsOwnersFigures) {
    const auto shown = std::make_shared<ShowItemData>();
    // These figures replace the table's DC of 300, and the third value becomes the bracketed part.
    shown->attrs = {{AttributeType::DC, 333, 12}};
    // The test gives the main player no soul level, so the Attack+7 below must come from this one.
    shown->soulLevel = 900;
    const ui::View card = ShowEquip({kRedSword, nullptr, 1, false, TipsType::ItemTips, false, shown});
    EXPECT_EQ(TextIn(card["Attr"]), "Attack+333(+12)");
    EXPECT_EQ(TextIn(card["Table/RedEquipSoulAttr/Attr"]), "Attack+7");
    Audit(kPanel, "shown");
}

TEST_F(TipsTest, GrowthEquipmentHasOneBasicAttribute) {
    const ui::View card = ShowEquip({kSaddle});
    // The saddle's first attribute is the basic one. Its DC of 0 is left out, and the remaining 30
    // goes to the additional block.
    EXPECT_EQ(TextIn(card["Attr"]), "HP+10");
    EXPECT_EQ(TextIn(card["Table/AdditionAttr/Attr"]), "Defence+30");
    EXPECT_EQ(TextIn(ShowEquip({kRune})["JobName"]), "Slot: Thunder");
}

TEST_F(TipsTest, AWornTalismanGrowsWithItsSlot) {
    // Level 0 gives no lines and level 1 the mirror's own values. At level 3 the two further
    // levels add 5 each, so attack is 10 + 2 * 5 = 20. The order of the lines changes as well and
    // is part of the check.
    for (const auto& [level, lines] :
         {std::pair{0u, ""}, {1u, "HP  +100\nAttack  +10"}, {3u, "Attack  +20\nHP  +100"}}) {
        GiveMainPlayer({.numericals = {{NumericalType::TalismanGrid, EquipType::FaBao1, level}}});
        EXPECT_EQ(TextIn(Show("TalismanComponent", {kMirror, nullptr, EquipType::FaBao1, true})["Attr"]), lines);
    }
}

TEST_F(TipsTest, ATalismanMayOnlyReplaceOneOfItsKind) {
    GiveMainPlayer({.items = {{kMirror}}, .equips = {{EquipType::FaBao2, kMirror}}});
    Held(kMirror)->SetSkills({65002});
    FakeLink link;
    // A mirror is already worn in the second slot. The one in the bag may take its place there,
    // but may not go into the first slot beside it, so the second case sends nothing.
    for (const auto& [slot, requests] : {std::pair{EquipType::FaBao2, 1}, {EquipType::FaBao1, 0}}) {
        const ui::View card =
            Show("TalismanComponent", {kMirror, Held(kMirror), slot, false, TipsType::ItemTips, true});
        Audit(kPanel, "talisman");
        Tap(card["BtnGroup/BtnWear"]);
        EXPECT_EQ(link.Take<C2SEquipItemMsg>().size(), requests);
    }
}

TEST_F(TipsTest, ASkillsLevelFillsItsDescription) {
    // Level 0 is described with the values of level 1. The row for level 3 has four values for two
    // placeholders, and the description then stays empty.
    for (const auto& [level, start] :
         {std::pair{0, "Blinds 2 enemies for 3"}, {2, "Blinds 4 enemies for 5"}, {3, ""}}) {
        const ui::View card = Show("PetSkillTipsComponent", {kSkill, nullptr, level, false, TipsType::SkillTips});
        // The first 22 characters reach just past the second number, so both filled values are
        // compared.
        EXPECT_EQ(TextIn(card["DescLab"]).substr(0, 22), start);
    }
    const ui::View card = Show("HolyBeastTipsComponent", {kSkill, nullptr, 1, false, TipsType::BeastSkillTips});
    // At level 1 the next level's text uses the row for level 2, whose first value is 4.
    EXPECT_THAT(TextIn(card["NextDesc"]), HasSubstr("4 enemies"));
    Audit(kPanel, "beast");
}

TEST_F(TipsTest, CollectionsShowTheirRows) {
    // The row for level 1 gives 60 + 6.
    EXPECT_EQ(TextIn(Show("MingGeTipsComponent", {kStone})["FightPower"]), "z66");
    Audit(kPanel, "stone");
    // With no star given to the player, the growth starts at 0, not at the 90 of the first star.
    EXPECT_EQ(TextIn(Show("IllustrationTipsComponent", {kCard})["UpgradeAttr/AttrGroup"].Child(0)), "HP+0");
    Audit(kPanel, "card");
    EXPECT_EQ(TextIn(Show("PetFateTipsComponent", {301, ItemContainer::CreateTempItem(1051)})["Name"]), "Tiger Cub");
    Audit(kPanel, "fate");
}

TEST_F(TipsTest, LooksComeWithAModel) {
    const std::tuple<Item, const char*, const char*> kLooks[]{
        {kMount, "mount", "Bay Pony"}, {kWings, "wings", "Dove Wings"}, {kBlade, "weapon", "Comet Blade"}};
    for (const auto& [item, view, name] : kLooks) {
        const ui::View card = Show("ShapeTipsComponent", {item});
        // Exactly one child means that a model was loaded, and that none was left over from the
        // previous look.
        EXPECT_EQ(card["ModelShow"]->childCount(), 1) << view;
        EXPECT_THAT(TextIn(card["TopGroup/ItemCount"]), HasSubstr(name)) << view;
        Audit(kPanel, view);
    }
}

TEST_F(TipsTest, AnUnknownCurrencyNeverShows) {
    GameHelper::ShowMoneyTips(99, CapitalType::Money);
    // Runs a step first, so that an opening put off to the next one would still be caught.
    host().Step();
    EXPECT_FALSE(HasPanelOpened(kPanel));
}

}  // namespace
}  // namespace ombrix
