/*
 * Keeps a list of running requests and moves them along from `Update` on the main thread. The
 * public calls all end in `Start`, which copies the client's current settings into a new request,
 * lists it and starts it. Each `Update` then polls the listed requests, which either report
 * progress and completion or, with retry on, are started again. A request stays listed until it
 * completes for good or `Destroy` drops it.
 */
#include "engine/network/http_network.h"

#include "engine/network/breakpoint_resume.h"
#include "engine/network/http_request.h"
#include "engine/time/timer_manager.h"
#include "host/base/numbers.h"

namespace ombrix {

void OmbrixHttpNetwork::Get(const std::string& url, const HttpParamParser& params, HttpCompletion comp) {
    Start(HttpRequstMethod::GET, url, params.ToString(), {}, {}, std::move(comp));
}

void OmbrixHttpNetwork::Post(const std::string& url, const HttpParamParser& params, HttpCompletion comp) {
    Start(HttpRequstMethod::POST, url, params.ToString(), {}, {}, std::move(comp));
}

void OmbrixHttpNetwork::Download(const std::string& url, HttpProgress progress, HttpCompletion comp) {
    Download(url, {}, std::move(progress), std::move(comp));
}

void OmbrixHttpNetwork::Download(const std::string& url, const std::string& path, HttpProgress progress,
                                 HttpCompletion comp) {
    Start(HttpRequstMethod::GET, url, {}, path, std::move(progress), std::move(comp));
}

void OmbrixHttpNetwork::Start(HttpRequstMethod method, std::string url, std::string query, std::string path,
                              HttpProgress progress, HttpCompletion comp) {
    _requests.push_back(std::make_shared<HttpRequest>(HttpRequest::Plan{
        .method = method,
        .contentType = _contentType,
        .timeOut = _timeOut,
        .url = std::move(url),
        .query = std::move(query),
        .localPath = std::move(path),
        .progress = std::move(progress),
        .comp = std::move(comp),
    }));
    _requests.back()->Start();
}

void OmbrixHttpNetwork::Update() {
    if (_requests.empty()) return;
    sys::SyncWithWorkers();
    // Walks a copy, because callbacks may start requests or call `Destroy`. The copy also keeps
    // each request alive during its own callbacks.
    for (const auto& request : std::vector(_requests)) {
        if (request->isPlaying()) Poll(request);
    }
}

void OmbrixHttpNetwork::Poll(const std::shared_ptr<HttpRequest>& request) {
    // Read once: the attempt may end at any moment, and a failure must not slip past the retry.
    const bool completed = request->completed();
    // The request stays listed and neither callback runs, so the next poll meets it again.
    if (completed && request->failed() && _retry) return ScheduleRetry(request);

    request->OnProgress();
    // Asked again because the progress callback may have called `Destroy`, after which no
    // completion may follow.
    if (!completed || !request->isPlaying()) return;
    // Taken off the list before the completion runs, so that a `Destroy` in there no longer finds
    // it.
    std::erase(_requests, request);
    request->OnCompleted();
}

void OmbrixHttpNetwork::ScheduleRetry(const std::shared_ptr<HttpRequest>& request) const {
    // A failed request is polled again every frame while it waits; without this check each frame
    // would set another timer.
    if (request->isRetrying()) return;
    request->LogFailure();
    if (_retryTime == 0) return request->Start();

    request->MarkRetrying();
    // Holds the request weakly, so that one dropped by `Destroy` during the wait is not started
    // again.
    const auto restart = [listed = std::weak_ptr(request)] {
        if (const auto waiting = listed.lock()) waiting->Start();
    };
    TimerManager::Inst().AddListener(restart, _retryTime, 1);
}

void OmbrixHttpNetwork::Destroy() {
    for (const auto& request : _requests) request->Stop();
    _requests.clear();
}

u32 OmbrixHttpNetwork::GetCacheSize(const std::string& path) {
    // Without a usable record the partial bytes cannot be matched to a version of the remote file,
    // so they count as nothing.
    if (!BreakpointResume::LoadUsable(path)) return 0;
    // A size beyond the range of `u32` is reported as 4294967295 instead of wrapping round.
    return SaturateCast<u32>(sys::FileSize(BreakpointResume::PartialPath(path)).value_or(0));
}

}  // namespace ombrix
