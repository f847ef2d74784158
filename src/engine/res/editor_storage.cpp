/*
 * Builds absolute paths from the content folder and drops pooled resources once their last
 * reference is given back.
 */
#include "engine/res/editor_storage.h"

#include "host/system/environment.h"

namespace ombrix {

void OmbrixEditorStorage::Init(bool log) {
    _log = log;
    _dataPath = sys::Environment::contentFolder() + "/";
    _dependencies.clear();
    _pool.clear();
}

void OmbrixEditorStorage::RegisterResExt(ResType type, const std::vector<std::string>& exts) {
    std::vector<std::string>& known = _extensions[type];
    known.insert(known.end(), exts.begin(), exts.end());
}

std::string OmbrixEditorStorage::GetFullPath(std::string_view relativePath) {
    // With "/work/Assets/", the cut before the last "Assets" leaves "/work/", so "Assets/a.png"
    // becomes "/work/Assets/a.png" and the folder is not doubled.
    return _dataPath.substr(0, _dataPath.rfind("Assets")) + std::string(relativePath);
}

void OmbrixEditorStorage::OnDestroy(u32 resHash) {
    const auto loaded = _pool.find(resHash);
    if (loaded == _pool.end()) return;
    loaded->second.SubRefer();
    if (!loaded->second.HasRefer()) _pool.erase(loaded);
}

void OmbrixEditorStorage::OnDestroyDep(u32 bundleHash) {
    const auto listed = _dependencies.find(bundleHash);
    if (listed == _dependencies.end()) return;
    // Each listed dependency loses one reference; the list itself stays.
    for (const u32 dependency : listed->second) OnDestroy(dependency);
}

}  // namespace ombrix
