// Game: logging in and creating the role.

#include "engine/core/format.h"
#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranServerAgeSeconds = 30 * 24 * 60 * 60;
constexpr char kVeteranName[] = "Linwei";

LoginResult CheckNewRole(const C2SCreatePlayerMsg& request) {
    if (request.accountID != Game::kAccountID) return LoginResult::AccountError;
    if (request.playerName.empty()) return LoginResult::PlayerNameIsNull;
    if (request.playerName == Game::kTakenName) return LoginResult::PlayerNameRepeat;
    const bool exists = request.job > JobType::None && request.job < JobType::Max && request.sex < SexType::Max;
    return exists ? kLoginSuccess : LoginResult::CreatePlayerFail;
}

}  // namespace

void Game::OnLogin(const C2SPlayerLoginMsg& request) {
    // Until `Enter` sets `Playing`, what the steps below change is not sent piece by piece, as
    // `Send` lets only login messages through.
    _stage = Stage::LoggedOut;
    if (_options.acceptSignature && !_options.acceptSignature(request.account, request.signature)) {
        Send(S2CPlayerLoginMsg{.serverTime = now(), .loginResult = LoginResult::AccountError});
        return;
    }
    // Not before the first login: the clock may be set, and the tables are loaded, after the sandbox starts.
    if (_loginTimes++ == 0) {
        // Refused signatures return before this and are not counted. A veteran's server counts as
        // opened 30 days before the first login.
        _serverOpenTime = now() - (isVeteran() ? kVeteranServerAgeSeconds : 0);
        if (isVeteran()) CreateRole(kVeteranName, JobType::XianZu, SexType::Male);
    }
    if (hasRole()) {
        TurnTheDay();  // while away; the player data brings what it changed
        Enter();
        return;
    }
    _stage = Stage::CreatingRole;
    SendLoginResult(LoginResult::NeedCreatePlayer);
}

void Game::OnCreatePlayer(const C2SCreatePlayerMsg& request) {
    // A refusal leaves the stage at `CreatingRole`, so the client can send another request.
    if (const LoginResult result = CheckNewRole(request); result != kLoginSuccess) {
        SendLoginResult(result);
        return;
    }
    CreateRole(request.playerName, request.job, request.sex);
    Enter();
}

void Game::CreateRole(const std::string& name, JobType job, SexType sex) {
    // Setting the id makes `hasRole` true, so later logins skip the creation.
    _role.player = {
        .id = kPlayerID, .battleUnitID = kPlayerID, .serverID = kServerID, .name = name, .job = job, .sex = sex};
    // Gives the first `TurnTheDay` a time to compare with.
    _lastSeen = now();
    Run(_answers._birth);
    Run(_answers._settle);
    if (!isVeteran()) return;
    // A veteran goes through birth like any new role, then takes its own steps and settles again.
    Run(_answers._veteran);
    Run(_answers._settle);
}

void Game::Enter() {
    // Set before the steps of `_enter`, whose messages `Send` would otherwise drop unless they
    // belong to the login. Those steps run after the player data is queued, so the client has the
    // role by then.
    _stage = Stage::Playing;
    _role.player.lastLoginTime = now();
    SendLoginResult(kLoginSuccess);
    Send(S2CPlayerDataMsg{.data = CompressFields(_role.player), .containers = _role.bags});
    Run(_answers._enter);
}

void Game::SendLoginResult(LoginResult result) {
    // The third login is `sandbox-3`; its request for a new role and the success after it share
    // that name.
    Send(S2CPlayerLoginMsg{
        .session = Format("sandbox-{0}", _loginTimes),
        .accountID = kAccountID,
        .adult = AdultType::Adult,
        .loginTime = now(),
        .loginTimes = _loginTimes,
        .serverTime = now(),
        .serverOpenTime = _serverOpenTime,
        .loginResult = result,
    });
}

}  // namespace ombrix::sandbox
