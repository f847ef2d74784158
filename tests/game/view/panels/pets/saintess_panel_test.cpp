/*
 * Covers the saintess panel: the rules for locking skills, the confirmation before a re-roll, the
 * header shared by its pages and the automatic modes. The lock rules are plain functions tested
 * without a panel; the rest opens the panel on a given tab, changes the main player's numericals
 * and dispatches the matching update. Since several pages share one header, the tests check that
 * an update meant for one page does not overwrite what another shows. The last fixture relies on
 * the helpers of UpgradeTest to count automatic steps.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/pets/saintess_panel.h"
#include "game/view/ui/ui_manager.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

constexpr u16 kIncense = 20003;
constexpr u16 kJade = 20004;
constexpr u16 kSunfire = 20116;  // an orange skill
constexpr u16 kWard = 20112;     // a blue one

TEST(SaintessLocksTest, OneSkillAlwaysStaysFree) {
    struct Case {
        std::array<bool, SaintessPanel::kLockRows> locks;
        int row;
        int skills;
        bool allowed;
    };
    // With three skills and the first two locked, locking row 2 would leave nothing to re-roll, so
    // it is refused; a fourth skill leaves row 3 free and it is allowed. Having no skills at all
    // is refused too.
    for (const Case& c : {Case{{true, true, false, false}, 2, 3, false}, Case{{true, true, false, false}, 2, 4, true},
                          Case{{false, false, false, false}, 0, 1, false}, Case{{}, 0, 0, false},
                          Case{{false, false, false, false}, 1, 2, true},
                          // Rows beyond the fourth skill do not count, nor does the row asked about.
                          Case{{true, false, true, true}, 1, 6, false}, Case{{true, false, true, true}, 0, 6, true}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " of " << c.skills);
        EXPECT_EQ(SaintessPanel::CanLock(c.locks, c.row, c.skills), c.allowed);
    }
    // Row 0 is the lowest bit, so rows 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(SaintessPanel::LockMask({true, false, true, false}), 5);
}

class SaintessPanelTest : public PanelTest {
protected:
    SaintessPanelTest() { LoadSampleTables(); }

    ui::View ShowInstruments(std::vector<u16> pending) {
        // A reminder may still be open from an earlier case, and it would make the check for a new
        // one meaningless.
        ClosePanel(PanelEnum::ReminderPanel);
        ClosePanel(PanelEnum::SaintessPanel);
        PlayerUnit& player = GiveMainPlayer({.level = 40, .items = {{kIncense, 5}, {kJade, 5}}});
        // This has to be a reference: the kept and pending skills are written into the player
        // itself, before the panel opens and reads them.
        FaQiBaptizeSkillData& instrument = player.GetFaQiSkill(0);
        instrument.skills = {20111, 20113, 20114};
        instrument.baptizeSkillList = std::move(pending);
        const ui::View page = Open(PanelEnum::SaintessPanel, {SaintessTabType::FaQi})["Panel/InstrumentPanelGroup"];
        link.TakeSent();
        return page["SaintessFaqiPanelComponent"];
    }

    FakeLink link;
};

TEST_F(SaintessPanelTest, ALockedTabAtOpeningClosesThePanel) {
    // Level 35 is one short, so the requested tab is still locked.
    GiveMainPlayer({.level = 35});  // the aura opens at 36
    Open(PanelEnum::SaintessPanel, {SaintessTabType::LingQi});
    StepFor(100);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::SaintessPanel));
}

TEST_F(SaintessPanelTest, AFineSkillNotYetKeptIsOnlyRolledAwayOnConfirmation) {
    struct Case {
        std::vector<u16> pending;
        bool neverAsk;
        bool asks;
    };
    // A pending blue skill is rolled away without a question. One orange skill among the pending
    // ones is enough to ask, unless the player has turned this reminder off.
    for (const Case& c : {Case{{kWard}, false, false}, Case{{kWard, kSunfire}, false, true},
                          Case{{kSunfire}, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.pending.size() << " pending, never ask " << c.neverAsk);
        const ui::View page = ShowInstruments(c.pending);
        PlayerManager::Inst().SetReminderTips(IsTipsType::HighBaptize, c.neverAsk);
        Tap(page["BtnGaoJiXiLian"]);
        EXPECT_EQ(HasPanelOpened(PanelEnum::ReminderPanel), c.asks);
        if (c.asks) {
            // While the question is open nothing may be sent, or the fine skill would be lost
            // before the player has answered.
            EXPECT_TRUE(link.Take<C2SFaQiBaptizeMsg>().empty());
            Tap(UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel)->Find("Panel/TwoBtnReminderComponent/ConfirmBtn"));
            StepFor(100);
        }
        // The re-roll that runs is the kind that was pressed.
        const auto sent = link.Take<C2SFaQiBaptizeMsg>();
        // Asked or not, the press ends in exactly one request, so confirming neither drops nor
        // doubles it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].higher);
        EXPECT_FALSE(sent[0].save);
    }
}

TEST_F(SaintessPanelTest, AnAscensionUpdateLeavesTheHeaderOfTheSaintessPage) {
    GiveMainPlayer({.level = 40, .numericals = {{NumericalType::XuanNvLevel, 0, 7}}});
    const ui::View panel = Open(PanelEnum::SaintessPanel, {SaintessTabType::FeiSheng})["Panel"];
    // The panel opens on the ascension page and then changes tabs, so the ascension page has been
    // built and could still react to updates while hidden.
    Tap(panel["ScrollView/TogglesGroup/Saintess"]);
    ASSERT_TRUE(panel["SaintessInfo/TopGroup/StageImg"]->active());

    // Level 3 differs from the saintess level 7, so a header redrawn by the wrong page would show
    // up in the label.
    MainPlayer()->SetNumerical(NumericalType::XuanNvFeiShengLevel, 1, 3);
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::XuanNvFeiShengLevel, Subtype{1});
    EXPECT_TRUE(panel["SaintessInfo/TopGroup/StageImg"]->active());
    EXPECT_EQ(TextIn(panel["SaintessInfo/TopGroup/StageImg/StageLab"]), "7");
}

TEST_F(SaintessPanelTest, TheInstrumentsShowTheirOwnFightPower) {
    // The powers are told apart by subtype: 900 belongs to the saintess and 250 to the
    // instruments. The same label shows whichever belongs to the open tab.
    GiveMainPlayer({.level = 40,
                    .numericals = {{NumericalType::FightPower, ToNumber(NumericalType::XuanNvLevel), 900},
                                   {NumericalType::FightPower, ToNumber(NumericalType::FaQiCount), 250}}});
    const ui::View panel = Open(PanelEnum::SaintessPanel, {SaintessTabType::FaQi})["Panel"];
    const ui::View power = panel["SaintessInfo/TopGroup/FightPowerComponent/PowerValue"];
    EXPECT_EQ(TextIn(power), "z250");
    MainPlayer()->SetNumerical(NumericalType::FightPower, ToNumber(NumericalType::FaQiCount), 300);
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::FightPower, Subtype{ToNumber(NumericalType::FaQiCount)});
    EXPECT_EQ(TextIn(power), "z300");
    Tap(panel["ScrollView/TogglesGroup/Saintess"]);
    EXPECT_EQ(TextIn(power), "z900");
}

/// Leaving a page stops its automatic mode, with the step it had armed; coming back does not start it again.
class SaintessAutoTest : public UpgradeTest {};

TEST_F(SaintessAutoTest, LeavingAPageEndsItsAutomaticMode) {
    using enum NumericalType;
    struct Case {
        SaintessTabType tab;
        const char* autoButton;
        // `line` is the numerical whose requests count as steps, and `answer` the one whose update
        // arms the next step. Ascension uses the same numerical for both.
        NumericalType line, answer;
        u16 subtype;
    };
    const Case kCases[]{
        {SaintessTabType::Saintess,
         "SaintessPanelGroup/SaintessPanelComponent/UpgradeGroup/UpgradeComponent/MaterialGroup/BtnAuto", XuanNvLevel,
         XuanNvExp, 0},
        {SaintessTabType::HuaNian, "FlowerChariotPanelGroup/AdvancePanelComponent/TopGroup/AdvanceGroup/AutoUpgradeBtn",
         HuaNianLevel, HuaNianExp, 0},
        {SaintessTabType::FeiSheng,
         "FlyingUpPanelGroup/SaintessUpPanelComponent/UpgradeGroup/UpgradeComponent/MaterialGroup/BtnAuto",
         XuanNvFeiShengLevel, XuanNvFeiShengLevel, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "tab " << ToNumber(c.tab));
        ClosePanel(PanelEnum::SaintessPanel);
        host().Step();
        GiveMainPlayer({.level = 60,
                        .numericals = {{XuanNvLevel, 0, 5}, {HuaNianLevel, 0, 2}, {XuanNvFeiShengLevel, 1, 5}},
                        .items = {{20001, 100}, {20002, 100}, {1019, 100}}});
        const ui::View panel = Open(PanelEnum::SaintessPanel, {c.tab})["Panel"];
        // Discards steps already recorded, so that the next count is the tap's alone.
        TakeSteps(c.line);
        Tap(panel[c.autoButton]);
        EXPECT_EQ(TakeSteps(c.line), 1u);

        // The answer arms the next step; the tab changes before it runs.
        Update(c.answer, c.subtype, MainNumerical(c.answer, c.subtype) + 1);
        // The tab left must differ from the tab entered, so the saintess page goes to ascension
        // and the others go to the saintess page.
        Tap(panel[c.tab == SaintessTabType::Saintess ? "ScrollView/TogglesGroup/FeiSheng"
                                                     : "ScrollView/TogglesGroup/Saintess"]);
        StepFor(kPause);
        EXPECT_EQ(TakeSteps(c.line), 0u);

        // The tab's number is used as the index of its toggle, so the toggles must stand in the
        // order of the enum.
        Tap(panel["ScrollView/TogglesGroup"].Child(ToNumber(c.tab)));
        // A further answer on the reopened page would arm a step if the mode were still on.
        Update(c.answer, c.subtype, MainNumerical(c.answer, c.subtype) + 1);
        StepFor(kPause);
        EXPECT_EQ(TakeSteps(c.line), 0u);
    }
}

}  // namespace
}  // namespace ombrix
