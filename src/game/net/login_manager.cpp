/*
 * Takes the player from the version check and the server list to a logged-in role, and back again.
 * `StartLogin` stores the chosen index and starts the platform login; `OnLoginAuth` connects to
 * that server, `OnConnectServer` sends the account's credentials, and `OnLoginResult` switches the
 * panels. The steps share the selected index and the account data in `PlayerManager`. `ReLogin`
 * closes the connections, clears world, panels and role, and shows the login panel again.
 */
#include "game/net/login_manager.h"

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/drop_manager.h"
#include "game/data/game_constant.h"
#include "game/net/game_net_manager.h"
#include "game/net/handlers/login_msg_sender.h"
#include "game/net/platform_manager.h"
#include "game/net/records/common_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/social/social_reset.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kNameTaken{878};
constexpr TextId kServerClosed{991};

/// In place of a scene id, this has the loading panel wait until it is closed.
constexpr i32 kWaitForRole = 0;

// Clears the scene first, then ends the battle and removes its effects and units. Role data is
// left to `ForgetRole`, which runs after the panels are closed.
void ClearWorld() {
    SceneManager& scene = SceneManager::Inst();
    scene.ClearSceneData(true);
    scene.ClearSceneInfo();
    scene.ClearCamera();

    BattleManager::Inst().EndBattle(BattleResultType::None, true);
    BattleManager::Inst().ClearBattleEffects();
    BattleUnitManager::Inst().RemoveBattleGroup();
    BattleUnitManager::Inst().RemoveAllBattleUnit();
}

/// What a role's fights leave behind, and no message of the next login would replace.
void ForgetFights() {
    BattleManager& battle = BattleManager::Inst();
    battle.SetRebirthTime(0);
    battle.SetBattleSpeed(1);  // a role that never chose a speed brings none with it
    battle.SetIsAutoChallenge(false);
    battle.ClearTeamRoomInfoData();
    battle.CleanDamageRankList();
    battle.XianMoTopRank({}, 0);  // the faction war's top list holds this role's score beside it
    DropManager::Inst().Reset();
}

/// The next login may be another user's, who must see nothing of this one.
void ForgetRole() {
    PlayerManager::Inst().ClearAccountData();
    PlayerManager::Inst().ResetRole();
    TaskManager::Inst().Reset();
    DynTaskManager::Inst().Reset();
    ForgetFights();
    ResetSocialState();
    PromptManager::Inst().Reset();
}

}  // namespace

void LoginManager::GetRemoteVersion(std::function<void(bool success)> callback) {
    // The callback is moved into the lambda, so it no longer depends on this call's arguments when
    // the reply arrives.
    PlatformManager::Inst().GetRemoteVersion([callback = std::move(callback)](bool success, const std::string& text) {
        // A failed request is neither parsed nor applied, since `&&` stops at `success`. A reply
        // that arrives but that `Setting` turns down counts as a failure too.
        const bool isUsable = success && HttpConfig::Setting(OmbrixJson::Parse(text));
        if (!isUsable) OmbrixDebug::Error("LoginManager: the version reply is not usable.");
        callback(isUsable);
    });
}

// The callback's flag means an error, the opposite of the one in `GetRemoteVersion`.
void LoginManager::LoadServerList(std::function<void(bool hasError)> callback) {
    // The request's success flag is ignored; only the presence of a list in the reply decides.
    // Since `this` is captured, the manager must still exist when the reply comes.
    PlatformManager::Inst().LoadServerList([this, callback = std::move(callback)](bool, const std::string& text) {
        // Text that does not parse becomes an empty value, so it takes the same path as a reply
        // without a list.
        const OmbrixJson reply = OmbrixJson::Parse(text).value_or(OmbrixJson());
        const OmbrixJson& servers = reply["serverList"];
        // The old list is replaced even on an error, which then leaves it empty. Pointers obtained
        // from `GetServer` do not survive this. An empty array is a valid reply and raises no
        // error.
        _serverList = servers.isArray() ? servers.items() : std::vector<OmbrixJson>();
        if (!servers.isArray()) OmbrixDebug::Error("LoginManager: the server list reply has no list.");
        callback(!servers.isArray());
    });
}

