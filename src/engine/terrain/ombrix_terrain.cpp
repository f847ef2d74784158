#include "engine/terrain/ombrix_terrain.h"

#include "engine/camera/camera_manager.h"
#include "engine/core/engine_object_extension.h"
#include "engine/core/format.h"
#include "engine/res/res_bytes.h"
#include "engine/terrain/terrain_data.h"
#include "host/render/mesh_renderer.h"

namespace ombrix {

OMBRIX_COMPONENT(OmbrixTerrain);

namespace {

constexpr float kPixelsPerUnit = OmbrixCamera::pixelPerUnit;
/// The quad's picture lies on its side; this turn sets it upright.
constexpr Vec3 kClipRotation{0, 180, 90};

u32 ClipKey(Vec2i place) {
    return static_cast<u32>(place.x * TerrainData::kMaxClipRows + place.y);
}

gfx::MeshPtr BuildQuad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    auto quad = std::make_shared<gfx::Mesh>();
    quad->vertices = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    quad->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

/// The first and the last clip that a view covers along one axis. All but `center` are map pixels.
std::pair<i32, i32> VisibleClips(float center, i32 viewSize, i32 mapSize, i32 clipSize) {
    const i32 halfView = viewSize / 2;
    const i32 lastEdge = std::max(std::max(mapSize - halfView, mapSize / 2) - halfView, 0);
    const i32 edge = std::clamp(SaturateCast<i32>(std::abs(center * kPixelsPerUnit) - halfView), 0, lastEdge);
    const i32 lastPixel = std::min(edge + std::max(viewSize - 1, 0), mapSize - 1);
    return {edge / clipSize, lastPixel / clipSize};
}

/// The clip's picture and material go with it.
void DestroyObject(const Ref<Node>& clip) {
    EngineObjectExtension::DestroyRes(clip);
}

}  // namespace

void OmbrixTerrain::Init(std::shared_ptr<TerrainData> data) {
    ReleaseClips();
    _curRange.reset();
    _mesh = BuildQuad(Vec2(data->clipWidth(), data->clipHeight()) / kPixelsPerUnit);
    _terrainData = std::move(data);
}

void OmbrixTerrain::Destroy() {
    ReleaseClips();
    if (_terrainData) _terrainData->Destroy();
    _terrainData.reset();
}

void OmbrixTerrain::ReleaseClips() {
    for (const auto& [key, clip] : std::exchange(_renderImgs, {})) DestroyObject(clip);
}

void OmbrixTerrain::OnFrame() {
    const CameraPtr camera = CameraManager::Inst().GetCamera();
    if (!camera || !_terrainData || !_terrainData->hasGrid()) return;
    const ClipRange range = VisibleRange(*camera);
    if (std::exchange(_curRange, range) != range) Rebuild(range);
}

OmbrixTerrain::ClipRange OmbrixTerrain::VisibleRange(const OmbrixCamera& camera) const {
    const TerrainData& map = *_terrainData;
    const Vec3 center = camera.position();
    const auto [left, right] = VisibleClips(center.x, camera.fieldViewWidth(), map.width(), map.clipWidth());
    const auto [top, bottom] = VisibleClips(center.y, camera.fieldViewHeight(), map.height(), map.clipHeight());
    return {{left, top}, {right, bottom}};
}

void OmbrixTerrain::Rebuild(const ClipRange& range) {
    std::map<u32, Ref<Node>> visible;
    for (i32 column = range.begin.x; column <= range.end.x; ++column) {
        for (i32 row = range.begin.y; row <= range.end.y; ++row) {
            const u32 key = ClipKey({column, row});
            if (auto kept = _renderImgs.extract(key)) {
                visible.insert(std::move(kept));
            } else if (const Ref<Node> clip = CreateClip({column, row})) {
                visible.emplace(key, clip);
            }
        }
    }
    ReleaseClips();
    _renderImgs = std::move(visible);
}

Ref<Node> OmbrixTerrain::CreateClip(Vec2i place) {
    const TerrainData& map = *_terrainData;
    const u32 key = ClipKey(place);
    const std::optional<ByteArray> file = LoadResBytes(ResType::Scene, Format("Textures/{0}/{1}", map.mapID(), key));
    const gfx::TexturePtr picture = file ? gfx::Texture::FromImageFile(file->bytes()) : nullptr;
    if (!picture) return {};

    const Ref<Node> clip = Node::Create(Format("Clip{0}", key), node());
    const Ref<gfx::MeshRenderer> renderer = clip->Add<gfx::MeshRenderer>();
    renderer->mesh = _mesh;
    renderer->SetMaterial(std::make_shared<gfx::Material>(gfx::Shader::Find("Unlit/Texture")));
    renderer->material()->SetMainTexture(picture);

    // A clip at the right or bottom edge covers only what is left of the map.
    const Vec2 fullSize(map.clipWidth(), map.clipHeight());
    const Vec2 corner = Vec2(place) * fullSize;
    const Vec2 size = glm::min(Vec2(map.width(), map.height()) - corner, fullSize);
    const Vec2 center = (corner + size / 2.0f) / kPixelsPerUnit;
    clip->SetLocalEulerAngles(kClipRotation);
    clip->SetLocalPosition({center.x, -center.y, 0});
    clip->SetLocalScale({size.y / fullSize.y, size.x / fullSize.x, 1});
    return clip;
}

}  // namespace ombrix
