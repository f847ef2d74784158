/*
 * Tests the re-rolling of a companion's skills and the summoning of spirit children, from the tap
 * to the message sent. Tests prepare a main player, open a panel, tap its widgets and then take
 * what reached the fake link. Taking empties the queue, so an assertion on messages covers just
 * what was sent since the previous one of that type. Update plays the server's part by storing a
 * number and announcing it, which lets an open panel redraw. Panels are closed and stepped away
 * between the rounds of a loop, so that no round reads the widgets of the one before.
 */
#include <gmock/gmock.h>

#include "game/net/messages/growth_messages.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "game/view/panels/fate/recruitspirit_panel.h"
#include "game/view/panels/fate/skill_baptize_panel.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/widgets.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kBambooPanda = 303;
constexpr u16 kClearingDew = 21100;
constexpr u16 kSpiritDew = 21103;
constexpr u16 kCloudSprite = 801;

// Slot i adds 1 << i to the mask. Locks on the first and third slots give 1 + 4 = 5, the sixth
// alone gives 32, and the first five together give 31.
TEST(SkillLockMaskTest, EachLockedSlotSetsItsOwnBit) {
    using Locks = std::array<bool, SkillBaptizePanel::kSlots>;
    const std::pair<Locks, u8> kCases[]{
        {{}, 0},
        {{true, false, true, false, false, false}, 5},
        {{false, false, false, false, false, true}, 32},
        {{true, true, true, true, true, false}, 31},
    };
    for (const auto& [locks, mask] : kCases) EXPECT_EQ(SkillBaptizePanel::LockMask(locks), mask);
}

class CompanionDrawsTest : public PanelTest {
protected:
    CompanionDrawsTest() { LoadSampleTables(); }

    // Writes straight into the main player's record of the panda without any event, so it must
    // follow GiveMainPlayer and come before the panel is opened.
    static void GiveSkills(std::vector<u16> skills) {
        MainPlayer()->GetBaptizeSkill(kBambooPanda).skillList = std::move(skills);
    }
    // The value is stored before the event goes out, because a listener that reads the player on
    // the event would otherwise find the old number.
    static void Update(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }
    std::vector<u32> SummonsSent() {
        std::vector<u32> kinds;
        // This drains every queued numerical request, including those the filter below drops. What
        // is returned is the value of each summon request, which tells the kinds of summon apart.
        for (const C2SUpdateNumericalMsg& sent : _link.Take<C2SUpdateNumericalMsg>()) {
            if (sent.type == MiscNumerical && sent.subtype == ToNumber(MiscType::SummonSoulBoy)) {
                kinds.push_back(sent.value);
            }
        }
        return kinds;
    }

    FakeLink _link;
};

