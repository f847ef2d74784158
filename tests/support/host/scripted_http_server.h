#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/system/socket.h"
#include "host/system/worker.h"

namespace ombrix {

/// Answers each connection with the next of some literal HTTP replies and hangs up, so a test can be as rude as a
/// real server. Once the replies have run out it stays silent until the client leaves.
class ScriptedHttpServer {
public:
    /// Chooses the reply to a request, or silence. It runs on the server's thread.
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    /// What follows a reply: hanging up, or silence until the client leaves.
    enum class Ending { HangUp, KeepOpen };

    explicit ScriptedHttpServer(std::vector<std::string> replies, Ending ending = Ending::HangUp);
    /// For requests whose order is not fixed.
    template <std::invocable<std::string> Choose>
    explicit ScriptedHttpServer(Choose script, Ending ending = Ending::HangUp)
        : _ending(ending), _worker([this, script] { Serve(script); }) {}
    ~ScriptedHttpServer();

    std::string Url(const std::string& path = "file") const;
    /// Each request so far as it was sent, head and body.
    std::vector<std::string> requests() const;

    /// "HTTP/1.1 <status>", these header lines, an empty line and the body.
    static std::string Reply(int status, const std::vector<std::string>& headers, const std::string& body = {});
    /// A 200 reply with the right length.
    static std::string Ok(const std::string& body);

private:
    void Serve(const Script& script);

    const Ending _ending = Ending::HangUp;
    mutable std::mutex _lock;
    std::vector<std::string> _requests;
    sys::Listener _listener;
    sys::Worker _worker;
};

}  // namespace ombrix
