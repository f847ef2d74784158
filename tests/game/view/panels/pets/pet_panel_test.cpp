#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The Tiger Cub is of the first grade; from level 5 its next level takes 6 pet treats, or 600 diamonds.
constexpr u16 kTigerCub = 301;
constexpr u16 kMoonHare = 302;
constexpr u16 kBambooPanda = 303;
constexpr u16 kPetTreat = 1021;
constexpr u32 kLevel = 5;
constexpr u64 kStepPrice = 600;

class PetPanelTest : public PanelTest {
protected:
    PetPanelTest() { LoadSampleTables(); }

    /// The Tiger Cub and the Bamboo Panda at level 5, the Tiger Cub chosen.
    void Show(TestRole role, PetTabType tab = PetTabType::Upgrade) {
        ClosePanel(PanelEnum::ReminderPanel);
        ClosePanel(PanelEnum::MaterialObtainPanel);
        ClosePanel(PanelEnum::PetPanel);
        role.level = 60;
        role.numericals.push_back({PetLevel, kTigerCub, kLevel});
        role.numericals.push_back({PetLevel, kBambooPanda, kLevel});
        GiveMainPlayer(role);
        panel = Open(PanelEnum::PetPanel, {tab})["Panel"];
        if (tab == PetTabType::Upgrade) Tap(Row(kTigerCub));
        link.TakeSent();
    }

    ui::View Page() const { return panel["UpgradePanelGroup/PetUpgradePanelComponent/TopGroup"]; }
    ui::View Row(u16 petID) const {
        const ui::View grid = panel["PetItemGroup/ScrollView/Grid"];
        for (int index = 0; index < static_cast<int>(grid->childCount()); ++index) {
            if (OmbrixParamBinder::GetParam<u16>(grid.Child(index)) == petID) return grid.Child(index);
        }
        return {};
    }
    /// The stars lit on a pet's row.
    int Stars(u16 petID) const {
        int lit = 0;
        ForEachRow(Row(petID)["StarGrid"], [&](ui::View star, int) { lit += star->active(); });
        return lit;
    }

    /// The server's update of a pet's value.
    static void Update(NumericalType type, u32 subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{subtype});
    }

    /// The level-up requests since the last call, after the time that an automatic step takes; by pet.
    std::vector<u16> Steps() {
        StepFor(200);
        std::vector<u16> pets;
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>()) {
            if (request.type == PetLevel) pets.push_back(request.subtype);
        }
        return pets;
    }

    void TapAuto() { Tap(Page()["LevelMsgGroup/MaterialGroup/BtnAuto"]); }
    std::string AutoLabel() { return TextIn(Page()["LevelMsgGroup/MaterialGroup/BtnAuto/Label"]); }

    FakeLink link;
    ui::View panel;
};

TEST_F(PetPanelTest, GradeStandsJustBeforeTheName) {
    Show({});
    const ui::View table = Page()["PetGroup/Table"];
    const float nameX = table["Name"]->localPosition().x;
    const float width = table.Find<ui::Label>("Name")->size().x;
    EXPECT_FLOAT_EQ(table["PetQuality"]->localPosition().x, nameX - (width / 2 + 15));
    EXPECT_EQ(table["PetQuality"]->childCount(), 1);  // the first grade is a single letter

    // A new name moves the letters with it.
    MainPlayer()->UpdatePetName(kTigerCub, "Stripes the Bold");
    Dispatch<EventTypes::PetChangeName>(kTigerCub, std::string("Stripes the Bold"));
    EXPECT_EQ(TextIn(table["Name"]), "Stripes the Bold");
    EXPECT_FLOAT_EQ(table["PetQuality"]->localPosition().x,
                    table["Name"]->localPosition().x - (table.Find<ui::Label>("Name")->size().x / 2 + 15));
    EXPECT_EQ(TextIn(Row(kTigerCub)["PetName"]), "Stripes the Bold");
}