TEST_F(CompanionDrawsTest, TheLastFreeSkillCannotBeLocked) {
    GiveMainPlayer({.level = 120});
    GiveSkills({21001});
    const ui::View window = Open(PanelEnum::SkillBaptizePanel, {kBambooPanda})["Panel/BaptizeGroup"];
    // The panda has a single skill, so locking it would leave nothing to re-roll. The tap gives a
    // notice, and the count, the price and the open lock stay as they were.
    Tap(window["SkillGrid/Slot1/CurrentSkill/LockIcon"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("At least one skill must stay unlocked."));
    EXPECT_EQ(TextIn(window["LockIcon/Label"]), "Skills kept: 0  Price: 0");
    EXPECT_EQ(SpriteIn(window["SkillGrid/Slot1/CurrentSkill/LockIcon"]), "LockOpen");

    // Slots past the companion's skills are closed; an open slot with nothing re-rolled yet is empty.
    EXPECT_TRUE(window["SkillGrid/Slot2/CurrentSkill/UnOpen"]->active());
    EXPECT_FALSE(window["SkillGrid/Slot2/CurrentSkill/LockIcon"]->active());
    EXPECT_EQ(TextIn(window["SkillGrid/Slot2/CurrentSkill/AttributeLab"]), "This slot is not open yet");
    EXPECT_EQ(SpriteIn(window["SkillGrid/Slot1/BaptizeSkill/Quality"]), "LanKuang");
    EXPECT_EQ(TextIn(window["SkillGrid/Slot1/BaptizeSkill/AttributeLab"]), "Empty");
}

TEST_F(CompanionDrawsTest, WithAutoBuyAMissingDewIsBoughtOnlyOnceConfirmed) {
    GiveMainPlayer({.level = 120,
                    .money = {{MoneyType::Diamond, 5000}, {MoneyType::BindDiamond, 500}},
                    .numericals = {{AutoBuy, 0, 1}}});
    GiveSkills({21001, 21002, 21003, 21004});
    const ui::View window = Open(PanelEnum::SkillBaptizePanel, {kBambooPanda})["Panel/BaptizeGroup"];
    // The player already has the value 1. Sending it again with its event is what the open panel
    // hears.
    Update(AutoBuy, 0, 1);
    EXPECT_TRUE(window["AutoBuy/Select"]->active());
    Tap(window["SkillGrid/Slot1/CurrentSkill/LockIcon"]);
    Tap(window["SkillGrid/Slot3/CurrentSkill/LockIcon"]);
    // Four skills with two locked leave two free, so both locks are accepted. The price is for the
    // two together.
    EXPECT_EQ(TextIn(window["LockIcon/Label"]), "Skills kept: 2  Price: 40");

    // Each grade asks first, and its confirmation says which grade it was.
    std::vector<C2SBaptizeSkillMsg> sent;
    for (const char* button : {"BtnBaptize", "BtnHighBaptize"}) {
        Tap(window[button]);
        // The tap alone must send nothing. The message may leave only after the confirmation
        // below.
        EXPECT_THAT(_link.Take<C2SBaptizeSkillMsg>(), IsEmpty()) << button;
        ASSERT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
        // Open is used here on a panel that is already showing, to get at its view. The steps
        // after the tap let the reminder close, so the next round's check finds a new one and not
        // this one.
        Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
        StepFor(100);
        for (const C2SBaptizeSkillMsg& request : _link.Take<C2SBaptizeSkillMsg>()) sent.push_back(request);
    }
    ASSERT_EQ(sent.size(), 2u);
    // Slots 1 and 3 are locked, hence 1 + 4 = 5 in both requests. They differ in the grade, in the
    // order in which the buttons were tapped.
    EXPECT_EQ(sent[0].lockMask, 5);
    EXPECT_FALSE(sent[0].higher);
    EXPECT_EQ(sent[1].lockMask, 5);
    EXPECT_TRUE(sent[1].higher);
    EXPECT_FALSE(sent[1].save);
}

TEST_F(CompanionDrawsTest, WithoutAutoBuyAShortReRollStillGoesOutAndTheServerDecides) {
    GiveMainPlayer({.level = 120});
    GiveSkills({21001, 21002});
    const ui::View window = Open(PanelEnum::SkillBaptizePanel, {kBambooPanda})["Panel/BaptizeGroup"];
    // None owned, one needed: the player was given no items.
    EXPECT_EQ(TextIn(window["AdvancedMaterial/NeedNum"]), "0/1");
    for (const char* button : {"BtnBaptize", "BtnHighBaptize"}) {
        Tap(window[button]);
        // The panel that tells where to get the material opens, and yet the request is sent as
        // well. The count of two after the loop proves this for both buttons.
        EXPECT_TRUE(HasPanelOpened(PanelEnum::MaterialObtainPanel)) << button;
        ClosePanel(PanelEnum::MaterialObtainPanel);
        StepFor(100);
    }
    EXPECT_EQ(_link.Take<C2SBaptizeSkillMsg>().size(), 2u);

    // A lock's price is checked first: without the bound diamonds nothing goes.
    Tap(window["SkillGrid/Slot1/CurrentSkill/LockIcon"]);
    Tap(window["BtnBaptize"]);
    EXPECT_THAT(_link.Take<C2SBaptizeSkillMsg>(), IsEmpty());
}

TEST_F(CompanionDrawsTest, SpiritChildrenAndPetsReRollWithMaterialsOfTheirOwn) {
    GiveMainPlayer({.level = 120});
    const Subtype none = 0;
    // The same panel serves both kinds of companion, and the id it is opened with decides which
    // dew is shown.
    const std::pair<u16, u16> kCases[]{{kBambooPanda, kClearingDew}, {kCloudSprite, kSpiritDew}};
    for (const auto& [companion, material] : kCases) {
        const ui::View window = Open(PanelEnum::SkillBaptizePanel, {companion})["Panel/BaptizeGroup"];
        EXPECT_EQ(SpriteIn(window["Material/Icon"]), GameHelper::GetItemIcon(material, none, CapitalType::Item, true))
            << companion;
        ClosePanel(PanelEnum::SkillBaptizePanel);
        StepFor(100);
    }
}

TEST_F(CompanionDrawsTest, CoinSummonsStopOnlyAtTheLimitAndNeverShowLessThanNone) {
    struct Case {
        u32 made;
        std::string_view left;
        bool sent;
    };
    // The limit is 20 a day; the server may count past it, and then decides itself.
    const Case kCases[]{{19, "Summons left today: 1", true}, {20, "Summons left today: 0", false},
                        {23, "Summons left today: 0", true}};
    for (const Case& c : kCases) {
        // A new player for each case resets the count of summons made, so the taps of one case
        // don't add to the next.
        GiveMainPlayer({.level = 120,
                        .money = {{MoneyType::Money, 100000}},
                        .numericals = {{MiscNumerical, MiscType::SummonSoulBoyCount, c.made}}});
        const ui::View window = Open(PanelEnum::RecruitspiritPanel)["Panel"];
        // 20 - 19 leaves 1 and 20 - 20 leaves 0. For 23 the difference would be below zero, and
        // the label must still say 0.
        EXPECT_EQ(TextIn(window["OrdinaryDesc"]), c.left) << c.made;
        Tap(window["OrdinaryBuyBtn"]);
        EXPECT_EQ(SummonsSent().size(), c.sent ? 1u : 0u) << c.made;
        EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
        ClosePanel(PanelEnum::RecruitspiritPanel);
        StepFor(100);
    }
    // Notices pile up over all three cases. Exactly one is expected, from the count of 20, so
    // neither 19 nor 23 may give any.
    EXPECT_THAT(ShownNotices(), ElementsAre("You have used all of today's summons"));
}

TEST_F(CompanionDrawsTest, TheFreeSummonAsksNothingAndAPaidOneAsksFirst) {
    GiveMainPlayer({.level = 120, .money = {{MoneyType::Diamond, 5000}}});
    const ui::View window = Open(PanelEnum::RecruitspiritPanel)["Panel"];
    EXPECT_TRUE(window["IngotsTreasureBtn/Once/FreeLab"]->active());
    Tap(window["IngotsTreasureBtn/Once"]);
    // The free summon is sent at once with the value 1. The paid one below carries the same value,
    // so the message itself doesn't say that it was free.
    EXPECT_THAT(SummonsSent(), ElementsAre(1));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));

    // The server's word that the free summon is used up. The open panel has to swap the free label
    // for the price without being reopened.
    Update(MiscNumerical, MiscType::SummonSoulBoy, 1);
    EXPECT_FALSE(window["IngotsTreasureBtn/Once/FreeLab"]->active());
    EXPECT_TRUE(window["IngotsTreasureBtn/Once/PayMoney"]->active());
    Tap(window["IngotsTreasureBtn/Once"]);
    // The earlier request was already taken, so an empty result means that this tap is waiting for
    // the confirmation.
    EXPECT_THAT(SummonsSent(), IsEmpty());
    Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
    StepFor(100);
    EXPECT_THAT(SummonsSent(), ElementsAre(1));
}

