#pragma once

#include <string>

#include "sandbox/game_server.h"
#include "sandbox/web_server.h"

namespace ombrix::sandbox {

struct SandboxOptions {
    RoleKind role = RoleKind::New;
    /// What web requests must be signed with; when empty, a key is drawn for this run.
    std::string signKey;
    /// See `WebOptions::resourceFolder`.
    sys::Path resourceFolder;
    /// 0 lets the system pick.
    u16 webPort = 0;
    u16 gamePort = 0;
};

/// Stand-ins for all that the client talks to, on the loopback address, running for as long as this lives:
///
///     Sandbox sandbox({.role = RoleKind::Veteran});
///     HttpConfig::Configure({.publishWebRoot = sandbox.webRoot(), .httpSecretKey = sandbox.signKey()});
///     ... sandbox.Update() before every frame ...
///
/// With `sys::SetLockstep(true)` and virtual time, a run against it repeats exactly.
class Sandbox {
public:
    /// Throws when a port cannot be had.
    explicit Sandbox(const SandboxOptions& options = {});

    const std::string& webRoot() const { return _webServer.root(); }
    const std::string& signKey() const { return _signKey; }
    GameServer& gameServer() { return _gameServer; }

    /// Answers what has reached the game port.
    void Update();

private:
    std::string _signKey;
    GameServer _gameServer;
    WebServer _webServer;
};

}  // namespace ombrix::sandbox
