#include "engine/network/http_request.h"

#include <cinttypes>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/format.h"
#include "engine/network/breakpoint_resume.h"
#include "host/base/numbers.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

/// The total that progress reports when the server names none.
constexpr u32 kUnknownLength = 2'147'483'647;
constexpr int kRangeNotSatisfiable = 416;
/// The code of a failure that is neither the server's nor the transport's.
constexpr int kLocalFailure = -1;

struct ContentRange {
    u64 first = 0;
    std::optional<u64> total;
};

/// Reads "bytes 100-199/200"; the total may be "*".
ContentRange ParseContentRange(const std::string& text) {
    u64 first = 0;
    u64 last = 0;
    u64 total = 0;
    const int fields = std::sscanf(text.c_str(), " bytes %" SCNu64 " -%" SCNu64 " /%" SCNu64, &first, &last, &total);
    if (fields < 2) throw std::runtime_error("The Content-Range header is malformed");
    return {first, fields > 2 ? std::optional(total) : std::nullopt};
}

std::string ToReplyText(const ByteArray& body) {
    const std::string_view text = sys::AsText(body.bytes());
    return RepairUtf8(text.substr(0, text.find_last_not_of('\0') + 1));
}

}  // namespace

void HttpRequest::Start() {
    _thread.Join();
    _isRetrying = false;
    _hasError = false;
    _completed = false;
    _thread = sys::Worker([this] { OnRequest(); });
}

void HttpRequest::LogFailure() {
    if (std::exchange(_loggedError, _errorMsg) != _errorMsg) OmbrixDebug::Error("{0}; trying again", _errorMsg);
}

void HttpRequest::OnProgress() {
    const u32 received = _curTotalRecvLength;
    const u32 total = _needTotalRecvLength;
    if (received == _lastTotalRecvLength || total == 0) return;
    _lastTotalRecvLength = received;
    if (_plan.progress) _plan.progress(received, total);
}

void HttpRequest::OnCompleted() {
    HttpResult result;
    if (_hasError) {
        result.text = _errorMsg;
    } else if (_plan.contentType == HttpContentType::Text) {
        result.text = ToReplyText(_content);
    } else {
        result.bytes = std::move(_content);
        result.bytes.SetPosition(0);
    }
    if (_plan.comp) _plan.comp(!_hasError, result);
}

void HttpRequest::OnRequest() {
    try {
        sys::HttpCall call = BuildCall();
        if (isFileDownload()) AskForRemainder(call);
        sys::HttpTransfer(call, *this, _isPlaying);
        if (isFileDownload()) FinishFile();
    } catch (const sys::HttpError& error) {
        // The server has nothing beyond what we hold, so asking for the same range again could never succeed.
        if (error.code() == kRangeNotSatisfiable && isFileDownload()) DiscardPartialFile();
        Fail(error.code(), error.what());
    } catch (const std::exception& error) {
        Fail(kLocalFailure, error.what());
    }
    _completed = true;
}

sys::HttpCall HttpRequest::BuildCall() const {
    const bool hasTimeOut = _plan.timeOut > 0;
    sys::HttpCall call{
        .method = EnumName(_plan.method),
        .url = _plan.url,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"Connection", hasTimeOut ? "close" : "keep-alive"}},
        .timeOut = std::chrono::milliseconds(hasTimeOut ? _plan.timeOut : 0),
    };
    if (_plan.method == HttpRequstMethod::POST) {
        call.body = _plan.query;
    } else if (!_plan.query.empty()) {
        call.url += '?' + _plan.query;
    }
    return call;
}

void HttpRequest::AskForRemainder(sys::HttpCall& call) {
    const auto resume = BreakpointResume::LoadUsable(_plan.localPath);
    const auto held = sys::FileSize(BreakpointResume::PartialPath(_plan.localPath));
    if (!resume || !held) return;
    call.headers.emplace_back("Unless-Modified-Since", resume->modify);
    call.headers.emplace_back("If-Range", resume->etag);
    call.headers.emplace_back("Range", Format("bytes={0}-", *held));
    _curTotalRecvLength = SaturateCast<u32>(*held);
}

void HttpRequest::OnResponse(const sys::HttpResponse& response) {
    _fileSize.reset();
    if (isFileDownload()) BeginFile(response);
    if (!_fileSize && response.contentLength) _fileSize = *response.contentLength + _curTotalRecvLength;
    _needTotalRecvLength = SaturateCast<u32>(_fileSize.value_or(kUnknownLength));
}

void HttpRequest::BeginFile(const sys::HttpResponse& response) {
    const std::string rangeText = response.Header("content-range");
    const ContentRange range = rangeText.empty() ? ContentRange() : ParseContentRange(rangeText);
    if (range.first == 0) {
        DiscardPartialFile();
    } else if (range.first != _curTotalRecvLength) {
        DiscardPartialFile();
        throw std::runtime_error("The server sent another range than the one asked for");
    }
    _fileSize = range.total;
    BreakpointResume{response.Header("last-modified"), response.Header("etag")}.Save(_plan.localPath);
    _partialFile.emplace(BreakpointResume::PartialPath(_plan.localPath), sys::FileWriter::Mode::Append);
}

void HttpRequest::OnBody(sys::ByteView chunk) {
    if (_partialFile) {
        _partialFile->Write(chunk);
    } else if (_content.length() + chunk.size() <= OmbrixHttpNetwork::kMaxReplySize) {
        _content.WriteBytes(chunk);
    } else {
        throw std::runtime_error("The reply is too large");
    }
    _curTotalRecvLength += static_cast<u32>(chunk.size());
}

void HttpRequest::FinishFile() {
    _partialFile->Commit();
    _partialFile.reset();
    if (_fileSize && *_fileSize != _curTotalRecvLength) throw std::runtime_error("The file is incomplete");
    sys::RemovePath(BreakpointResume::ResumePath(_plan.localPath));
    sys::RenameFile(BreakpointResume::PartialPath(_plan.localPath), _plan.localPath);
}

void HttpRequest::DiscardPartialFile() {
    sys::RemovePath(BreakpointResume::ResumePath(_plan.localPath));
    sys::RemovePath(BreakpointResume::PartialPath(_plan.localPath));
    _curTotalRecvLength = 0;
}

void HttpRequest::Fail(int code, const char* message) {
    _hasError = true;
    _errorMsg = "OmbrixHttpNetwork Error: " + Format("http url[{0}] result[{1}] fail: {2}", _plan.url, code, message);
    _partialFile.reset();
    _content = ByteArray();
    _curTotalRecvLength = 0;
    _needTotalRecvLength = 0;
}

}  // namespace ombrix
