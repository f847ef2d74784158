/*
 * Runs one request at a time per calling thread on libcurl and hands the reply to a receiver as it
 * arrives. HttpTransfer takes a connection slot for the host, then a Transfer drives the request
 * in short steps, looking at `keepGoing` between them. Body data comes in through OnData, which
 * announces the status and headers before the first chunk. Threads share nothing here but the slot
 * counts and libcurl's global setup.
 */
#include "host/system/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "host/system/socket.h"

namespace ombrix::sys {
namespace {

constexpr long kChunkSize = 262'144;
constexpr long kMaxRedirects = 20;
constexpr int kMaxConnectionsPerHost = 50;
constexpr int kFirstRedirectStatus = 300;
// The longest single wait, both for a free slot and for network activity, before `keepGoing` is
// looked at again.
constexpr std::chrono::milliseconds kCancelCheckInterval{20};

void FailIfStopped(const std::atomic<bool>& keepGoing) {
    if (!keepGoing) throw HttpError(CURLE_ABORTED_BY_CALLBACK, "The transfer was stopped");
}

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        throw HttpError(CURLE_URL_MALFORMAT, curl_easy_strerror(CURLE_URL_MALFORMAT));
    }
    // libcurl allocated the string, so curl_free must release it; the returned std::string is a
    // copy.
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
    return host;
}

/// One of the connections that a host may have at a time; waits until one is free.
class ConnectionSlot {
public:
    // Throws HttpError when stopped while waiting. The count has not been raised by then, and the
    // destructor does not run for a half-built object, so the count stays right.
    ConnectionSlot(std::string host, const std::atomic<bool>& keepGoing) : _host(std::move(host)) {
        std::unique_lock guard(_pool.lock);
        while (_pool.inUse[_host] >= kMaxConnectionsPerHost) {
            // The wait gives up the lock, so other threads can return their slots meanwhile.
            _pool.freed.wait_for(guard, kCancelCheckInterval);
            FailIfStopped(keepGoing);
        }
        ++_pool.inUse[_host];
    }

    ~ConnectionSlot() {
        const std::lock_guard guard(_pool.lock);
        --_pool.inUse[_host];
        // Waiters for different hosts share one condition variable; waking a single one might pick
        // a thread whose host is still full.
        _pool.freed.notify_all();
    }

private:
    struct Pool {
        std::mutex lock;
        std::condition_variable freed;
        std::map<std::string, int> inUse;
    };

    static inline Pool& _pool = *new Pool;  // never freed: a transfer may outlive main()
    std::string _host;
};

/// One request on libcurl's multi interface, which unlike the blocking one can be left at any moment.
class Transfer {
public:
    Transfer(const HttpCall& call, const std::string& host, HttpReceiver& receiver) : _receiver(receiver) {
        SetTarget(call, host);
        SetRequest(call);
        Set(CURLOPT_BUFFERSIZE, kChunkSize);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    void Run(const std::atomic<bool>& keepGoing) {
        int running = 0;
        while (curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(kCancelCheckInterval.count()), nullptr);
            FailIfStopped(keepGoing);
        }
        // Checked first, because libcurl knows only that the write callback failed; the receiver's
        // own exception says why.
        if (_receiverError) std::rethrow_exception(_receiverError);

        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &remaining);
        // With no finished message, as when curl_multi_perform itself failed, the transfer counts
        // as failed.
        const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) throw HttpError(code, curl_easy_strerror(code));
        AnnounceResponse();  // still due when the body is empty
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive in the exact type
    // that the option expects, long or curl_off_t.
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void SetTarget(const HttpCall& call, const std::string& host) {
        Set(CURLOPT_URL, call.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeOut.count()));
        // Keeps libcurl from using signals for time-outs, which would not work with transfers on
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // stopping must not wait for a name server
        if (host == kLoopbackAddress || host == "localhost") Set(CURLOPT_PROXY, "");
    }

    void SetRequest(const HttpCall& call) {
        // A name with nothing after the colon removes libcurl's own Expect header, so a large POST
        // does not pause for the server's go-ahead before sending its body.
        AddHeader("Expect:");
        for (const auto& [name, value] : call.headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (call.method == "POST") {
            // The size must be set before the body is copied; otherwise libcurl would measure the
            // body up to its first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, call.body.data());
        }
    }

    // Appending returns the head of the list, so ownership is released for the call and taken back
    // from its result.
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    /// Exceptions must not pass through the library, so the receiver's are kept for Run.
    static size_t OnData(char* data, size_t, size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        try {
            self.AnnounceResponse();
            self._receiver.OnBody(AsBytes({data, size}));
            return size;
        } catch (...) {
            self._receiverError = std::current_exception();
            // Makes libcurl end the transfer, after which Run rethrows the stored exception.
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void AnnounceResponse() {
        // Marked before the status is checked, so the response is handled once even if this
        // throws. OnData calls it for every chunk and Run once more at the end.
        if (std::exchange(_announced, true)) return;
        const HttpResponse response = ReadResponse();
        // Followed redirects never get here, but a final 304 or 404 does, and it throws before the
        // receiver sees any of the reply.
        if (response.status >= kFirstRedirectStatus) {
            throw HttpError(response.status, "The server answered with status " + std::to_string(response.status));
        }
        _receiver.OnResponse(response);
    }

    HttpResponse ReadResponse() const {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // libcurl gives -1 when the length is unknown, and contentLength then stays empty.
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        HttpResponse response{.status = static_cast<int>(status)};
        if (length >= 0) response.contentLength = static_cast<u64>(length);

        constexpr int kLastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, kLastRequest, header));) {
            std::string name = header->name;
            std::ranges::transform(name, name.begin(), [](u8 c) { return std::tolower(c); });
            // Names are lowered so that "Content-Type" is found as "content-type". When a name is
            // repeated, the last value wins.
            response.headers[name] = header->value;
        }
        return response;
    }

    HttpReceiver& _receiver;
    // libcurl does not copy the header list. Members are destroyed in reverse order, so declaring
    // it before `_easy` keeps it alive until the handle is gone.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::exception_ptr _receiverError;
    bool _announced = false;
};

}  // namespace

std::string HttpResponse::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found != headers.end() ? found->second : std::string();
}

void HttpTransfer(const HttpCall& call, HttpReceiver& receiver, const std::atomic<bool>& keepGoing) {
    // Initialised once, even when several threads arrive together; a failure is remembered and
    // thrown on later calls too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw HttpError(started, curl_easy_strerror(started));

    const std::string host = HostOf(call.url);
    // Held until Run returns or throws, so the slot is free again only after the transfer has been
    // torn down.
    const ConnectionSlot slot(host, keepGoing);
    Transfer(call, host, receiver).Run(keepGoing);
}

}  // namespace ombrix::sys
