/*
 * Follows the guild war's entry page through the states it can be in: closed before the war, a
 * standing gate, a fallen gate, and no guild at all. OpenEntry sets the clock and then opens the
 * page, in that order, because the page picks its closed or open half when it opens and keeps it.
 * SendGate plays the server's word on the gate's health and shield, from which the bars, the
 * countdown and the way in are drawn. Taps are judged by the enter requests in the fake link,
 * where index 0 attacks the gate and index 1 goes in.
 */
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kGuildID = 7;
constexpr SceneRuleType kWar = SceneRuleType::TroopsBattle;

/// The guild war's entry for a member of "Lotus". The war is open daily from 20:30 to 21:00.
class TroopsFightTest : public PanelTest {
protected:
    // The hero's guild id and the pushed guild data must name the same guild, or the hero would
    // not count as a member of Lotus.
    TroopsFightTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 80, .troopsID = kGuildID, .numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        link.Push(S2CTroopsInfoMsg{{.id = kGuildID, .name = "Lotus", .level = 3}, {}});
        SceneManager::Inst().InitTimerGroup();
    }

    ui::View OpenEntry(std::string_view at) {
        StepTo(at);
        const ui::View entry = Open(PanelEnum::TroopsFightPanel)["Panel"];
        return entry;
    }

    // The gate is the boss with index 0 under the war's rule. The shield is given in
    // ten-thousandths, and shieldTime is the moment when a broken shield returns.
    void SendGate(u64 hp, u64 maxHp, u16 shield = 0, u32 shieldTime = 0) {
        link.Push(S2CBossDataMsg{kWar, {{.index = 0, .hp = hp, .maxHp = maxHp, .shield = shield, .shieldTime = shieldTime}}});
    }

    static float Bar(ui::View bar) { return bar.Find<ui::ProgressBar>("")->value(); }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsFightTest, BeforeTheWarThePageShowsItsRewardsTheLastWinnerAndWhenItOpens) {
    const ui::View entry = OpenEntry("2019-06-10 20:00");
    // While closed, the page asks for the last winner and the ranking, but not for the gate.
    const auto asked = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, NumericalType::ClientUseUpdate);
    EXPECT_EQ(asked[0].subtype, ToNumber(ClientUseUpdateType::LastTroopsBattleWiner));
    EXPECT_EQ(link.Take<C2SSceneRankMsg>().size(), 1u);
    EXPECT_THAT(link.Take<C2SBossDataMsg>(), IsEmpty());

    EXPECT_TRUE(IsShown(entry["CloseGroup"]));
    EXPECT_FALSE(IsShown(entry["OpenGroup"]));
    EXPECT_EQ(TextIn(entry["TimeLab"]), "The war opens daily at 20:30");
    link.Push(S2CLastTroopsBattleWinerMsg{"Storm", 3, "Lian"});
    // The winner's name and server number are joined: Lian of server 3.
    EXPECT_EQ(TextIn(entry["CloseGroup/WinnerGroup/NameLab"]), "Lian.S3");
    EXPECT_EQ(TextIn(entry["CloseGroup/WinnerGroup/TroopsLab"]), "Storm");
    Audit(PanelEnum::TroopsFightPanel, "closed");

    // The page keeps its state when the war opens meanwhile; the hidden gate is not redrawn, nor counts down.
    StepTo("2019-06-10 20:31");
    EXPECT_TRUE(IsShown(entry["CloseGroup"]));
    const ui::View shieldLab = entry["OpenGroup/GateGroup/ShieldGroup/Value"];
    // Keeps the hidden label's text as it is, whatever that may be, to show that it does not
    // change.
    const std::string before = TextIn(shieldLab);
    // In an open page this message would start a countdown: no shield, and a return ten minutes
    // later.
    SendGate(500, 1000, 0, LocalTime("2019-06-10 20:41"));
    StepFor(2000);
    EXPECT_EQ(TextIn(shieldLab), before);
    Tap(entry["CloseGroup/RewardRankBtn"]);
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::RewardPreviewPanel));
}

