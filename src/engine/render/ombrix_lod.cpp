/*
 * Switches objects between levels of detail according to their distance from the camera. At start,
 * each listed object is searched for a container of level nodes, which are sorted by the number in
 * their names and stored under the object's name. Each frame the distance gives one level for all
 * those objects, and renderers are touched only when that level changes. The distance is measured
 * from this component's node, not from the individual objects.
 */
#include "engine/render/ombrix_lod.h"

#include "engine/camera/camera_manager.h"
#include "engine/core/string_extension.h"
#include "host/base/numbers.h"
#include "host/render/renderer.h"

namespace ombrix {
namespace {

bool IsLod(const Node& node) {
    return node.name().find("Lod") != std::string::npos;
}

/// The last matching child; failing that, the last matching grandchild under the first child that has one.
const Node* FindContainer(const Node& object) {
    const Node* container = nullptr;
    for (const Node* child : object.childList()) {
        if (IsLod(*child)) container = child;
        // The loop goes on instead of stopping, because a later direct child still replaces what
        // was found; only the search among grandchildren ends.
        if (container) continue;
        for (const Node* grandchild : child->childList()) {
            if (IsLod(*grandchild)) container = grandchild;
        }
    }
    return container;
}

i32 NumberInName(const Ref<Node>& node) {
    std::string digits = node->name();
    // All digits in the name are joined, so "Lod1_2" counts as 12.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return StringExtension::ToInt32(digits);
}

std::vector<Ref<Node>> LevelsIn(const Node& container) {
    std::vector<Ref<Node>> levels = container.children();
    std::erase_if(levels, [](const Ref<Node>& child) { return !IsLod(*child); });
    // The number serves only for sorting; the level is the position afterwards. Lod1, Lod2 and
    // Lod3 become levels 0, 1 and 2, and equal numbers keep their child order.
    std::ranges::stable_sort(levels, {}, NumberInName);
    return levels;
}

}  // namespace

OMBRIX_COMPONENT(OmbrixLOD);

void OmbrixLOD::Describe(ClassBuilder<OmbrixLOD> type) {
    type.Link("lodObjectList", &OmbrixLOD::lodObjectList)
        .Property("startLevel", &OmbrixLOD::startLevel)
        .Property("lod1Distance", &OmbrixLOD::lod1Distance)
        .Property("lod2Distance", &OmbrixLOD::lod2Distance)
        .Property("lod3Distance", &OmbrixLOD::lod3Distance);
}

void OmbrixLOD::OnStarted() {
    if (lodObjectList.empty()) lodObjectList.emplace_back(node());
    for (const Ref<Node>& object : lodObjectList) {
        const Node* container = object ? FindContainer(*object) : nullptr;
        // Objects are keyed by name, so of two with the same name only the first is handled.
        if (container) _lodDic.try_emplace(object->name(), LevelsIn(*container));
    }
    _camera = CameraManager::Inst().GetCamera();
    _currentLevel = startLevel;
}

void OmbrixLOD::OnFrame() {
    if (_lodDic.empty()) return;
    if (!_camera || !_camera->camera()) {
        // The camera may not exist yet or may have gone, so it is looked up again and the level is
        // left alone until a later frame.
        _camera = CameraManager::Inst().GetCamera();
        return;
    }
    _currentLevel = LevelAt(glm::distance(node().position(), _camera->position()));
    if (std::exchange(_lastLevel, _currentLevel) != _currentLevel) ShowCurrentLevel();
}

i32 OmbrixLOD::LevelAt(float distance) const {
    // The farthest threshold is tested first, as a distance beyond it is normally beyond the
    // nearer ones too. With thresholds 10, 20 and 30, a distance of 25 gives level 2. A threshold
    // of 0 turns its level off, and startLevel is the finest level ever returned.
    for (const auto& [level, from] : {std::pair(3, lod3Distance), {2, lod2Distance}, {1, lod1Distance}}) {
        if (from != 0 && distance > from) return std::max(level, startLevel);
    }
    return startLevel;
}

void OmbrixLOD::ShowCurrentLevel() {
    _visibles.clear();
    for (const auto& [name, levels] : _lodDic) {
        for (i32 level = 0; level < Count(levels); ++level) {
            if (!levels[level]) continue;
            // An object with fewer levels than the current one has no match, so all its renderers
            // are disabled: two levels cover 0 and 1, and nothing shows at 2.
            const bool visible = level == _currentLevel;
            if (visible) _visibles.push_back(levels[level]);
            for (const auto& renderer : levels[level]->GetAllInChildren<gfx::Renderer>(true)) {
                renderer->SetEnabled(visible);
            }
        }
    }
}

}  // namespace ombrix
