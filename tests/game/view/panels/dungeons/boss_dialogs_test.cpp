/*
 * Checks the smaller dialogs around bosses: the field boss dialog, the ranking and reminder lists,
 * and the two dialogs about a treasure box. The fixture starts from a level 120 player who holds
 * one ticket, and empties the link so that later checks see just what a test causes. State comes
 * in as pushed server messages or as numbers set on the player, and goes out as labels, notices,
 * open panels and requests. Taking a message type from the link also removes it, so a later check
 * that nothing was sent covers the time since the last take.
 */
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr u64 kHealth = 1'000'000;
constexpr u32 kPlayerID = 1001;

class BossDialogsTest : public PanelTest {
protected:
    BossDialogsTest() {
        LoadSampleTables();
        // The id and the name matter to the tests: a boss whose owner id is kPlayerID counts as
        // held by this player, and the rankings list the player as Tester.
        GiveMainPlayer({.id = kPlayerID,
                        .name = "Tester",
                        .level = 120,
                        .vipLevel = 6,
                        .numericals = {{BackpackGridCount, 0, 100}},
                        .items = {{21701, 1}}});
        _link.TakeSent();
    }

    u32 Now() const { return OmbrixTime::timestamp(); }
    static bool IsOpen(PanelEnum panel) { return UIManager::Inst().HasPanelOpened(panel); }

    // Writes the number first and then announces it, so that a dialog already open reads the new
    // value when the event reaches it. Tests that set numbers before opening a dialog use
    // SetNumerical alone.
    void SetMisc(MiscType type, u32 value) {
        MainPlayer()->SetNumerical(MiscNumerical, type, value);
        Dispatch<EventTypes::UpdateNumerical>(MiscNumerical, type);
    }
    // Drains the number updates sent since the last call and keeps the subtype and value of each,
    // in the order sent.
    std::vector<std::pair<u32, u32>> BoxCommands() {
        std::vector<std::pair<u32, u32>> commands;
        for (const auto& sent : _link.Take<C2SUpdateNumericalMsg>()) commands.emplace_back(sent.subtype, sent.value);
        return commands;
    }

    // Builds a boss at full health with no owner, no times and a zero status; tests then set the
    // fields they need. The index must have a row in the scene rules, as the result is
    // dereferenced unchecked.
    StBossData FieldBoss(u16 index) const {
        return {.monsterID = DataConfigFactory::GetSceneRule(SceneRuleType::FieldBoss, index)->showMonster,
                .index = index,
                .hp = kHealth,
                .maxHp = kHealth};
    }
    void Tell(std::vector<StBossData> bosses) {
        _link.Push(S2CBossDataMsg{SceneRuleType::FieldBoss, std::move(bosses)});
    }

    FakeLink _link;
};

// The field boss dialog

TEST_F(BossDialogsTest, TheFleeCountdownCoversItsLastTwentyFiveMinutes) {
    // The bound is 25 x 60 = 1500 seconds and belongs to the countdown: 1500 ahead shows 25:00,
    // one second more does not count down yet, and a time already past does not either.
    for (const auto& [ahead, shown] : {std::pair(1500, "25:00"), std::pair(1501, "Not fleeing"),
                                       std::pair(-5, "Not fleeing")}) {
        StBossData boss = FieldBoss(1);
        boss.deadTime = Now() + ahead;
        Tell({boss});
        const ui::View panel = Open(PanelEnum::YeWaiBossPanel, {u32{1}})["Panel"];
        EXPECT_EQ(TextIn(panel["BottomGroup/BossAttrGroup/TaopaoLab/Lab"]), shown) << ahead;
        UIManager::Inst().ClosePanel(PanelEnum::YeWaiBossPanel, false);
    }
}