TEST_F(CompanionDrawsTest, EveryFeaturedChildOpensTheChildItShowsAsTheStripDrifts) {
    struct Case {
        std::string_view featured;  // empty: the sample list
        int rows;
    };
    // An entry that names no child gets no row, so the rows' entries are out of step with the list's from the start.
    const Case kCases[]{{"", 3}, {"9;21110;21111;21112;21113", 3}};
    for (const Case& c : kCases) {
        if (!c.featured.empty()) {
            // Replaces one row of the sample config and has to run before the panel is opened. The
            // 9 at the head of the list is the entry that names no child.
            LoadSampleTables({{"ui_config", "type  subtype  res\n122  2  " + std::string(c.featured)}});
        }
        GiveMainPlayer({.level = 120});
        const ui::View strip = Open(PanelEnum::RecruitspiritPanel)["Panel/HeadItemGroup/Grid"];
        // The strip drifts by itself; after a few seconds its rows have come round with other children.
        StepFor(4000);
        // The expected name is found through the icon the row shows at that moment, so the test
        // needn't know which child has drifted into which row.
        const std::map<std::string, std::string> kNames{{"Face801", "Cloud Sprite"},
                                                        {"Face802", "Lantern Child"},
                                                        {"Face803", "Peach Imp"},
                                                        {"Face804", "Star Wisp"}};
        int tapped = 0;
        ForEachRow(strip, [&](Row row, int) {
            // A row without a touch point can't be tapped and is passed over. The count after the
            // loop keeps the test from passing when too many rows are skipped.
            if (!ui::TouchPoint(*row.node())) return;
            // Read right before the tap, since the steps at the end of each turn let the strip
            // drift on.
            const std::string icon = SpriteIn(row["ItemIcon"]);
            Tap(row);
            const ui::View sheet = UIManager::Inst().GetPanelObject(PanelEnum::PetDetailedAttrPanel);
            // A failed ASSERT leaves just this lambda, so the remaining rows are still visited.
            // The row that failed isn't counted.
            ASSERT_TRUE(sheet);
            EXPECT_EQ(TextIn(sheet["Panel/TopGroup/NameGrid/PetName"]), kNames.at(icon)) << c.featured;
            ClosePanel(PanelEnum::PetDetailedAttrPanel);
            StepFor(100);
            ++tapped;
        });
        EXPECT_GE(tapped, c.rows) << c.featured;
        ClosePanel(PanelEnum::RecruitspiritPanel);
        StepFor(100);
    }
}

}  // namespace
}  // namespace ombrix
