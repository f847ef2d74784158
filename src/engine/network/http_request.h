#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/network/http_network.h"
#include "host/system/files.h"
#include "host/system/http.h"
#include "host/system/worker.h"

namespace ombrix {

/// One request of an `OmbrixHttpNetwork`, through all its attempts. The public operations are the main thread's.
class HttpRequest final : private sys::HttpReceiver {
public:
    struct Plan {
        HttpRequstMethod method = HttpRequstMethod::GET;
        HttpContentType contentType = HttpContentType::Text;
        i32 timeOut = 0;
        std::string url;
        std::string query;
        std::string localPath;  ///< Empty when the reply goes to memory.
        HttpProgress progress;
        HttpCompletion comp;
    };

    explicit HttpRequest(Plan plan) : _plan(std::move(plan)) {}

    /// Starts the first attempt, or another once the last has completed.
    void Start();
    /// Tells the attempt to end; destruction then waits only a moment for it.
    void Stop() { _isPlaying = false; }

    bool isPlaying() const { return _isPlaying; }
    bool completed() const { return _completed; }
    bool failed() const { return _completed && _hasError; }
    bool isRetrying() const { return _isRetrying; }
    void MarkRetrying() { _isRetrying = true; }
    /// Logs why the attempt failed, unless the one before failed the same way: retries have no end. Only once `failed`.
    void LogFailure();

    /// Calls the progress callback if more has arrived since the last call.
    void OnProgress();
    /// Calls the completion callback. Only once `completed`.
    void OnCompleted();

private:
    // These run on the attempt's thread.
    void OnRequest();
    sys::HttpCall BuildCall() const;
    void AskForRemainder(sys::HttpCall& call);
    void OnResponse(const sys::HttpResponse& response) override;
    void BeginFile(const sys::HttpResponse& response);
    void OnBody(sys::ByteView chunk) override;
    void FinishFile();
    void DiscardPartialFile();
    void Fail(int code, const char* message);

    bool isFileDownload() const { return !_plan.localPath.empty(); }

    const Plan _plan;
    u32 _lastTotalRecvLength = 0;
    bool _isRetrying = false;
    std::string _loggedError;

    std::atomic<u32> _curTotalRecvLength = 0;
    std::atomic<u32> _needTotalRecvLength = 0;
    std::atomic<bool> _isPlaying = true;
    std::atomic<bool> _completed = false;

    // The attempt's thread owns these until it sets `_completed`.
    bool _hasError = false;
    std::string _errorMsg;
    ByteArray _content;
    std::optional<sys::FileWriter> _partialFile;
    std::optional<u64> _fileSize;

    sys::Worker _thread;  // last, so that it is joined before the rest goes
};

}  // namespace ombrix