TEST_F(TroopsFightTest, TheGateShowsItsHealthAndShieldAndOnceFallenTheWayIn) {
    const ui::View entry = OpenEntry("2019-06-10 20:40");
    EXPECT_EQ(link.Take<C2SBossDataMsg>().size(), 1u);
    // From 20:40 to the end at 21:00.
    EXPECT_EQ(TextIn(entry["TimeLab"]), "Ends in 20:00");
    const ui::View gate = entry["OpenGroup/GateGroup"];

    struct Case {
        u64 hp, maxHp;
        u16 shield;
        const char* health;
        float bar;
        const char* shieldText;
        float shieldBar;
    };
    // 4 of 1000 is 0.4%, but a standing gate never reads below 1% nor its bar below 0.1. 456 of
    // 1000 is 45.6%, cut to 45% in the text while the bar keeps 0.456; likewise a shield of 2550
    // gives 25% and 0.255. A maximum of 0 must not be divided by and gives the lowest values.
    for (const Case& c : {Case{4, 1000, 10000, "1%", 0.1f, "100%", 1.0f}, Case{456, 1000, 2550, "45%", 0.456f, "25%", 0.255f},
                          Case{5, 0, 0, "1%", 0.1f, "0%", 0.0f}}) {
        SCOPED_TRACE(c.health);
        // The cases go to the same open page one after the other, so each must overwrite what the
        // last one drew.
        SendGate(c.hp, c.maxHp, c.shield);
        EXPECT_TRUE(IsShown(gate));
        EXPECT_FALSE(IsShown(entry["OpenGroup/FallenGroup"]));
        EXPECT_EQ(TextIn(gate["HpGroup/Value"]), c.health);
        EXPECT_FLOAT_EQ(Bar(gate["HpGroup/Slider"]), c.bar);
        EXPECT_EQ(TextIn(gate["ShieldGroup/Value"]), c.shieldText);
        EXPECT_FLOAT_EQ(Bar(gate["ShieldGroup/Slider"]), c.shieldBar);
    }
    Audit(PanelEnum::TroopsFightPanel, "gate");

    // Another rule's boss changes nothing; a fallen gate leads in.
    link.Push(S2CBossDataMsg{SceneRuleType::TroopsBoss, {{.index = 1, .hp = 0, .maxHp = 10}}});
    // The other boss has no health left, so taking its message would have felled the gate.
    EXPECT_TRUE(IsShown(gate));
    // Health 0 is what makes the gate fallen; the 1% floor does not apply to it.
    SendGate(0, 1000);
    EXPECT_FALSE(IsShown(gate));
    Tap(entry["OpenGroup/FallenGroup/EnterBtn"]);
    const auto entered = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(entered.size(), 1u);
    // Index 1 leads inside, unlike the 0 of an attack on the gate.
    EXPECT_EQ(entered[0].index, 1);

    // After the war's hours the way in is refused.
    StepTo("2019-06-10 21:00");
    // The page still shows the button after the war, so the hour has to be checked at the tap.
    Tap(entry["OpenGroup/FallenGroup/EnterBtn"]);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("It is not open at this hour"));
}

