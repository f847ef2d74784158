/*
 * Serves connections one after another on a worker thread: it reads a request, records it, asks
 * the script for a reply, and sends that or keeps quiet. The list of requests is shared with the
 * test's thread, so both sides lock it. The loop ends once the listener accepts nothing more,
 * which is what the destructor's shutdown is for.
 */
#include "support/host/scripted_http_server.h"

#include <fmt/format.h>

#include <array>

namespace ombrix {
namespace {

bool IsWholeRequest(const std::string& text) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    const size_t head = text.find(kEndOfHead);
    if (head == std::string::npos) return false;
    const size_t header = text.find(kLengthHeader);
    // A missing header gives `npos`, which is never below `head`, so the body counts as empty.
    // With a length of 5 the request is whole at `head` + 4 + 5 bytes.
    const size_t bodySize = header < head ? std::stoul(text.substr(header + kLengthHeader.size())) : 0;
    return text.size() >= head + kEndOfHead.size() + bodySize;
}

/// Reads up to the end of a request, or of the stream.
std::string ReadRequest(sys::Socket& socket) {
    std::string text;
    std::array<u8, 4096> buffer;
    while (!IsWholeRequest(text)) {
        const size_t count = socket.Receive(buffer).bytes;
        if (count == 0) break;
        text += sys::AsText(std::span(buffer).first(count));
    }
    return text;
}

}  // namespace

ScriptedHttpServer::ScriptedHttpServer(std::vector<std::string> replies, Ending ending)
    : ScriptedHttpServer(
          [replies = std::move(replies), served = size_t{0}](const std::string&) mutable {
              // `served` lives in the closure, so it counts on from one connection to the next.
              return served < replies.size() ? std::optional(replies[served++]) : std::nullopt;
          },
          ending) {}

ScriptedHttpServer::~ScriptedHttpServer() {
    _listener.Shutdown();
}

void ScriptedHttpServer::Serve(const Script& script) {
    while (const auto socket = _listener.Accept()) {
        const std::string request = ReadRequest(*socket);
        {
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in the list. The script runs outside the lock and may call `requests`.
            const std::lock_guard guard(_lock);
            _requests.push_back(request);
        }
        const std::optional<std::string> reply = script(request);
        if (reply) socket->Send(sys::AsBytes(*reply));
        // Reads only to hold the connection; what arrives is dropped.
        if (!reply || _ending == Ending::KeepOpen) ReadRequest(*socket);
    }
}

std::string ScriptedHttpServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}/{}", sys::kLoopbackAddress, _listener.port(), path);
}

std::vector<std::string> ScriptedHttpServer::requests() const {
    const std::lock_guard guard(_lock);
    return _requests;
}

std::string ScriptedHttpServer::Reply(int status, const std::vector<std::string>& headers, const std::string& body) {
    std::string text = fmt::format("HTTP/1.1 {} Scripted\r\n", status);
    for (const std::string& header : headers) text += header + "\r\n";
    return text + "\r\n" + body;
}

std::string ScriptedHttpServer::Ok(const std::string& body) {
    return Reply(200, {fmt::format("Content-Length: {}", body.size())}, body);
}

}  // namespace ombrix
