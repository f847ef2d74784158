#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/system/bytes.h"

namespace ombrix::sys {

/// A transfer failed. The code is the HTTP status when the server refused (300 and up), else the transport's own.
class HttpError : public std::runtime_error {
public:
    HttpError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    int code() const { return _code; }

private:
    int _code;
};

struct HttpCall {
    std::string method = "GET";  ///< "GET" or "POST".
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeOut{0};  ///< For the whole transfer; 0 means none.
};

struct HttpResponse {
    int status = 0;
    std::optional<u64> contentLength;
    std::map<std::string, std::string> headers;  ///< By lower-case name.

    /// Empty when the server did not send it.
    std::string Header(const std::string& lowerCaseName) const;
};

/// Takes a reply as it arrives. Either operation may throw, which ends the transfer with that exception.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;

    /// Once, before any of the body, and only for the final response when there were redirects.
    virtual void OnResponse(const HttpResponse& response) = 0;
    virtual void OnBody(ByteView chunk) = 0;
};

/// Runs one HTTP or HTTPS request on the calling thread. HTTPS needs TLS 1.2 or later and a certificate that the
/// system trusts for the host. Throws HttpError, also when the body is cut short or `keepGoing` turns false, which
/// is noticed within a moment even while the server is silent.
void HttpTransfer(const HttpCall& call, HttpReceiver& receiver, const std::atomic<bool>& keepGoing);

}  // namespace ombrix::sys
