/*
 * Opens the reminder panel with one kind of request after another and checks the single card it
 * shows. The fixture first loads small tables and a main player, because cards under test draw
 * names, attributes and rewards from them. Both forms of Show end in one RemindData handed to the
 * panel as its open argument; the view of the active card comes back, and the test reads or taps
 * it. What a tap did is then read from a captured callback, the player's state or the messages
 * taken from a FakeLink.
 */
#include "game/player/player_manager.h"
#include "game/view/ui/panel_parts.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr PanelEnum kPanel = PanelEnum::ReminderPanel;
constexpr u32 kPet = 301;

class ReminderTest : public PanelTest {
protected:
    ReminderTest() {
        LoadSampleTables({{"bad_word", "id  content\n 65001  darn"},
                          {"dynamic", "type  subtype  firstCapitals  secondCapitals\n 7  1  1024|1  1025|1"},
                          {"item", "id  type  name\n 65001  MingGe  Stone"},
                          {"numerical", R"(
            type                  subtype  level  name      attributes        incomes
            MingGeUpgradeLevel    65001    0,1    -         HP|100;DC|10      -
            MingGeIntensifyLevel  65001    2      -         HP|5;PhysicDef|7  -
            MingGeAwakenLevel     65001    3      -         HP|40             -
            250                   0        0      Sky Gate  -                 $Money|900;1001|3
        )"}});
        GiveMainPlayer();
    }

    /// Gives the one card that shows.
    ui::View Show(RemindData data) {
        ClosePanel(kPanel);
        const ui::View cards = Open(kPanel, {Value::Of(std::move(data))})["Panel"];
        std::vector<Ref<Node>> shown = cards->children();
        std::erase_if(shown, [](Ref<Node> card) { return !card->active(); });
        EXPECT_EQ(shown.size(), 1);
        // The count above is an EXPECT, which lets the function go on, so at() is used: it throws
        // on an empty list, where an index would be undefined behaviour.
        return shown.at(0);
    }

    ui::View Show(ReminderType type, std::string message, u32 value = 0) {
        RemindData data;
        data.type = type;
        data.msg = std::move(message);
        data.value = value;
        return Show(std::move(data));
    }
};

TEST_F(ReminderTest, OnlyConfirmingRunsTheCallbackAndOnlyAfterThePanelHasGone) {
    std::vector<int> confirmed;
    RemindData question;
    question.type = ReminderType::TwoButton;
    question.msg = "Spend 200 diamonds on one more boss challenge?";
    question.args = {7};
    question.confirmCallback = [&](const Args& args) {
        EXPECT_FALSE(HasPanelOpened(kPanel));
        confirmed.push_back(args.Get<int>(0));
    };

    // Show takes its data by value, so question can be shown again below. The cancelled round must
    // add nothing to confirmed, which is why the final list holds a single 7.
    Tap(Show(question)["CancelBtn"]);
    const ui::View card = Show(question);
    EXPECT_FALSE(card["Toggle"]->active());
    Audit(kPanel);
    Tap(card["ConfirmBtn"]);
    StepFor(100);
    EXPECT_THAT(confirmed, testing::ElementsAre(7));

    Open(kPanel, {"no request"});
    EXPECT_FALSE(HasPanelOpened(kPanel));
}

TEST_F(ReminderTest, AQuestionThatNamesItsAskerDoesNothingOnceThatIsGone) {
    const Ref<Node> asker = Node::Create("Asker");
    int confirmed = 0;
    // The first round has a living asker and counts one; the second destroys it before the tap and
    // must add nothing, so the total is 1.
    for (const bool askerLeaves : {false, true}) {
        Confirm(asker, "Sure?", [&] { ++confirmed; });
        if (askerLeaves) asker->Destroy();
        host().Step();
        Tap(UIManager::Inst().GetPanelObject(kPanel)->Find("Panel/TwoBtnReminderComponent/ConfirmBtn"));
        StepFor(100);
    }
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ReminderTest, TheSwitchIsStoredAtOnce) {
    RemindData question;
    question.type = ReminderType::TwoButton;
    question.msgs = {"Buy one more challenge?", "Left today: 3", "VIP 4 may buy 6 a day"};
    question.otherValue = ToNumber(IsTipsType::Treasure);
    const ui::View card = Show(question);
    EXPECT_EQ(TextIn(card["Desc"]), question.msgs[0]);

    for (const u32 expected : {1, 0}) {
        Tap(card["Toggle"]);
        EXPECT_EQ(PlayerManager::Inst().GetReminderTipsValue(IsTipsType::Treasure), expected);
    }
    Audit(kPanel, "switch");
}

TEST_F(ReminderTest, OddsSkipMalformedEntries) {
    // Rates are parts of ten thousand: 2500 reads 25% and 75 reads 0.75%. The entry 1002 has no
    // rate, and 9|5 gets no row either, so two of the four remain.
    const ui::View rows = Show(ReminderType::TreasureProbability, "1001|2500;1002;9|5;1004|75")["ScrollView/Grid"];
    ASSERT_EQ(rows->childCount(), 2);
    EXPECT_EQ(TextIn(rows.Child(0)["Count"]), "25%");
    EXPECT_EQ(TextIn(rows.Child(1)["Count"]), "0.75%");
    Audit(kPanel, "odds");
}

TEST_F(ReminderTest, AMapCardFollowsTheStage) {
    struct Case {
        u32 stage;
        bool sceneName, leftName;
        std::string_view state;
    };
    // The second map has the stages 6 to 10.
    for (const Case& c : {Case{11, true, false, "cleared"}, Case{10, true, false, "exploring"},
                          Case{6, false, false, "exploring"}, Case{5, false, true, ""}}) {
        // The stage is the player's PassLevelID. For map 2, stage 11 lies past its end and reads
        // cleared, 10 and 6 are its last and first and read exploring, and 5 still lies before it.
        GiveMainPlayer({.numericals = {{NumericalType::PassLevelID, 0, c.stage}}});
        const ui::View card = Show(ReminderType::MapReminderTips, "", 2);
        EXPECT_EQ(card["SceneName"]->active(), c.sceneName) << c.stage;
        EXPECT_EQ(card["LeftName"]->active(), c.leftName) << c.stage;
        EXPECT_THAT(TextIn(card["needLevel"]), HasSubstr(c.state));
    }
    Audit(kPanel, "map");
}

TEST_F(ReminderTest, FateStonesAreSummed) {
    GiveMainPlayer({.numericals = {{NumericalType::MingGeIntensifyLevel, EquipType::MingGe2, 2}},
                    .equips = {{EquipType::MingGe2, 65001}, {EquipType::YellowMingGe1, 65001}}});
    const ui::View lines = Show(ReminderType::MingGeAttr, "")["AttrGroup"];
    // HP, DC and PhysicDef give the three lines. HP is 100 + 5 for the stone intensified to 2,
    // plus 2 x 100 for the yellow one: 305.
    ASSERT_EQ(lines->childCount(), 3);
    EXPECT_EQ(TextIn(lines.Child(0)), "HP+305");  // the yellow stone counts twice
    Audit(kPanel, "fate");

    // Awakened, the yellow stone counts its awakening's row in place of its first level's.
    MainPlayer()->GetEquip(EquipType::YellowMingGe1)->SetAwakenLevel(3);
    // The yellow stone now gives 100 + 40 instead of 2 x 100, so with the other stone's 105 the
    // sum is 245.
    EXPECT_EQ(TextIn(Show(ReminderType::MingGeAttr, "")["AttrGroup"].Child(0)), "HP+245");
}

TEST_F(ReminderTest, APetsNameIsCheckedBeforeItIsSent) {
    FakeLink link;
    const ui::View card = Show(ReminderType::PetChangeName, "Tiger", kPet);
    Audit(kPanel, "rename");
    const auto rename = [&](std::string_view name) {
        card.Find<ui::TextInput>("RoleName")->SetValue(name);
        Tap(card["ConfirmBtn"]);
    };
    // One letter is too short and seven are too long; Odarn has a fitting length but contains a
    // word from the bad_word table.
    for (const std::string_view name : {"A", "Stripes", "Odarn"}) rename(name);
    EXPECT_TRUE(link.Take<C2SPetChangeNameMsg>().empty());
    EXPECT_THAT(ShownNotices(), Contains(HasSubstr("2 to 6")));

    // Six letters are the upper bound and pass. The test pushes no answer, so the new name and the
    // closed panel must follow from the tap itself.
    rename("Stripe");
    EXPECT_EQ(link.Take<C2SPetChangeNameMsg>().size(), 1);
    EXPECT_EQ(MainPlayer()->GetPetName(kPet), "Stripe");
    EXPECT_FALSE(HasPanelOpened(kPanel));
}

TEST_F(ReminderTest, TheOtherCardsShowTheirSubject) {
    EXPECT_EQ(TextIn(Show(ReminderType::OneButton, "The code was accepted.")["Desc"]), "The code was accepted.");
    Audit(kPanel, "notice");
    EXPECT_THAT(TextIn(Show(ReminderType::BaptizaTips, "", kPet)["Desc"]), HasSubstr("Skill Tome"));
    Audit(kPanel, "reroll");
    // 250 is the type of the numerical row whose incomes list money and item 1001, hence two
    // rewards.
    EXPECT_EQ(Show(ReminderType::GuardLingXiao, "", 250)["RewardGrid"]->childCount(), 2);
    Audit(kPanel, "guard");
    EXPECT_TRUE(Show(ReminderType::YuanZhengReminder, "Your line-up has a free place.", 1)["BtnTeam/Prompt"]->active());
    Audit(kPanel, "expedition");
}

}  // namespace
}  // namespace ombrix