TEST_F(BossDialogsTest, ChallengesAreRefusedForAnotherHeldBossAFallenOneAndTheRestingHours) {
    StBossData held = FieldBoss(2);
    held.owerID = kPlayerID;
    held.owerDatas = {{.name = "Tester", .sex = SexType::Male, .job = JobType::RenZu}};
    Tell({FieldBoss(1), held});
    ui::View panel = Open(PanelEnum::YeWaiBossPanel, {u32{1}})["Panel"];
    host().Step();
    Tap(panel["BottomGroup/ChallengeBtn"]);
    host().Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("You already hold Dune Wyrm (Lv.80). Defeat it first."));
    UIManager::Inst().ClosePanel(PanelEnum::YeWaiBossPanel, false);

    for (const auto& [status, notice] : {std::pair(1, "This boss has been defeated"),
                                         std::pair(2, "This boss has left")}) {
        StBossData boss = FieldBoss(2);
        boss.status = static_cast<u8>(status);
        // Only the defeated boss has its health taken away. The one that left keeps full health,
        // so its refusal must come from the status.
        if (status == 1) boss.hp = 0;
        Tell({boss});
        panel = Open(PanelEnum::YeWaiBossPanel, {u32{2}})["Panel"];
        EXPECT_EQ(TextIn(panel["BottomGroup/BossAttrGroup/EnterLab/Lab"]), "You cannot challenge it now");
        host().Step();
        Tap(panel["BottomGroup/ChallengeBtn"]);
        host().Step();
        // Earlier notices may still be in the list, so just the newest is compared.
        EXPECT_EQ(ShownNotices().back(), notice);
        UIManager::Inst().ClosePanel(PanelEnum::YeWaiBossPanel, false);
    }

    // The held boss itself may be fought, but not while the wilds rest.
    Tell({FieldBoss(1), held});
    panel = Open(PanelEnum::YeWaiBossPanel, {u32{2}})["Panel"];
    Tap(panel["BottomGroup/ChallengeBtn"]);
    EXPECT_EQ(_link.Take<C2SSceneRuleEnterMsg>().size(), 1);
    // The dialog stays open while the clock moves into the resting hours, so the hour has to be
    // checked at the tap and not just at opening. The request of the first tap has already been
    // taken.
    StepTo("2019-06-11 03:00");
    Tap(panel["BottomGroup/ChallengeBtn"]);
    host().Step();
    EXPECT_EQ(ShownNotices().back(), "The wilderness bosses are resting now");
    EXPECT_TRUE(_link.Take<C2SSceneRuleEnterMsg>().empty());
}

TEST_F(BossDialogsTest, TheDialogKeepsOneModelTheTicketAndTheOwnersProtection) {
    StBossData boss = FieldBoss(1);
    boss.owerID = 7;
    boss.owerDatas = {{.name = "Lian", .sex = SexType::Female, .job = JobType::RenZu}};
    boss.shieldTime = Now() + 3;
    Tell({boss});
    const ui::View panel = Open(PanelEnum::YeWaiBossPanel, {u32{1}})["Panel"];
    // Ten updates in a row must not stack models: a refresh that added one without removing or
    // reusing the last would leave more than one child in ModelShow.
    for (int update = 0; update < 10; ++update) Dispatch<EventTypes::UpdateBoss>(SceneRuleType::FieldBoss, u16{1});
    host().Step();
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1);
    EXPECT_EQ(TextIn(panel["BottomGroup/LingpaiCount/Lab"]), "1/1");
    EXPECT_FALSE(panel["BottomGroup/LingpaiCount/AddBtn"]->active());
    EXPECT_EQ(TextIn(panel["BottomGroup/BossGuishu"]), "Owner: Lian(3s)");
    // Even when ticks are late, the end of the protection is seen.
    Step(5000);
    EXPECT_EQ(TextIn(panel["BottomGroup/BossGuishu"]), "Owner: None");
}

