/*
 * Plays scripted sessions of the whole client against the sandbox and checks which state outlives
 * a dropped connection, a kick or a change of account. The fixture signs in as "first" and plants
 * a mail and an activity in their managers; a test then plays a drop or a kick, or calls
 * `SwitchUser`, and asks the same singletons what is left. A reconnect has to rebuild the player
 * unit and keep the rest, while a switch has to clear the first user's state before the next
 * login.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/platform/ombrix_platform.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/drop_manager.h"
#include "game/net/game_net_manager.h"
#include "game/net/http_config.h"
#include "game/net/records/battle_records.h"
#include "game/net/records/common_records.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/ui_manager.h"
#include "host/system/stand_in_sdk.h"

namespace ombrix {
namespace {

constexpr auto kActivity = static_cast<DynTaskType>(1);
constexpr u8 kActivitySubtype = 250;
constexpr u32 kMailID = 987'654;

/// The whole client, signed in to the sandbox over real sockets, with some state that only this role has.
class SessionTest : public testing::Test {
protected:
    // Signs in through the panel's button. A fatal failure here makes GoogleTest skip the test's
    // body, so the tests can use `MainPlayer()` without checking it first.
    void SetUp() override {
        Play({"until open LoginPanel", "tap LoginPanel/Panel/BtnLogin", "until closed LoginPanel", "wait 3000"});
        ASSERT_TRUE(MainPlayer());

        // Both are put straight into the managers under the IDs that `HasMail` and `HasActivity`
        // look up, so those helpers tell whether the managers were cleared.
        const auto mail = std::make_shared<MailData>();
        mail->mailID = kMailID;
        MailManager::Inst().AddMail({&mail, 1});
        DynTaskManager::Inst().UpdateDynTaskData({{.type = kActivity, .subtype = kActivitySubtype}});
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) _driver.Execute(line);
    }

    // Installs a platform whose user is "second" before `Init` and `SwitchAccount` run, and stops
    // at the login panel. Nobody is signed in at that point: a test can look at the cleared state
    // and has to tap the button itself to go on.
    void SwitchUser() {
        sys::PlatformSdk::Install(std::make_shared<sys::StandInSdk>("second"));
        OmbrixPlatform::Init();
        OmbrixPlatform::SwitchAccount();
        Play({"until open LoginPanel", "wait 3000"});
    }

    static bool HasMail() { return MailManager::Inst().GetMail(kMailID) != nullptr; }
    static bool HasActivity() { return DynTaskManager::Inst().GetDynTask(kActivity, kActivitySubtype) != nullptr; }
    /// A whisper that the server sends once, the contacts and the guild.
    static bool HasWhisper() { return !ChatManager::Inst().GetPrivateChatList().empty(); }
    static bool HasFriends() { return !FriendManager::Inst().GetFriendList(FriendType::Attention).empty(); }
    static bool HasGuild() { return TroopsManager::Inst().GetMainTroopsData() != nullptr; }
    static const AccountData& account() { return *PlayerManager::Inst().GetAccountData(); }

    std::string _log;
    // `_log` stands above the capture because members are destroyed in reverse order, so the
    // string outlives what writes to it. `_driver` comes last, so its construction and destruction
    // are captured too.
    console::Capture _capture{[this](console::Level, std::string_view line) { _log += line; }};
    std::ostringstream _output;
    drive::Driver _driver{{.user = "first", .role = sandbox::RoleKind::Veteran}, _output};
};

TEST_F(SessionTest, AReconnectRebuildsThePlayerAndKeepsTheRest) {
    // This reference does not keep the old unit alive: it reads as false once the unit is gone,
    // which is how the rebuild shows.
    const Ref<PlayerUnit> before = MainPlayer();
    Play({"drop", "wait 3000"});
    EXPECT_FALSE(before);
    EXPECT_TRUE(MainPlayer());
    // One login from `SetUp` and one from the retry.
    EXPECT_EQ(account().loginTimes, 2u);
    EXPECT_TRUE(HasMail() && HasActivity() && HasWhisper() && HasFriends() && HasGuild());
    EXPECT_FALSE(HasPanelOpened(PanelEnum::NetDisconnectPanel));
}

TEST_F(SessionTest, TheFirstRetryIsMadeEvenAfterTheDisconnectPanelHasClosed) {
    Play({"drop", "close NetDisconnectPanel", "wait 3000"});
    EXPECT_EQ(account().loginTimes, 2u);
    EXPECT_TRUE(MainPlayer());
}

TEST_F(SessionTest, NoCredentialReachesTheLog) {
    // Copied before the drop, because the reconnect may replace the session in the account data.
    const std::string firstSession = account().session;
    Play({"drop", "wait 3000"});  // a reconnect sends them all again

    // Without this check an empty capture would pass the loop below.
    ASSERT_THAT(_log, testing::HasSubstr("login to server"));
    for (const std::string& secret : {HttpConfig::GetSecretKey(), account().signature, firstSession}) {
        EXPECT_THAT(_log, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(SessionTest, TheNextUserGetsTheGuildListAgain) {
    ASSERT_FALSE(TroopsManager::Inst().GetTroopsList().empty());
    SwitchUser();
    // The list is empty here, so what is found after the login was fetched for the second user and
    // is no leftover.
    EXPECT_TRUE(TroopsManager::Inst().GetTroopsList().empty());
    Play({"tap LoginPanel/Panel/BtnLogin", "until closed LoginPanel", "wait 3000"});
    EXPECT_FALSE(TroopsManager::Inst().GetTroopsList().empty());
}

TEST_F(SessionTest, AKickIsNotRetried) {
    // The wait is more than twice the 3000 in which a dropped connection comes back in the tests
    // above, so a retry would show as a second login.
    Play({"kick", "wait 7000", "expect-shown NetDisconnectPanel/Panel/NetDisconnectGroup"});
    EXPECT_FALSE(GameNetManager::Inst().HasConnected());
    EXPECT_EQ(account().loginTimes, 1u);
}

TEST_F(SessionTest, ASwitchToAnotherUserLeavesNothingOfTheFirst) {
    BattleManager& battle = BattleManager::Inst();
    DropManager& drops = DropManager::Inst();
    battle.SetRebirthTime(1);
    battle.SetIsAutoChallenge(true);
    // Shows that the setting took hold; otherwise the check after the switch could pass without a
    // reset.
    ASSERT_TRUE(battle.GetIsAutoChallenge());
    battle.UpdateTeamRoomInfoData(SceneRuleType::BaShiYiNan, 1, {});
    battle.XianMoTopRank({StDefier{}}, 120);
    drops.AddRewardBroadcasts(0, 1, CapitalType::Money, 30, EquipQuality::White, TriggerType::PassLevel);

    ASSERT_TRUE(HasWhisper() && HasFriends() && HasGuild());
    SwitchUser();
    EXPECT_FALSE(MainPlayer() || HasMail() || HasActivity() || HasWhisper() || HasFriends() || HasGuild());
    EXPECT_FALSE(HasPanelOpened(PanelEnum::NetDisconnectPanel) || HasPanelOpened(PanelEnum::MainPanel));
    // The joined text is empty only when all three parts are.
    EXPECT_EQ(account().session + account().signature + account().accountName, "");
    EXPECT_EQ(battle.GetRebirthTime(), 0u);
    EXPECT_FALSE(battle.GetIsAutoChallenge());
    EXPECT_FALSE(battle.GetMainTeamRoomInfoData());
    EXPECT_TRUE(battle.GetXianMoTopRank().empty());
    EXPECT_EQ(battle.GetXianMoPlayerScore(), 0u);
    EXPECT_TRUE(drops.GetRewardBroadcasts(TriggerType::PassLevel).empty());

    Play({"tap LoginPanel/Panel/BtnLogin", "until closed LoginPanel", "wait 3000"});
    EXPECT_EQ(account().accountName, "second");
    EXPECT_TRUE(MainPlayer());
}

TEST_F(SessionTest, ASwitchBreaksOffAStageBattle) {
    Play({"until open MainPanel"});
    MainPlayer()->OnUpdateBattlein();
    Play({"wait 1000"});
    // The switch has to hit a running battle, or the checks after it would prove nothing.
    ASSERT_TRUE(BattleManager::Inst().IsInBattle() && MainPlayer()->isInPassLevelBattle());

    SwitchUser();
    EXPECT_FALSE(BattleManager::Inst().IsInBattle());
    EXPECT_EQ(GameUnitManager::Inst().GetGameUnitCount(), 0u);

    Play({"tap LoginPanel/Panel/BtnLogin", "until open MainPanel"});
    EXPECT_TRUE(MainPlayer()->GetFollower(FollType::Pet));
}

TEST_F(SessionTest, ASwitchBreaksOffTheLoadOfAMap) {
    Play({"until open MainPanel"});
    SceneManager& scene = SceneManager::Inst();
    scene.ClearSceneData(true);
    // No script line is played between this call and the switch, so the load is still unfinished
    // when the account changes.
    scene.Enter(MainPlayer()->battleUnitID(), SceneRuleType::PassLevel, 1, {}, DirectionType::Right);
    ASSERT_TRUE(scene.IsLoading());

    SwitchUser();
    EXPECT_FALSE(scene.IsLoading());  // or no panel would be updated

    Play({"tap LoginPanel/Panel/BtnLogin", "until open MainPanel"});
}

}  // namespace
}  // namespace ombrix
