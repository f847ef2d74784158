/*
 * Sets up the title screen and keeps `_curServerIdx`, the server that EnterGame logs in to.
 * ShowServer alone changes it, whether the position comes from the servers landed on before, the
 * end of the list or the selection event. The platform sign-in is only set off in OnStart, so the
 * login button can be tapped before a user name is there.
 */
#include "game/view/panels/startup/login_panel.h"

#include "engine/core/integer_extension.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/storage/storage.h"
#include "engine/time/ombrix_time.h"
#include "game/net/login_manager.h"
#include "game/net/platform_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/startup/server_entry.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNameIsEmpty{1};
constexpr u32 kSecondsBetweenLogins = 2;

}  // namespace

void LoginPanel::Describe(ClassBuilder<LoginPanel> type) {
    IOmbrixUIPanel::Describe(type);
    type.Handler("OnOpenBulletinPanel", &LoginPanel::OnOpenBulletinPanel);
}

void LoginPanel::OnStart(const Args&) {
    // EnterGame reads the typed account under the same condition, so the field is visible whenever
    // it is needed.
    panel().Show("AccountGroup", !OmbrixPlatform::isPublish());
    ShowVersions();
    ShowLastEnteredServer();
    SoundManager::Inst().PlayBgm(SoundType::Login);

    OnClick("Panel/BtnLogin", &LoginPanel::EnterGame);
    OnClick("Panel/CurServerGroup/Bg", &LoginPanel::OnSelectServer);
    Listen<EventTypes::SelectServer>(&LoginPanel::ShowSelectServer);
    OmbrixLateCall::Call([] { OmbrixPlatform::Login(); });
}

void LoginPanel::ShowVersions() {
    using IntegerExtension::ToVerison;
    panel().Text("LabVersion", Format("Client Version: {0}    Res Version: {1}    Data Version: {2}",
                                      ToVerison(OmbrixStorage::appVersion()), ToVerison(OmbrixStorage::resVersion()),
                                      ToVerison(OmbrixStorage::dataVersion())));
}

void LoginPanel::ShowLastEnteredServer() {
    const std::vector<u8>& landed = PlatformManager::Inst().GetLandedServers();
    // The latest entry is tried first; a position that the server list does not have falls back
    // like an empty history.
    if (landed.empty() || !ShowServer(landed.back())) ShowNewServer();
}

void LoginPanel::ShowNewServer() {
    // Twelve servers give position 11. An empty list gives -1, which ShowServer turns down.
    ShowServer(Count(LoginManager::Inst().GetServerList()) - 1);
}

void LoginPanel::ShowSelectServer() {
    ShowServer(LoginManager::Inst().GetSelectServerID());
}

bool LoginPanel::ShowServer(i32 idx) {
    const OmbrixJson* server = LoginManager::Inst().GetServer(idx);
    // Leaves before anything is written, so the server shown and `_curServerIdx` stay in step.
    if (!server) return false;
    _curServerIdx = idx;
    const ServerEntry entry(*server);
    view("Panel/CurServerGroup").Sprite("Status", entry.statusSprite()).Text("ServerName", entry.title());
    return true;
}

void LoginPanel::EnterGame() {
    const u32 now = OmbrixTime::timestamp();
    const auto& account = PlayerManager::Inst().GetAccountData();
    // After a login at second 100, taps at 100 and 101 are ignored and one at 102 counts.
    if (now < _loginTime + kSecondsBetweenLogins || !account) return;

    if (!OmbrixPlatform::isPublish()) {
        const std::string typed = Find<ui::TextInput>("Panel/AccountGroup/Account")->value();
        if (typed.empty()) return AddBroadcast(TextOf(kNameIsEmpty));
        // Written into the shared account data, in place of any name that was there.
        account->userName = typed;
    }
    if (account->userName.empty()) return;  // the platform has not answered yet
    // The time is noted only for a login that did start, so a refused one can be repeated at once.
    if (LoginManager::Inst().StartLogin(_curServerIdx)) _loginTime = now;
}

void LoginPanel::OnSelectServer() {
    OpenPanel(PanelEnum::SelectServerPanel);
}

void LoginPanel::OnOpenBulletinPanel() {
    OpenPanel(PanelEnum::BulletinPanel);
}

}  // namespace ombrix
