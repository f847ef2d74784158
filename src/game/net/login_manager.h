#pragma once

#include <functional>

#include "engine/core/singleton.h"
#include "engine/network/ombrix_json.h"
#include "game/net/result_codes.h"

namespace ombrix {

/// Runs the login: version, server list, choice of a server, web login, connection, login request, result. It also
/// takes the game back to the login panel. Main thread only.
class LoginManager : public OmbrixSingleton<LoginManager> {
public:
    /// Asks where the resources are and which version they have, and points the resource update there.
    void GetRemoteVersion(std::function<void(bool success)> callback);
    void LoadServerList(std::function<void(bool hasError)> callback);
    /// Objects with "server_id", "id", "name", "status", "host" and "login_port". A server is known by its position.
    const std::vector<OmbrixJson>& GetServerList() const { return _serverList; }
    /// Null for a position outside the list.
    const OmbrixJson* GetServer(i32 idx) const;

    /// Raises `SelectServer`, unless the position is outside the list.
    bool SelectServer(i32 idx);
    /// The chosen position in the list, not a server id.
    i32 GetSelectServerID() const { return _selectServerIdx; }

    /// False for a server that does not exist or is closed; the latter is explained to the player.
    bool StartLogin(i32 idx);
    /// The web service has vouched for the user: connects to the chosen server.
    void OnLoginAuth();
    /// Runs on every new connection, reconnects included.
    void OnConnectServer();
    void OnLoginResult(LoginResult result);

    /// Ends the session, forgets all that was the role's, and opens the login panel.
    void ReLogin();
    /// The part of `ReLogin` that clears the scene, the battle and the units, closes every panel, and forgets the
    /// role: the account, the main player, tasks, fights, mail, chat, contacts, team, guild, purchases and red dots.
    /// It leaves the connections alone. Whatever refers to table rows goes with it, so tables may load anew after.
    static void ForgetWorldAndRole();
    /// From `ReLogin` until the next successful login, a lost connection is no news.
    bool GetRelogin() const { return _relogin; }
    void SetRelogin(bool relogin) { _relogin = relogin; }

private:
    std::vector<OmbrixJson> _serverList;
    i32 _selectServerIdx = 0;
    bool _relogin = false;
};

}  // namespace ombrix