TEST_F(PetPanelTest, AutoBuyPricesTheWholeStepAndAsksOnlyBeforePlainDiamondsBeyondIt) {
    struct Case {
        u64 bound, diamonds;
        bool neverAsk;
        int steps;
        bool asks;
    };
    // Diamonds that only just reach the price are no reason to ask: the server takes them or refuses.
    for (const Case& c : {Case{kStepPrice, 0, false, 1, false}, Case{0, kStepPrice, false, 1, false},
                          Case{kStepPrice - 1, kStepPrice + 1, false, 0, true},
                          Case{0, kStepPrice + 1, true, 1, false}, Case{kStepPrice - 1, kStepPrice - 1, false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.bound << " bound, " << c.diamonds << " plain");
        Show({.money = {{MoneyType::BindDiamond, c.bound}, {MoneyType::Diamond, c.diamonds}}, .items = {{kPetTreat, 5}}});
        PlayerManager::Inst().SetReminderTips(static_cast<IsTipsType>(PetLevel), c.neverAsk);
        Update(AutoBuy, 0, 1);
        Tap(Page()["LevelMsgGroup/MaterialGroup/BtnUpgarde"]);
        EXPECT_EQ(Steps().size(), c.steps);
        EXPECT_EQ(HasPanelOpened(PanelEnum::ReminderPanel), c.asks);
    }
    EXPECT_THAT(ShownNotices(), testing::IsEmpty());  // a refusal with auto-buy on says nothing

    // Without auto-buy a shortage is the bag's to explain.
    Show({.money = {{MoneyType::Diamond, kStepPrice * 10}}, .items = {{kPetTreat, 5}}});
    Tap(Page()["LevelMsgGroup/MaterialGroup/BtnUpgarde"]);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MaterialObtainPanel));
}

TEST_F(PetPanelTest, EndingTheAutomaticModeCancelsTheStepItHasArmed) {
    const std::function<void()> endings[]{
        [&] { TapAuto(); },
        [&] { Tap(Row(kBambooPanda)); },
        [&] { Tap(panel["ScrollView/TogglesGroup/Skill"]); },
    };
    for (const auto& end : endings) {
        Show({.items = {{kPetTreat, 100}}});
        TapAuto();
        EXPECT_EQ(Steps(), std::vector<u16>{kTigerCub});
        EXPECT_EQ(AutoLabel(), "Stop");

        // Two answers within a step's delay arm a single step.
        Update(PetExp, kTigerCub, 10);
        Update(PetExp, kTigerCub, 20);
        EXPECT_EQ(Steps(), std::vector<u16>{kTigerCub});

        Update(PetExp, kTigerCub, 30);
        end();
        EXPECT_TRUE(Steps().empty()) << "a step went out after the mode had ended";
        EXPECT_EQ(AutoLabel(), "Auto");
    }
}

TEST_F(PetPanelTest, TheModeEndsWhenTheTreatsRunOut) {
    Show({.items = {{kPetTreat, 6}}});
    TapAuto();
    EXPECT_EQ(Steps().size(), 1);
    MainPlayer()->itemContainer().RemoveItem(ItemContainerType::ItemBag, 1);  // the treats are the first item
    Update(PetExp, kTigerCub, 10);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(AutoLabel(), "Auto");
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MaterialObtainPanel));
}

TEST_F(PetPanelTest, BattleButtonEmptiesThePetsOwnSlotOrOffersTheSlots) {
    const u32 other = 304;
    struct Case {
        std::vector<u32> slots;  // the pets in slots 1 to 4
        bool dot;
        std::string label;
        std::optional<NumericalType> emptied;
    };
    for (const Case& c : {Case{{0, 0, kTigerCub, 0}, false, "Withdraw", BattleInSetting3},
                          Case{{kBambooPanda, 0, 0, 0}, true, "Deploy", {}},
                          Case{{kBambooPanda, other, kMoonHare, 305}, false, "Deploy", {}}}) {
        TestRole role;
        for (int slot = 0; slot < 4; ++slot) {
            role.numericals.push_back({static_cast<NumericalType>(ToNumber(BattleInSetting1) + slot), PetLevel,
                                       c.slots[slot]});
        }
        Show(role);
        const ui::View button = Page()["LevelMsgGroup/BtnFight"];
        EXPECT_EQ(button["Prompt"]->active(), c.dot);
        EXPECT_EQ(TextIn(button["Label"]), c.label);

        Tap(button);
        const auto sent = link.Take<C2SUpdateNumericalMsg>();
        if (c.emptied) {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].type, *c.emptied);
            EXPECT_EQ(sent[0].value, 0);
            EXPECT_FALSE(HasPanelOpened(PanelEnum::BattleInSettingPanel));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(HasPanelOpened(PanelEnum::BattleInSettingPanel));
            ClosePanel(PanelEnum::BattleInSettingPanel);
        }
    }

    // The marks of the rows follow the server's slots.
    Update(BattleInSetting1, ToNumber(PetLevel), kBambooPanda);
    EXPECT_EQ(SpriteIn(Row(kBambooPanda)["Status"]), "ImgPetChuzhan");
    EXPECT_FALSE(Row(kTigerCub)["Status"]->active());
}

