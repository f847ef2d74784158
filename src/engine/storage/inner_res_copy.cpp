#include "engine/storage/inner_res_copy.h"

#include "engine/core/debug.h"
#include "engine/storage/storage.h"
#include "host/assets/bundle.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

const std::string kManifest(OmbrixStorage::kManifestFile);

}  // namespace

InnerResCopy::InnerResCopy(std::string localPath, std::string innerPath, std::function<void(u32, u32)> progress)
    : _localPath(std::move(localPath)), _innerPath(std::move(innerPath)), _progress(std::move(progress)) {}

bool InnerResCopy::Step() {
    if (!_manifest) {
        _succeeded = OnLoadInnnerResList();
        return _succeeded;
    }
    if (_copied < _names.size()) {
        OnExtraceInnerRes(_names[_copied++]);
        return true;
    }
    Install(kManifest, *_manifest);
    return false;
}

bool InnerResCopy::OnLoadInnnerResList() {
    _manifest = sys::ReadFile(_innerPath + kManifest);
    const auto bundle = _manifest ? Bundle::FromBytes(*_manifest) : nullptr;
    const auto manifest = bundle ? bundle->FirstAsset<BundleManifest>() : nullptr;
    if (!manifest) return false;
    for (const BundleManifest::Entry& entry : manifest->entries()) _names.push_back(entry.name);
    return true;
}

void InnerResCopy::OnExtraceInnerRes(const std::string& name) {
    if (_progress) _progress(_copied, static_cast<u32>(_names.size()));
    if (const auto content = sys::ReadFile(_innerPath + name)) {
        Install(name, *content);
    } else {
        Fail(name, "the file is missing or unreadable");
    }
}

void InnerResCopy::Install(const std::string& name, sys::ByteView content) {
    try {
        sys::WriteFile(_localPath + name, content);
    } catch (const sys::FileError& error) {
        Fail(name, error.what());
    }
}

void InnerResCopy::Fail(const std::string& name, std::string_view reason) {
    OmbrixDebug::Error("load app innner res[{0}] error: {1}", _innerPath + name, reason);
    _succeeded = false;
}

}  // namespace ombrix
