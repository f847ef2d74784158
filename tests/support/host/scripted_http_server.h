#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/system/socket.h"
#include "host/system/worker.h"

namespace ombrix {

/// Answers each connection with the next of some literal HTTP replies and hangs up, so a test can be as rude as a
/// real server. Once the replies have run out it stays silent until the client leaves.
class ScriptedHttpServer {
public:
    explicit ScriptedHttpServer(std::vector<std::string> replies);
    ~ScriptedHttpServer();

    std::string Url(const std::string& path = "file") const;
    /// Each request so far as it was sent, head and body.
    std::vector<std::string> requests() const;

    /// "HTTP/1.1 <status>", these header lines, an empty line and the body.
    static std::string Reply(int status, const std::vector<std::string>& headers, const std::string& body = {});
    /// A 200 reply with the right length.
    static std::string Ok(const std::string& body);

private:
    void Serve(const std::vector<std::string>& replies);

    mutable std::mutex _lock;
    std::vector<std::string> _requests;
    sys::Listener _listener;
    sys::Worker _worker;
};

}  // namespace ombrix