TEST_F(PetPanelTest, AptitudeLightsOneStarMoreThanItsLevelAndAStrangerNone) {
    Show({.numericals = {{PetAptitudeLevel, kBambooPanda, 2}}});
    EXPECT_EQ(Stars(kTigerCub), 1);
    EXPECT_EQ(Stars(kBambooPanda), 3);
    EXPECT_EQ(Stars(kMoonHare), 0);
    EXPECT_EQ(TextIn(Row(kTigerCub)["Level"]), "Lv.5");
    EXPECT_FALSE(Row(kMoonHare)["Level"]->active());
    EXPECT_NE(Row(kMoonHare).Find<ui::Sprite>("Icon")->tint(), kWhite);
    EXPECT_EQ(Row(kTigerCub).Find<ui::Sprite>("Icon")->tint(), kWhite);
}

// The god mark stands on the pets above grade 3: the Jade Turtle is of grade 3, the Sun Peacock of grade 4.
TEST_F(PetPanelTest, TheGodMarkStartsAboveTheThirdGrade) {
    constexpr u16 kJadeTurtle = 305, kSunPeacock = 307;
    Show({.numericals = {{PetLevel, kJadeTurtle, 1}, {PetLevel, kSunPeacock, 1}}});
    ASSERT_TRUE(Row(kJadeTurtle) && Row(kSunPeacock));
    EXPECT_FALSE(Row(kJadeTurtle)["GodImg"]->active());
    EXPECT_TRUE(Row(kSunPeacock)["GodImg"]->active());
}

// The Azure Dragon is a signature pet of a god grade: its card shows both marks besides its level, picture and stars.
TEST_F(PetPanelTest, ACardsMarksStandClearOfOneAnotherAndOfItsPicture) {
    constexpr u16 kAzureDragon = 308;
    Show({.numericals = {{PetLevel, kAzureDragon, 1}, {PetAptitudeLevel, kAzureDragon, 4}}});
    const ui::View card = Row(kAzureDragon);
    ASSERT_TRUE(card);
    host().Step();
    const std::vector<std::string_view> parts = {"Level", "JueBanImg", "GodImg", "Icon", "StarGrid", "PetName"};
    for (const std::string_view part : parts) ASSERT_TRUE(ui::IsShown(*card[part].node())) << part;
    for (size_t one = 0; one < parts.size(); ++one) {
        for (size_t other = one + 1; other < parts.size(); ++other) {
            const Rect overlap =
                ui::ScreenRect(*card[parts[one]].node()).Intersection(ui::ScreenRect(*card[parts[other]].node()));
            EXPECT_TRUE(overlap.empty()) << parts[one] << " covers " << parts[other];
        }
    }
}

TEST_F(PetPanelTest, ASkillTabWithoutAnActivatedPetShowsHowToActivateTheFirst) {
    GiveMainPlayer({.level = 60, .items = {{1052, 1}}});
    panel = Open(PanelEnum::PetPanel, {PetTabType::Skill})["Panel"];
    EXPECT_TRUE(ui::IsShown(*panel["UpgradePanelGroup"].node()));
    EXPECT_FALSE(ui::IsShown(*panel["SkillPanelGroup"].node()));
    EXPECT_TRUE(ui::IsShown(*Page()["InactivatedGroup"].node()));
    EXPECT_FALSE(ui::IsShown(*Page()["LevelMsgGroup"].node()));
}