TEST_F(BossDialogsTest, AMissingTicketIsOfferedWhereToGetIt) {
    // Replaces the fixture's player with one who has the same level but no items, so the missing
    // ticket is what bars the challenge. Messages caused by the change are dropped again.
    GiveMainPlayer({.level = 120, .numericals = {{BackpackGridCount, 0, 100}}});
    _link.TakeSent();
    Tell({FieldBoss(1)});
    const ui::View panel = Open(PanelEnum::YeWaiBossPanel, {u32{1}})["Panel"];
    EXPECT_EQ(TextIn(panel["BottomGroup/LingpaiCount/Lab"]), "0/1");
    EXPECT_EQ(TextIn(panel["BottomGroup/BossAttrGroup/EnterLab/Lab"]), "You cannot challenge it now");
    host().Step();
    Tap(panel["BottomGroup/LingpaiCount/AddBtn"]);
    EXPECT_TRUE(IsOpen(PanelEnum::MaterialObtainPanel));
    UIManager::Inst().ClosePanel(PanelEnum::MaterialObtainPanel, false);
    host().Step();
    Tap(panel["BottomGroup/ChallengeBtn"]);
    EXPECT_TRUE(_link.Take<C2SSceneRuleEnterMsg>().empty());
}

// The boss record dialog

TEST_F(BossDialogsTest, AShorterRankingLeavesNoPlaceOfTheLongerOne) {
    const auto* rule = DataConfigFactory::GetSceneRule(SceneRuleType::TroopsBoss, 1);
    const ui::View panel = Open(PanelEnum::BossPromptPanel, {BossPromptType::DamageRecord, rule})["Panel"];
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Guild Damage Ranking");
    EXPECT_EQ(_link.Take<C2SSceneRankMsg>().size(), 1);
    // Pushes a ranking with the given names in order. Places count from 0 and the damage falls by
    // one a place, so Tester in second position has index 1 and value 999 and is shown as rank 2.
    auto rank = [&](std::vector<std::string> names) {
        S2CSceneRankMsg ranking{.ruleType = SceneRuleType::TroopsBoss, .index = 1};
        for (const std::string& name : names) {
            const auto place = static_cast<u16>(ranking.datas.size());
            ranking.datas.push_back({.index = place, .name = name, .rankValue = 1000u - place});
        }
        _link.Push(ranking);
    };
    rank({"Lian", "Tester", "Bao"});
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "2");
    EXPECT_EQ(TextIn(panel["MyMsg/MyHurt/Value"]), "999");
    rank({"Lian"});
    EXPECT_THAT(ShownTexts(panel["RecordGroup/ScrollView/Grid"], "BossLevel"), ElementsAre("Lian"));
    // The new list lacks Tester, so rank and damage must both go back to the text for no rank
    // instead of keeping 2 and 999.
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "Not ranked");
    EXPECT_EQ(TextIn(panel["MyMsg/MyHurt/Value"]), "Not ranked");
}

TEST_F(BossDialogsTest, OnlyAGuildBossRankingTellsTheOwnDamage) {
    const auto* rule = DataConfigFactory::GetSceneRule(SceneRuleType::CrossBoss, 1);
    const ui::View panel = Open(PanelEnum::BossPromptPanel, {BossPromptType::DamageRecord, rule})["Panel"];
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Damage Ranking");
    // Nor before the answer, nor after it.
    EXPECT_FALSE(panel["MyMsg/MyHurt"]->active());
    // The answer has the player in first place, index 0, which shows as rank 1. The damage line
    // must stay hidden even though the player is ranked.
    _link.Push(
        S2CSceneRankMsg{.ruleType = SceneRuleType::CrossBoss, .index = 1, .datas = {{.index = 0, .name = "Tester"}}});
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "1");
    EXPECT_FALSE(panel["MyMsg/MyHurt"]->active());
}

