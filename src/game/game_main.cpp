#include "game/game_main.h"

#include "engine/time/ombrix_time.h"
#include "game/data/game_res_manager.h"
#include "game/net/game_net_manager.h"
#include "game/net/login_manager.h"
#include "game/net/platform_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/ui_manager.h"
#include "host/application.h"

namespace ombrix {
namespace {

/// In place of a scene id, this has the loading panel run the start-up sequence.
constexpr i32 kStartUp = -1;

}  // namespace

void GameMain::Init() {
    _started = false;
    HttpConfig::Init();
    PlatformManager::Inst().Init();
    GameResManager::Inst().Init();
    UIManager::Inst().Init();
    OpenPanel(PanelEnum::LoadingPanel, {kStartUp});
}

void GameMain::Start() {
    _started = true;
    // The tables have just loaded: what the managers made of the rows of any before, and whatever a game before this
    // one in the process kept of its role, goes, as at a user switch.
    LoginManager::ForgetWorldAndRole();
    GameResManager::Inst().ClearRes();
    ClosePanel(PanelEnum::LoadingPanel);
    OpenPanel(PanelEnum::LoginPanel);
}

void GameMain::Update() {
    PlatformManager::Inst().Update();
    if (!_started) return;
    GameNetManager::Inst().Update();
    PlayerManager::Inst().Update();
    SceneManager::Inst().Update();
    MonsterManager::Inst().Update();
}

void GameMain::FixedUpdate() {
    UIManager::Inst().Update();
}

void GameMain::LateUpdate() {
    if (_started) SceneManager::Inst().LateUpdate();
}

void GameMain::OnPause(bool isPause) {
    if (!isPause) BroadcastManager::Inst().RefreshBroadcast();
}

void GameMain::Destroy() {
    if (_started) PlatformManager::Inst().Destroy();
    // The game closes the link itself, so its loss is no news, as at a user switch.
    LoginManager::Inst().SetRelogin(true);
    GameNetManager::Inst().Close();
    PlatformManager::Inst().CloseHttp();
    UIManager::Inst().Destory();
    OmbrixTime::SetServerTime(0);  // the server's clock was this run's too
}

void GameMain::QuitGame() {
    Application::Quit();
}

}  // namespace ombrix