TEST_F(TroopsFightTest, ABrokenShieldCountsToItsReturnAndStopsThere) {
    const ui::View entry = OpenEntry("2019-06-10 20:40");
    SendGate(500, 1000, 0, LocalTime("2019-06-10 20:41"));
    const ui::View label = entry["OpenGroup/GateGroup/ShieldGroup/Value"];
    EXPECT_EQ(TextIn(label), "Shield back in 00:01:00");
    // Ten seconds longer than the minute left: the count must stop at zero and not run below it.
    StepFor(70'000);
    EXPECT_EQ(TextIn(label), "Shield back in 00:00:00");
    // A full shield ends the countdown. The two seconds after it would let a leftover count write
    // over the percentage.
    SendGate(500, 1000, 10000);
    StepFor(2000);
    EXPECT_EQ(TextIn(label), "100%");

    // A shield that stands again before its time keeps its percentage.
    SendGate(500, 1000, 0, LocalTime("2019-06-10 20:43"));
    // The clock has run 72 seconds since 20:40 and stands at 20:41:12, so 20:43 is 1 minute 48
    // seconds away.
    EXPECT_EQ(TextIn(label), "Shield back in 00:01:48");
    SendGate(500, 1000, 5000);
    StepFor(2000);
    EXPECT_EQ(TextIn(label), "50%");
}

TEST_F(TroopsFightTest, TheGateMayBeAttackedOncePerCoolDownAlsoAcrossReopening) {
    ui::View entry = OpenEntry("2019-06-10 20:40");
    SendGate(500, 1000);
    Tap(entry["OpenGroup/GateGroup/AttackBtn"]);
    auto attacks = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].index, 0);
    // The second tap follows with no time between, so it earns a notice and sends nothing.
    Tap(entry["OpenGroup/GateGroup/AttackBtn"]);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("The gate cannot be attacked again so soon"));

    // The cool-down is the player's: it ends while the page is closed.
    UIManager::Inst().CloseAllPanel();
    host().Step();
    // Ten and a half seconds are enough for the cool-down to end, though no page is open to count
    // it.
    StepFor(10'500);
    // Opened directly, since OpenEntry would ask for 20:40 and the clock is already beyond it. The
    // new page needs the gate's data sent again.
    entry = Open(PanelEnum::TroopsFightPanel)["Panel"];
    SendGate(500, 1000);
    Tap(entry["OpenGroup/GateGroup/AttackBtn"]);
    EXPECT_EQ(link.Take<C2SSceneRuleEnterMsg>().size(), 1u);
}

TEST_F(TroopsFightTest, TheRankingCountsItsPlacesFromZeroAndBlanksTheRest) {
    const ui::View entry = OpenEntry("2019-06-10 20:40");
    const ui::View ranking = entry["OpenGroup/RankGroup"];
    // Before any ranking has come, the hero's line already has a text for no rank and no damage.
    EXPECT_EQ(TextIn(ranking["SelfLab"]), "My rank: Unranked   Damage: 0");

    // The rows' index counts from 0, so Bao's 1 is shown as place 2. The hero's own entry, the
    // last in the message, counts from 1: its 2 is shown unchanged.
    link.Push(S2CSceneRankMsg{kWar, 0, {{.index = 0, .name = "Lian", .rankValue = 900}, {.index = 1, .name = "Bao", .rankValue = 400}},
                              {.index = 2, .rankValue = 400}});
    EXPECT_EQ(TextIn(ranking["SelfLab"]), "My rank: 2   Damage: 400");
    EXPECT_EQ(TextIn(ranking["Rows/Rank1/RankLab"]), "1.Lian");
    EXPECT_EQ(TextIn(ranking["Rows/Rank2/RankLab"]), "2.Bao");
    EXPECT_EQ(TextIn(ranking["Rows/Rank2/DamageLab"]), "400");
    // The message fills two places, and the third row loses its text instead of showing a number
    // without a name.
    EXPECT_EQ(TextIn(ranking["Rows/Rank3/RankLab"]), "");
    EXPECT_EQ(TextIn(ranking["Rows/Rank3/DamageLab"]), "");
}

TEST_F(TroopsFightTest, WithoutAGuildThePageClosesAtOnce) {
    // Takes away the guild that the fixture gave, before the page is opened.
    TroopsManager::Inst().RecverDismissTroops();
    StepTo("2019-06-10 20:40");
    Open(PanelEnum::TroopsFightPanel);
    // The closing takes effect within one step, after which the panel is no longer found.
    host().Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::TroopsFightPanel));
}

}  // namespace
}  // namespace ombrix