TEST_F(BossDialogsTest, RemindersAreOfferedFromTheBossesLevelAndSwitchAtOnce) {
    // The rule passed here is default-made, yet the list has four bosses, so its rows do not
    // depend on that argument.
    const ui::View panel =
        Open(PanelEnum::BossPromptPanel, {BossPromptType::BossPrompt, std::make_shared<const DCSceneRule>()})["Panel"];
    const ui::View grid = panel["RecordGroup/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "BossLevel"), ElementsAre("Lv.60", "Lv.100", "Lv.150", "Lv.200"));
    EXPECT_FALSE(panel["MyMsg"]->active());
    // At level 120 the third boss, Lv.150, is out of reach: its row shows the condition in place
    // of the switch. The second, Lv.100, can be switched.
    EXPECT_TRUE(grid.Child(2)["ConditionLab"]->active());
    EXPECT_FALSE(grid.Child(2)["Resurrection"]->active());
    Tap(grid.Child(1)["Resurrection"]);
    Tap(grid.Child(1)["Resurrection"]);
    // The test pushes no answer between the two taps, so the second one, which sends 0, must build
    // on the value the first one set locally.
    const auto sent = _link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(std::tuple(sent[0].type, sent[0].subtype, sent[0].value), FieldsAre(ClientSaveValues, 6 << 8 | 2, 1));
    EXPECT_EQ(sent[1].value, 0);
}

TEST_F(BossDialogsTest, TooFewArgumentsCloseTheRecordDialog) {
    // The record dialog needs the rule as its second argument; with the type alone it closes
    // within a frame.
    Open(PanelEnum::BossPromptPanel, {BossPromptType::SkillRecord});
    host().Step();
    EXPECT_FALSE(IsOpen(PanelEnum::BossPromptPanel));
}

// The treasure-hunt box dialogs

TEST_F(BossDialogsTest, TheChoiceWithoutAHeldBoxWinsTheNewOneUnasked) {
    // Sets the newly won box but no held one, so there is nothing to weigh: the choice closes
    // itself and the prize dialog takes its place. No command goes out until the player taps
    // BtnOpen.
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanAcquared, 3);
    Open(PanelEnum::XianShanBoxSelectPanel);
    host().Step();
    EXPECT_FALSE(IsOpen(PanelEnum::XianShanBoxSelectPanel));
    ASSERT_TRUE(IsOpen(PanelEnum::XianShanBoxRewardPanel));
    EXPECT_TRUE(BoxCommands().empty());

    const ui::View prize = Open(PanelEnum::XianShanBoxRewardPanel)["Panel"];
    EXPECT_EQ(SpriteIn(prize["BoxShape"]), "ImgBaoxiang3");
    Tap(prize["BtnOpen"]);
    host().Step();
    EXPECT_THAT(BoxCommands(), ElementsAre(std::pair(62u, 0u)));
    EXPECT_FALSE(IsOpen(PanelEnum::XianShanBoxRewardPanel));
}

TEST_F(BossDialogsTest, TheChoiceWeighsTheHeldBoxAgainstTheNewOne) {
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBox, 2);
    // The unlock time is one second in the past, so the held box counts as unlocked and its time
    // label is hidden.
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanBoxTime, Now() - 1);
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::XianShanAcquared, 3);
    const ui::View panel = Open(PanelEnum::XianShanBoxSelectPanel)["Panel"];
    EXPECT_EQ(SpriteIn(panel["CurrentBoxItem/BoxName"]), "XianShanLab2");
    EXPECT_EQ(SpriteIn(panel["NewBoxItem/BoxShape"]), "ImgBaoxiang3");
    EXPECT_FALSE(panel["CurrentBoxItem/UnLockTime"]->active());

    // Closing asks what giving up asks; a cancel keeps the choice open.
    for (const char* button : {"WaiveBtn", "CloseBtn"}) {
        Tap(panel[button]);
        const ui::View question = Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent"];
        EXPECT_EQ(TextIn(question["Desc"]), "Give up the new box?");
        Tap(question["CancelBtn"]);
        host().Step();
    }
    EXPECT_TRUE(IsOpen(PanelEnum::XianShanBoxSelectPanel));
    EXPECT_TRUE(BoxCommands().empty());

    // The unlocked box opens at once; once the server has emptied it, the choice goes.
    Tap(panel["CurrentBoxItem/OpenBtn"]);
    EXPECT_THAT(BoxCommands(), ElementsAre(std::pair(60u, 0u)));
    // Plays the server's part: the command alone leaves the choice open, and the update to 0 is
    // what closes it. Closing this way must send nothing more, in particular no giving up of the
    // new box.
    SetMisc(MiscType::XianShanBox, 0);
    host().Step();
    EXPECT_FALSE(IsOpen(PanelEnum::XianShanBoxSelectPanel));
    EXPECT_TRUE(BoxCommands().empty());
}

}  // namespace
}  // namespace ombrix
