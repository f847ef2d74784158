#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/byte_array.h"
#include "engine/network/http_param_parser.h"
#include "host/base/enum.h"

namespace ombrix {

class HttpRequest;

OMBRIX_ENUM(HttpRequstMethod, u8, GET, POST);
enum class HttpContentType : u8 { Text, Binary };

/// What a request leaves. A successful download into a file leaves both empty.
struct HttpResult {
    std::string text;  ///< The reply of a `Text` client, or the error text of any failed request.
    ByteArray bytes;   ///< The reply of a `Binary` client, with its cursor at 0.
};

// Whatever else a callback needs, it captures. Either may be empty.
using HttpProgress = std::function<void(u32 received, u32 total)>;
using HttpCompletion = std::function<void(bool success, HttpResult& result)>;

/// Runs HTTP(S) requests, each on a thread of its own, and reports on them from `Update`. Main thread only.
class OmbrixHttpNetwork {
public:
    /// A reply that is kept in memory fails beyond this size.
    static constexpr u32 kMaxReplySize = 64 << 20;

    /// `timeOut` is in milliseconds; 0 or less means none.
    OmbrixHttpNetwork(HttpContentType contentType, i32 timeOut) : _timeOut(timeOut), _contentType(contentType) {}
    OmbrixHttpNetwork(const OmbrixHttpNetwork&) = delete;
    OmbrixHttpNetwork& operator=(const OmbrixHttpNetwork&) = delete;
    ~OmbrixHttpNetwork() { Destroy(); }

    // A request keeps the time-out and content type that it started with.
    i32 timeOut() const { return _timeOut; }
    void SetTimeOut(i32 timeOut) { _timeOut = timeOut; }
    HttpContentType contentType() const { return _contentType; }
    void SetContentType(HttpContentType contentType) { _contentType = contentType; }

    /// With retry on, a failed request starts again after `retryTime` milliseconds, without end, and its completion
    /// never hears of the failure.
    bool retry() const { return _retry; }
    void SetRetry(bool retry) { _retry = retry; }
    u32 retryTime() const { return _retryTime; }
    void SetRetryTime(u32 retryTime) { _retryTime = retryTime; }

    void Get(const std::string& url, const HttpParamParser& params, HttpCompletion comp);
    void Post(const std::string& url, const HttpParamParser& params, HttpCompletion comp);
    /// Into memory.
    void Download(const std::string& url, HttpProgress progress, HttpCompletion comp);
    /// Into a file, going on from where an earlier attempt stopped; into memory when `path` is empty. Only one
    /// download may have a given path at a time.
    void Download(const std::string& url, const std::string& path, HttpProgress progress, HttpCompletion comp);

    /// Call once a frame. Callbacks run in here; they may start requests or call `Destroy`.
    void Update();
    /// Cancels every request, without callbacks. The client stays usable.
    void Destroy();

    /// How many bytes of `path` an unfinished download that can be resumed already holds.
    static u32 GetCacheSize(const std::string& path);

private:
    void Start(HttpRequstMethod method, std::string url, std::string query, std::string path, HttpProgress progress,
               HttpCompletion comp);
    void Poll(const std::shared_ptr<HttpRequest>& request);
    void ScheduleRetry(const std::shared_ptr<HttpRequest>& request) const;

    std::vector<std::shared_ptr<HttpRequest>> _requests;
    i32 _timeOut;
    bool _retry = false;
    u32 _retryTime = 0;
    HttpContentType _contentType;
};

}  // namespace ombrix
