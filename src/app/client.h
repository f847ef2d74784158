#pragma once

#include <memory>

#include "app/options.h"
#include "host/host.h"
#include "sandbox/sandbox.h"

namespace ombrix::app {

/// The whole game, wired to its host and its servers and launched. Managers live as long as the process, so there is
/// one client in a process's life.
class Client {
public:
    /// Throws `std::runtime_error` when the game cannot start: no window, no signing key, no writable data folder.
    Client(const Options& options, HostOptions hostOptions);
    ~Client();

    Host& host() { return *_host; }
    /// Null when the client talks to real servers.
    sandbox::Sandbox* sandbox() { return _sandbox.get(); }

private:
    void ConnectToServers(const Options& options);

    std::unique_ptr<sandbox::Sandbox> _sandbox;
    std::unique_ptr<Host> _host;
};

}  // namespace ombrix::app
