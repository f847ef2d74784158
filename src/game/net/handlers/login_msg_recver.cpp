/*
 * Takes in the server's answers around logging in: the account's data and the clock, the main
 * player with its containers, and a kick. What they bring goes to singletons, since the handlers
 * hold no state.
 */
#include "game/net/handlers/login_msg_recver.h"

#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/net/game_net_manager.h"
#include "game/net/login_manager.h"
#include "game/net/platform_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {

// Without account data only the copying is skipped; the clock is still set and the login result
// still passed on.
void LoginMsgRecver::OnPlayerLoginMsg(const S2CPlayerLoginMsg& msg) {
    if (const auto& account = PlayerManager::Inst().GetAccountData()) {
        account->accountID = msg.accountID;
        account->adult = msg.adult;
        account->loginTime = msg.loginTime;
        account->loginTimes = msg.loginTimes;
        account->onlineTime = msg.onlineTime;
        account->adultOnlineTime = msg.adultOnlineTime;
        account->session = msg.session;
        account->serverOpenTime = msg.serverOpenTime;
        account->serverMergeTime = msg.serverMergeTime;
    }
    // First, so that whatever the result starts runs on the server's clock.
    OmbrixTime::SetServerTime(msg.serverTime);
    LoginManager::Inst().OnLoginResult(msg.loginResult);
}

void LoginMsgRecver::OnPlayerDataMsg(const S2CPlayerDataMsg& msg) {
    const Ref<PlayerUnit> player = PlayerManager::Inst().CreateMainPlayer(msg.data, msg.containers);
    if (!player) return;

    // A role whose HasLogin is still 0 reports CreateRole and then Login; any other reports Login
    // alone.
    if (player->GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::HasLogin) == 0) {
        PlatformManager::Inst().Report(OmbrixReportType::CreateRole);
    }
    PlatformManager::Inst().Report(OmbrixReportType::Login);
    SceneManager::Inst().InitCamera();
    // Last, so that listeners find the main player and the camera in place.
    Dispatch<EventTypes::LoginMsgEvent>();
}

void LoginMsgRecver::OnKickPlayerMsg(const S2CKickPlayerMsg&) {
    GameNetManager::Inst().Close();
    OpenPanel(PanelEnum::NetDisconnectPanel, {NetworkEventType::KickPlayer});
}

}  // namespace ombrix
