/*
 * Converts positions between the scene, the screen and the panels, and looks up stored offsets and
 * flight targets. The conversions go through the scene camera and the UI camera, or through a
 * panel's local space. Model offsets are parsed from config rows into two maps on first use and
 * again after a table reload. Most lookups answer zero when something is missing, so a caller
 * can't tell that from a real zero.
 */
#include "game/view/ui/ui_manager.h"

#include "engine/camera/camera_manager.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_factory.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/ui/root.h"

namespace ombrix {
namespace {

constexpr u16 kModelOffsetConfig = 1000;
constexpr u16 kFashionShapes[] = {1000, 1001, 10010, 10011, 10020, 10021, 10030, 10031, 10040, 10041, 10050, 10051};
constexpr float kPixelsPerUnit = 100;

// The offsets follow the tables: those of tables that loaded since they were read are read anew.
bool OffsetTablesReloaded() {
    static u32 readFrom = 0;
    return DataConfigTablePool::Inst().ReloadedSince(readFrom);
}

Ref<gfx::Camera> SceneCamera() {
    const CameraPtr current = CameraManager::Inst().GetCamera();
    return current ? current->camera() : Ref<gfx::Camera>();
}

/// The point that the second camera shows where the first one shows `pos`.
Vec3 Reproject(Vec3 pos, Ref<gfx::Camera> from, Ref<gfx::Camera> to) {
    if (!from || !to) return {};
    return {Vec2(to->ScreenToWorldPoint(from->WorldToScreenPoint(pos))), 0};
}

/// Reads "id|x|y|z;...", in pixels.
void ReadOffsets(u32 fashionShape, std::string_view list, auto& offsets) {
    using StringExtension::ToInt32;
    for (const auto& item : StringDataParser::Cut(list, ';')) {
        const auto parts = StringDataParser::Cut(item, '|');
        if (parts.size() < 4) continue;
        const Vec3 pixels(ToInt32(parts[1]), ToInt32(parts[2]), ToInt32(parts[3]));
        offsets.try_emplace({fashionShape, StringExtension::ToUInt32(parts[0])}, pixels / kPixelsPerUnit);
    }
}

template <class Key>
Vec3 PlaceOrZero(const std::map<Key, Vec3>& places, const Key& key) {
    const auto found = places.find(key);
    return found != places.end() ? found->second : Vec3(0);
}

}  // namespace

Vec3 UIManager::GetUIPos(Vec3 pos) const {
    return Reproject(pos, SceneCamera(), _uiCamera);
}

Vec3 UIManager::GetWorldPos(Vec3 pos) const {
    return Reproject(pos, _uiCamera, SceneCamera());
}

Vec3 UIManager::GetScreenUIPos(Vec3 pos) const {
    return _uiCamera ? _uiCamera->ScreenToWorldPoint(pos) : Vec3(0);
}

Vec3 UIManager::GetObjPos(Ref<Node> obj) const {
    const Ref<Node> mainPanel = GetPanelObject(PanelEnum::MainPanel);
    return mainPanel && obj ? mainPanel->ToLocal(obj->position()) : Vec3(0);
}

Vec3 UIManager::GetIconLocalPos(PanelEnum panel, std::string_view urlName) const {
    const Ref<Node> object = GetPanelObject(panel);
    const Ref<Node> icon = object ? object->TryFind(urlName) : Ref<Node>();
    return icon ? object->ToLocal(icon->position()) : Vec3(0);
}

// Scales by the ratio of root size to screen size: with a 1280x720 root on a 1920x1080 screen,
// (960, 540) becomes (640, 360).
Vec3 UIManager::GetInPanelPos(Ref<Node> panelObj, Vec3 pos) {
    const Ref<ui::Root> root = NodeAs<ui::Root>(panelObj);
    return root ? Vec3(Vec2(pos) * root->size() / Screen::size(), 0) : Vec3(0);
}

Vec3 UIManager::GetWingModelOffsetPos(u32 fashinShape, u32 wingShape) {
    // The reload check stands first so that it runs on every call, even while the map is still
    // unset.
    if (OffsetTablesReloaded() || !_wingOffsetPos) LoadModelOffsets();
    return PlaceOrZero(*_wingOffsetPos, {fashinShape, wingShape});
}

Vec3 UIManager::GetMountModelOffsetPos(u32 fashinShape, u32 mountShape) {
    if (OffsetTablesReloaded() || !_mountOffsetPos) LoadModelOffsets();
    return PlaceOrZero(*_mountOffsetPos, {fashinShape, mountShape});
}

void UIManager::LoadModelOffsets() {
    // Both maps are set to empty ones first, so old entries vanish and the getters can dereference
    // them even if no row is found.
    _wingOffsetPos = _mountOffsetPos = ModelOffsets();
    for (const u16 shape : kFashionShapes) {
        const DCUiConfig* row = DataConfigFactory::GetUiConfig(kModelOffsetConfig, shape);
        // An empty `res` skips the whole row, including the mount offsets in `configs`.
        if (!row || row->res.empty()) continue;
        ReadOffsets(shape, row->res, *_wingOffsetPos);
        ReadOffsets(shape, row->configs, *_mountOffsetPos);
    }
}

// The first position given for a type stays; later calls for that type change nothing.
void UIManager::SetOpenFuncFlyType(FunctionOpenFlyType type, Vec3 pos) {
    _functionOpenFlyDic.try_emplace(type, pos);
}

Vec3 UIManager::GetOpenFuncFlyType(FunctionOpenFlyType type) const {
    return PlaceOrZero(_functionOpenFlyDic, type);
}

}  // namespace ombrix