// With three servers, 0 to 2 give an entry, while -1 and 3 give null. The pointer refers into
// `_serverList`, so use it at once and do not keep it.
const OmbrixJson* LoginManager::GetServer(i32 idx) const {
    return idx >= 0 && idx < Count(_serverList) ? &_serverList[idx] : nullptr;
}

bool LoginManager::SelectServer(i32 idx) {
    // An index out of range leaves the earlier selection in place and raises no event.
    if (!GetServer(idx)) return false;
    _selectServerIdx = idx;
    Dispatch<EventTypes::SelectServer>();
    return true;
}

bool LoginManager::StartLogin(i32 idx) {
    const OmbrixJson* server = GetServer(idx);
    const auto& account = PlayerManager::Inst().GetAccountData();
    if (!server || !account) return false;
    // Stored before the status check, so a closed server stays selected although the login is
    // refused. `OnLoginAuth` reads this index later.
    _selectServerIdx = idx;

    // A status that is missing or not a number counts as 0, so such a server is treated as closed.
    if ((*server)["status"].TryScalar<i32>().value_or(0) == 0) {
        AddBroadcast(TextOf(kServerClosed));
        OpenPanel(PanelEnum::BulletinPanel);
        return false;
    }
    account->serverID = (*server)["server_id"].TryScalar<u32>().value_or(0);
    account->serverName = (*server)["name"].ToText();

    PlatformManager& platform = PlatformManager::Inst();
    platform.Login();
    platform.AddLandedServersIdx(static_cast<u8>(idx));
    platform.SaveLandedServers();
    return true;
}

void LoginManager::OnLoginAuth() {
    OmbrixDebug::Log("start connect server....");
    const OmbrixJson* server = GetServer(_selectServerIdx);
    // The list may have been reloaded since `StartLogin`, so the index is checked again; if it no
    // longer fits, no connection is made.
    if (!server) return;
    const i32 port = (*server)["login_port"].TryScalar<i32>().value_or(0);
    GameNetManager::Inst().ConnectToServer((*server)["host"].ToText(), port, [this] { OnConnectServer(); });
}

void LoginManager::OnConnectServer() {
    OmbrixDebug::Log("connect server success....");
    const auto& account = PlayerManager::Inst().GetAccountData();
    // Without account data there are no credentials, so the connection stays open with no login
    // sent.
    if (!account) return;
    LoginMsgSender::PlayerLogin(account->platform, account->accountName, account->session, account->signature);
    OmbrixDebug::Log("LoginManager::OnConnectServer(): login to server: {0}", account->accountName);
}

void LoginManager::OnLoginResult(LoginResult result) {
    OmbrixDebug::Log("LoginManager::OnLoginResult(): recv login result[{0}] msg", result);
    if (result == kLoginSuccess) {
        ClosePanel(PanelEnum::LoginPanel);
        ClosePanel(PanelEnum::CreateRolePanel);
        // The loading panel is opened only while there is no main player yet. With `kWaitForRole`
        // it stays until something closes it, as no scene id is known here.
        if (!MainPlayer()) OpenPanel(PanelEnum::LoadingPanel, {kWaitForRole});
        // The flag set by `ReLogin` is cleared only on success; asking for a new role or a new
        // name leaves it set.
        _relogin = false;
    } else if (result == LoginResult::NeedCreatePlayer) {
        ClosePanel(PanelEnum::LoginPanel);
        OpenPanel(PanelEnum::CreateRolePanel);
    } else if (result == LoginResult::PlayerNameRepeat) {
        // The panels are left alone, so the player can enter another name. Results that match no
        // branch are only logged.
        AddBroadcast(TextOf(kNameTaken));
    }
}

void LoginManager::ReLogin() {
    _relogin = true;
    GameNetManager::Inst().Close();
    PlatformManager::Inst().CloseHttp();
    PlatformManager::Inst().Destroy();

    ForgetWorldAndRole();
    // Opened last, because `ForgetWorldAndRole` closes all panels and would take this one with
    // them.
    OpenPanel(PanelEnum::LoginPanel);
}

// The world goes before the panels, since leaving a battle opens its result.
void LoginManager::ForgetWorldAndRole() {
    ClearWorld();
    UIManager::Inst().CloseAllPanel(true);
    UIManager::Inst().SetBigChatSize(false);  // the next main screen opens with the small chat box
    UIManager::Inst().Destory();
    ForgetRole();
}

}  // namespace ombrix
