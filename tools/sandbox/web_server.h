#pragma once

#include <memory>
#include <string>

#include "host/system/files.h"
#include "host/system/worker.h"
#include "sandbox/account_service.h"

namespace httplib {
class Server;
}

namespace ombrix::sandbox {

struct WebOptions {
    std::string signKey;
    /// On the loopback address; 0 lets the system pick.
    u16 port = 0;
    /// Where the server list sends the client.
    u16 gamePort = 0;
    /// The files of the resource server. The version reply names the newest "N_version.ombrix" among them; without
    /// one it names version 0, and the client plays with what it was built with.
    sys::Path resourceFolder;
};

/// The account web service and the resource server, on one HTTP port. It answers on threads of its own.
class WebServer {
public:
    /// Throws when the port cannot be had.
    explicit WebServer(const WebOptions& options);
    ~WebServer();

    /// "http://127.0.0.1:PORT/"
    const std::string& root() const { return _root; }
    AccountService& accounts() { return _accounts; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _root;
    AccountService _accounts;
    sys::Worker _listener;
};

}  // namespace ombrix::sandbox