TEST_F(PetPanelTest, ANewPetMovesUpAmongTheOwnedAndStaysChosen) {
    Show({.items = {{1052, 1}}});
    Tap(Row(kMoonHare));
    EXPECT_TRUE(ui::IsShown(*Page()["InactivatedGroup/BtnActive"].node()));
    Tap(Page()["InactivatedGroup/BtnActive"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, PetLevel);
    EXPECT_EQ(sent[0].subtype, kMoonHare);

    Update(PetLevel, kMoonHare, 1);
    host().Step();
    EXPECT_TRUE(ui::IsShown(*Page()["LevelMsgGroup"].node()));
    EXPECT_TRUE(Row(kMoonHare).Find<ui::Toggle>("")->value());
    EXPECT_FALSE(Row(kTigerCub).Find<ui::Toggle>("")->value());
    EXPECT_EQ(TextIn(Page()["LevelMsgGroup/ActiveCount"]), "Activated: 3");
}

// The server sends a step's level, then the pets' total power and the aptitude's experience before its level; each
// figure on the open card and the pet's stars on its row follow the update that changes them, and equal what the
// window shows when opened afresh.
TEST_F(PetPanelTest, TheCardsPowersFollowTheUpdateThatChangesThem) {
    Show({.numericals = {{FightPower, ToNumber(PetLevel), 4050}}});
    const auto powers = [&] {
        return std::tuple(TextIn(Page()["PowerGroup/PowerValue"]), TextIn(Page()["LevelMsgGroup/Power"]),
                          Stars(kTigerCub));
    };
    const auto afresh = [&] {
        ClosePanel(PanelEnum::PetPanel);
        panel = Open(PanelEnum::PetPanel, {PetTabType::Upgrade})["Panel"];
        Tap(Row(kTigerCub));
        return powers();
    };
    EXPECT_EQ(std::get<1>(powers()), "Pets' power: 4050");

    Update(PetLevel, kTigerCub, kLevel + 1);
    Update(FightPower, ToNumber(PetLevel), 4460);
    EXPECT_EQ(std::get<1>(powers()), "Pets' power: 4460");
    const auto stepped = powers();  // read before the window is opened afresh
    EXPECT_EQ(stepped, afresh());

    const std::string before = std::get<0>(powers());
    Update(PetAptitudeExp, kTigerCub, 0);
    Update(PetAptitudeLevel, kTigerCub, 3);
    EXPECT_NE(std::get<0>(powers()), before);
    const auto trained = powers();
    EXPECT_EQ(std::get<2>(trained), 4) << "aptitude level 3 lights four stars";
    EXPECT_EQ(trained, afresh());
}

TEST_F(PetPanelTest, ASkillTheTablesDoNotKnowShowsNoSkillOfThePetChosenBefore) {
    // The Moon Hare's only skill, and the second that the Tiger Cub has kept, are in no table.
    LoadSampleTables({{"monster", R"(
        id   type  subtype  name       level  sortId  skills  materials  shape  icon     attributes  speakContent  desc  sign
        302  Pet   2        Moon Hare  1      2       59999   1052|1     3002   Face302  HP|400      -             -     -
    )"}});
    Show({});
    MainPlayer()->GetBaptizeSkill(kBambooPanda).skillList = {60006, 60007};
    MainPlayer()->GetBaptizeSkill(kTigerCub).skillList = {60006, 59999};

    // The activation view: the Ember Fox's skill, then none for the hare.
    const ui::View skills = Page()["InactivatedGroup/ScrollView/Grid"];
    Tap(Row(304));
    ASSERT_TRUE(skills.Child(0)->active());
    Tap(Row(kMoonHare));
    EXPECT_FALSE(skills.Child(0)->active());

    // The kept skills: the panda's second is not left in the tiger's second cell.
    Tap(panel["ScrollView/TogglesGroup/Skill"]);
    Tap(Row(kBambooPanda));
    const ui::View kept = panel["SkillPanelGroup/PetSkillPanelComponent/TopGroup/PetSkillMsg/SkillGrid/Slot2"];
    ASSERT_EQ(TextIn(kept["SkillName"]), "Spirit Fire");
    Tap(Row(kTigerCub));
    EXPECT_EQ(TextIn(kept["SkillName"]), "");
    Tap(kept);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::TipsPanel));
}

TEST_F(PetPanelTest, ALockedSpiritTabIsRefusedWithItsNotice) {
    // At level 1 neither spirit line is open: the window does not stay, and a tab that is tapped stays unchosen.
    GiveMainPlayer({.numericals = {{PetLevel, kTigerCub, 1}}});
    Open(PanelEnum::PetPanel, {PetTabType::Shouhun});
    EXPECT_FALSE(HasPanelOpened(PanelEnum::PetPanel));
    EXPECT_THAT(ShownNotices(), testing::SizeIs(1));

    panel = Open(PanelEnum::PetPanel)["Panel"];
    Tap(panel["ScrollView/TogglesGroup/Tongling"]);
    EXPECT_THAT(ShownNotices(), testing::SizeIs(2));
    EXPECT_TRUE(panel["ScrollView/TogglesGroup/Upgrade"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["ScrollView/TogglesGroup/Tongling"].Find<ui::Toggle>("")->value());
    EXPECT_TRUE(ui::IsShown(*panel["UpgradePanelGroup"].node()));
}

}  // namespace
}  // namespace ombrix
