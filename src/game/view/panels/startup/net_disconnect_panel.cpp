/*
 * Picks one of two groups of the panel by the reason it is opened with: a lost server link shows
 * the reconnecting group while attempts run, and every other reason goes straight to the notice
 * with the new login. If the panel is still open after twenty seconds of attempts, it changes to
 * that notice as well.
 */
#include "game/view/panels/startup/net_disconnect_panel.h"

#include "game/net/game_net_manager.h"
#include "game/net/login_manager.h"
#include "game/player/player_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kReasons{409};

constexpr u32 kFirstRetryMs = 50;
constexpr u32 kRetryIntervalMs = 3000;
constexpr u32 kRetries = 6;
constexpr u32 kGiveUpMs = 20'000;

}  // namespace

void NetDisconnectPanel::Describe(ClassBuilder<NetDisconnectPanel> type) {
    IOmbrixUIPanel::Describe(type);
    type.Handler("OnReLogin", &NetDisconnectPanel::OnReLogin);
}

void NetDisconnectPanel::OnStart(const Args& args) {
    const auto type = args[0].As<NetworkEventType>();
    panel().Text("NetDisconnectGroup/LabDesc", TextPart(kReasons, type));
    if (type == NetworkEventType::ServerDisconnect) return StartReconnecting();

    ShowReLogin();
    if (type == NetworkEventType::ReLogin) {
        // For this reason the old connection is closed and its session emptied, so the next login
        // carries over neither.
        GameNetManager::Inst().Close();
        if (const auto& account = PlayerManager::Inst().GetAccountData()) account->session.clear();
    }
}

void NetDisconnectPanel::StartReconnecting() {
    panel().Show("ReconnectGroup").Hide("NetDisconnectGroup");
    // The first attempt has no owner: it is made even if the panel has been closed by then.
    TimerManager::Inst().AddListener([] { OnReconnect(); }, kFirstRetryMs, 1);
    // Together with the first attempt this makes seven: at 50 ms, then every 3 seconds up to 18,
    // two seconds before giving up.
    Repeat(kRetryIntervalMs, kRetries, [] { OnReconnect(); });
    After(kGiveUpMs, &NetDisconnectPanel::ShowReLogin);
}

void NetDisconnectPanel::OnReconnect() {
    GameNetManager::Inst().Reconnect();
}

void NetDisconnectPanel::ShowReLogin() {
    panel().Hide("ReconnectGroup").Show("NetDisconnectGroup");
}

void NetDisconnectPanel::OnReLogin() {
    LoginManager::Inst().ReLogin();
}

}  // namespace ombrix
