/*
 * Drives the boss page with server messages and taps and reads back its texts, drops and models.
 * The fixture loads the tables, a hero and the scene timers; SendBoss then plays the server's
 * answer, and the clock is set where the hour matters. The time label depends on both the message
 * and the hour at which it arrives, so a test has to move the clock before it sends. What the page
 * sends is collected by the fake link and judged after each tap.
 */
#include "game/net/messages.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/guild/troops_boss_component.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kBoneLady = 208;  // the guild boss
constexpr u16 kNightFiend = 212;  // the cross-server boss

/// The guild boss's window, and the cross-server boss's page as its host loads it. The guild boss is out from 20:00
/// to 20:30, the cross-server one from 16:00 to 16:30.
class TroopsBossTest : public PanelTest {
protected:
    TroopsBossTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 60, .troopsID = 7, .numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        SceneManager::Inst().InitTimerGroup();
    }

    // Throws away what opening the page sent, so that a later Take finds only what the test's own
    // taps caused.
    ui::View OpenGuildBoss() {
        const ui::View page = Open(PanelEnum::TroopsBossPanel)["Panel/TroopsBossComponent"];
        link.TakeSent();
        return page;
    }

    // An owner of 0 stands for a boss without one: the list of owners then stays empty. With
    // another id, one entry named Lin goes along, and that is the name the page shows.
    void SendBoss(SceneRuleType type, u16 monster, u32 owner = 0, u32 deadTime = 0, u32 rebirth = 0) {
        StBossData boss{.monsterID = monster, .index = 1, .owerID = owner, .deadTime = deadTime, .rebirth = rebirth};
        if (owner != 0) boss.owerDatas.push_back({.name = "Lin", .serverID = 1});
        link.Push(S2CBossDataMsg{type, {boss}});
    }

    static size_t Models(ui::View page) { return page["ModelShow"]->childCount(); }
    static size_t Drops(ui::View page) {
        size_t shown = 0;
        // The bool adds 0 or 1, so hidden cells in the grid are not counted as drops.
        ForEachRow(page["BossRewardGrid"], [&](Row cell, int) { shown += ui::IsShown(*cell.node()); });
        return shown;
    }

    FakeLink link;
};

TEST_F(TroopsBossTest, TheDropsComeFirstAndTheBossWithItsAnswer) {
    StepTo("2019-06-10 20:10");
    const ui::View page = OpenGuildBoss();
    EXPECT_EQ(Drops(page), 3u);
    EXPECT_EQ(Models(page), 0u);
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "");

    SendBoss(SceneRuleType::TroopsBoss, kBoneLady, 9);
    EXPECT_EQ(TextIn(page["OwnerGroup/OwnerLab"]), "Lin");
    // The window ends at 20:30 and the clock stands at 20:10, which leaves 20 minutes.
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Closes in 00:20:00");
    EXPECT_EQ(Models(page), 1u);
    Audit(PanelEnum::TroopsBossPanel);

    // Another rule's boss leaves the page as it is.
    SendBoss(SceneRuleType::CrossBoss, kNightFiend);
    // That message had no owner, so a page that took it would have lost the name.
    EXPECT_EQ(TextIn(page["OwnerGroup/OwnerLab"]), "Lin");

    Tap(page["ChallengeBtn"]);
    EXPECT_EQ(link.Take<C2SSceneRuleEnterMsg>().size(), 1u);
    Tap(page["RewardRankBtn"]);
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::RewardPreviewPanel));
}

TEST_F(TroopsBossTest, ADeadGuildBossCountsToItsRevivalAndTheCrossServerOneToTheWindowsEnd) {
    const u32 dead = LocalTime("2019-06-10 20:05");
    const u32 back = LocalTime("2019-06-10 20:15");
    StepTo("2019-06-10 20:05");
    ui::View page = OpenGuildBoss();
    SendBoss(SceneRuleType::TroopsBoss, kBoneLady, 9);
    // The 1 is the index that SendBoss gives its boss.
    link.Push(S2CBossDeadMsg{SceneRuleType::TroopsBoss, 1, dead, back});
    // From 20:05 to the revival at 20:15. The window's end, 25 minutes away, does not count while
    // the guild boss is dead.
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Revives in 00:10:00");
    EXPECT_EQ(Models(page), 1u);

    // At the revival the count stops and the text stays until the next update.
    StepFor(10 * 60 * 1000 + 2000);
    // The clock is two seconds past the revival, yet the last text drawn by the count is still
    // there.
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Revives in 00:00:01");

    // The cross-server panel's boss tab.
    StepTo("2019-06-11 16:20");
    const Ref<Node> screen = Node::Create("Screen");
    screen->Add<ui::Root>();
    page = LoadPage(screen, "TroopsBossComponent");
    page.Find<TroopsBossComponent>("")->Init(SceneRuleType::CrossBoss);
    // This boss is dead too and returns in 5 minutes, but the label must show the 10 minutes from
    // 16:20 to 16:30.
    SendBoss(SceneRuleType::CrossBoss, kNightFiend, 0, LocalTime("2019-06-11 16:19"), LocalTime("2019-06-11 16:25"));
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Closes in 00:10:00");
    EXPECT_EQ(TextIn(page["OwnerGroup/OwnerLab"]), "");
}

TEST_F(TroopsBossTest, OutsideTheWindowThePageShowsTheHoursAndRefusesTheChallenge) {
    // The clock is left at the fixture's starting time, which lies outside the window.
    const ui::View page = OpenGuildBoss();
    SendBoss(SceneRuleType::TroopsBoss, kBoneLady);
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Open daily 20:00-20:30");
    Tap(page["ChallengeBtn"]);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("It is not open at this hour"));

    // The window opens at 20:00 sharp: the next update counts its 30 minutes.
    StepTo("2019-06-10 20:00");
    SendBoss(SceneRuleType::TroopsBoss, kBoneLady);
    EXPECT_EQ(TextIn(page["TimeGroup/TimeLab"]), "Closes in 00:30:00");
}

}  // namespace
}  // namespace ombrix
