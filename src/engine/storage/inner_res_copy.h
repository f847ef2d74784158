#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/system/bytes.h"

namespace ombrix {

/// Copies the bundles packaged with the app into the resource folder, a step at a time. The manifest goes last, so that
/// a copy which is cut short never lists a bundle that has not arrived.
class InnerResCopy {
public:
    InnerResCopy(std::string localPath, std::string innerPath, std::function<void(u32 copied, u32 total)> progress);

    /// False once there is nothing more to do.
    bool Step();
    /// Whether every bundle and the manifest arrived.
    bool succeeded() const { return _succeeded; }

private:
    bool OnLoadInnnerResList();
    void OnExtraceInnerRes(const std::string& name);
    void Install(const std::string& name, sys::ByteView content);
    void Fail(const std::string& name, std::string_view reason);

    std::string _localPath;
    std::string _innerPath;
    std::function<void(u32, u32)> _progress;
    std::optional<sys::Bytes> _manifest;
    std::vector<std::string> _names;
    u32 _copied = 0;
    bool _succeeded = false;
};

}  // namespace ombrix
