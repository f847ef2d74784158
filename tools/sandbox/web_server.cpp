#include "sandbox/web_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include "engine/core/string_extension.h"
#include "host/system/digest.h"
#include "host/system/socket.h"

namespace ombrix::sandbox {
namespace {

constexpr std::string_view kVersionFileSuffix = "_version.ombrix";
/// Every platform's folder has the same files.
constexpr const char* kResourceRoute = "/qvra/res/[a-z]+/(.+)";
constexpr int kNotFound = 404;

/// Takes the port and gives the server's address.
std::string Bind(httplib::Server& server, u16 port) {
    // The library's default would let a second sandbox share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_tcp_nodelay(true);
    const int bound = port == 0 ? server.bind_to_any_port(sys::kLoopbackAddress) : port;
    if (bound < 0 || (port != 0 && !server.bind_to_port(sys::kLoopbackAddress, port))) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    return fmt::format("http://{}:{}/", sys::kLoopbackAddress, bound);
}

u64 NewestVersion(const sys::Path& folder) {
    if (folder.empty()) return 0;
    u64 newest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!name.ends_with(kVersionFileSuffix)) continue;
        newest = std::max(newest, StringExtension::ToUInt64(name.substr(0, name.size() - kVersionFileSuffix.size())));
    }
    return newest;
}

std::string LastModified(const sys::Path& file) {
    using namespace std::chrono;
    const auto written = file_clock::to_sys(std::filesystem::last_write_time(file));
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(system_clock::to_time_t(written)));
}

/// The library cuts the body down to the ranges that the request still asks for afterwards.
void ServeResource(const sys::Path& folder, const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    const auto content = !folder.empty() && sys::IsSafeRelativePath(name) ? sys::ReadFile(folder / name) : std::nullopt;
    if (!content) {
        response.status = kNotFound;
        return;
    }
    const std::string etag = '"' + sys::Md5Hex(*content) + '"';
    if (request.has_header("If-Range") && request.get_header_value("If-Range") != etag) {
        const_cast<httplib::Request&>(request).ranges.clear();  // the client's part is of another file
    }
    response.set_header("ETag", etag);
    response.set_header("Last-Modified", LastModified(folder / name));
    response.set_content(std::string(sys::AsText(*content)), "application/octet-stream");
}

}  // namespace

WebServer::WebServer(const WebOptions& options)
    : _server(std::make_unique<httplib::Server>()),
      _root(Bind(*_server, options.port)),
      _accounts({options.signKey, _root, NewestVersion(options.resourceFolder), options.gamePort}) {
    for (const OmbrixWebApi api : AccountService::kApis) {
        _server->Post("/" + std::string(HttpConfig::PathOf(api)), [this, api](const auto& request, auto& response) {
            const Form form(request.params.begin(), request.params.end());
            response.set_content(_accounts.Answer(api, form).ToJson(), "application/json");
        });
    }
    _server->Get(kResourceRoute, std::bind_front(ServeResource, options.resourceFolder));

    _listener = sys::Worker([this] {
        // Whoever sent a request counts as busy until it is answered, so this side never has to.
        const sys::IdleScope idle([] { return false; });
        _server->listen_after_bind();
    });
    while (!_server->is_running()) std::this_thread::yield();  // stopping it any earlier would be ignored
}

WebServer::~WebServer() {
    _server->stop();
}

}  // namespace ombrix::sandbox
