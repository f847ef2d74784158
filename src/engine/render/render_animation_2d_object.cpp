/*
 * Binds a node to a frame player and decides which frames it gets, on which layer, and which parts
 * go along. Frames come from a shared cache and are loaded late: playing or following a frame
 * first makes sure of the data and the player. The player reports its frames back here, and they
 * are passed on to the linked parts. Settings such as the rate and the events are kept here as
 * well, so that they can be given to a player made later. Layers follow the map row, with the
 * parts spread inside it.
 */
#include "engine/render/render_animation_2d_object.h"

#include "engine/anim/animation_manager.h"
#include "engine/core/engine_object_extension.h"
#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/render/render_manager.h"
#include "engine/res/res_bytes.h"

namespace ombrix {
namespace {

/// Leaves room between two rows for a character's parts.
constexpr i32 kLayersPerRow = 10;

/// The shared frames of a path, with one more reference; null when the file is missing or damaged.
AnimationData2DPtr AcquireFrames(const std::string& path) {
    if (const auto cached = AnimationManager::Inst().GetAnimationData2D(path)) return cached;

    auto file = LoadResBytes(ResType::Animation, path);
    const AnimationData2DPtr data = file ? AnimationData2D::Read(std::move(*file), path) : nullptr;
    // Only data that could be read is cached, so a path that failed is tried again on the next
    // request.
    if (data) AnimationManager::Inst().AddAnimationData2D(path, data);
    return data;
}

}  // namespace

bool RenderAnimation2DObject::InitAnimation(std::string_view path, bool isSingleImage, i32 layer, bool isEffects) {
    // Has to come before the path changes, since the reference is given back under the old path.
    ReleaseFrames();
    _resPath = path;
    if (_resPath.empty()) return false;

    _isSingleImage = isSingleImage;
    CreatePlayer(layer, isEffects);
    return isSingleImage ? ShowSingleImage() : PrepareFrames();
}

void RenderAnimation2DObject::CreatePlayer(i32 layer, bool isEffects) {
    if (_anim) _anim->Destroy();
    _anim = std::make_unique<Animation2D>(referGameObj()->GetOrAdd<gfx::SpriteRenderer>(), layer, isEffects);
    _anim->SetOnLinkage(std::bind_front(&RenderAnimation2DObject::Linkage, this));
}

bool RenderAnimation2DObject::ShowSingleImage() {
    const auto file = LoadResBytes(ResType::BinaryCfg, "UI/SingleImages/" + _resPath);
    const gfx::TexturePtr image = file ? gfx::Texture::FromImageFile(file->bytes()) : nullptr;
    _anim->SetRenderSingleImage(image);
    return image != nullptr;
}

bool RenderAnimation2DObject::PrepareFrames() {
    // A still image has no frames, so playing and following do nothing for it.
    if (_isSingleImage) return false;
    // Frames handed in through `SetAnimation` are used as they are and take no reference here,
    // which is why the flag is kept apart from the data pointer.
    if (!_curAnimData && !_resPath.empty()) {
        _curAnimData = AcquireFrames(_resPath);
        _holdsReference = _curAnimData != nullptr;
    }
    SetAnimation(_curAnimData, RenderLayer::GameUnit, false);
    return _curAnimData != nullptr;
}

void RenderAnimation2DObject::ReleaseFrames() {
    if (std::exchange(_holdsReference, false)) AnimationManager::Inst().ClearAnim2DDatas(_resPath);
    _curAnimData = nullptr;
}

void RenderAnimation2DObject::SetAnimation(const AnimationData2DPtr& data, RenderLayer layer, bool isEffects) {
    if (!data || _isSingleImage) return;
    if (!_anim) CreatePlayer(ToNumber(layer), isEffects);

    _curAnimData = data;
    if (!_defaultAnimData) _defaultAnimData = data;
    _anim->animationData = data;
    _anim->events = _events;
    _anim->SetIntervalRate(_intervalRate);
}

void RenderAnimation2DObject::SetResPath(std::string_view path) {
    path = StringExtension::Trim(path);
    if (path.empty() || path == _resPath) return;

    ReleaseFrames();
    _resPath = path;
    if (_anim) _anim->Stop(true);
}

void RenderAnimation2DObject::SetIntervalRate(float rate) {
    _intervalRate = rate;
    if (_anim) _anim->SetIntervalRate(rate);
}

void RenderAnimation2DObject::Destroy() {
    // Moved out first, so that anything called back from here finds no player.
    if (const auto player = std::move(_anim)) player->Destroy();
    // Removal goes through the manager, which owns the parts; destroying the parent node alone
    // would leave their entries there.
    for (const auto& [type, part] : std::exchange(_parts, {})) RenderManager::Inst().RemoveRenderObject(part);
    EngineObjectExtension::DestroyRes(referGameObj());
}

void RenderAnimation2DObject::Play(u32 action, u32 dir, u32 times, PlayCallback onCompleted, PlayCallback onLoop) {
    if (!PrepareFrames()) return;

    const auto withID = [this](PlayCallback callback) -> std::function<void()> {
        // Wrapping an empty callback would give a function that tests as set but throws when
        // called.
        if (!callback) return nullptr;
        return std::bind_front(std::move(callback), id());
    };
    _anim->Play(action, dir, times);
    _anim->compCallback = withID(std::move(onCompleted));
    _anim->loopCallback = withID(std::move(onLoop));
}

void RenderAnimation2DObject::Stop(u32 frame) {
    if (_anim) _anim->Stop(frame != 0);
}

void RenderAnimation2DObject::IsRender(bool isRender) {
    if (_anim) _anim->SetIsRender(isRender);
}

void RenderAnimation2DObject::SetColor(u32 color) {
    if (_anim) _anim->SetColor(color);
}

void RenderAnimation2DObject::SetRenderAlpha(float alpha) {
    if (!_anim) return;
    _anim->SetAlpha(alpha);
    for (const auto& [type, part] : _parts) {
        if (part) part->SetRenderAlpha(alpha);
    }
}

std::string RenderAnimation2DObject::GetAnimPath(u32 action) const {
    if (_resPath.empty()) return {};
    // Without a dot, `rfind` gives `npos` and the cap turns it into the length, so "Monsters/1001"
    // and action 3 give "Monsters/1001_3".
    const size_t extension = std::min(_resPath.rfind('.'), _resPath.size());
    return Format("{0}_{1}{2}", _resPath.substr(0, extension), action, _resPath.substr(extension));
}

bool RenderAnimation2DObject::AddEvent(u32 action, u32 index, Owner target, EventHandler::Function callback,
                                       Args args) {
    if (!_events) _events = std::make_shared<FrameEvents>();
    if (_anim) _anim->events = _events;
    return _events->Add(action, index, {target, std::move(callback), std::move(args)});
}

void RenderAnimation2DObject::RemoveEvent(u32 action, u32 index) {
    if (_events) _events->Remove(action, index);
    if (_anim) _anim->events = _events;
}

void RenderAnimation2DObject::RemoveAllEvent() {
    _events = nullptr;
    if (_anim) _anim->RemoveAllEvent();
}

void RenderAnimation2DObject::AddPart(u32 type, Ref<RenderAnimation2DObject> part, bool linkage) {
    // A part that was destroyed elsewhere reads as null, so its type is free again.
    if (!part || GetPart(type)) return;

    part->referGameObj()->SetParent(referGameObj());
    part->referGameObj()->SetLocalPosition({});
    _parts[type] = part;
    std::erase(_linkageParts, type);  // left by a part that was removed behind this object's back
    if (linkage) _linkageParts.push_back(type);
}

void RenderAnimation2DObject::RemovePart(u32 type, bool isDestroy) {
    const Ref<RenderAnimation2DObject> part = GetPart(type);
    if (!part) return;

    _parts.erase(type);
    std::erase(_linkageParts, type);
    if (isDestroy) {
        RenderManager::Inst().RemoveRenderObject(part);
    } else {
        part->referGameObj()->SetParent({}, Keep::World);
    }
}

void RenderAnimation2DObject::Linkage(u32 action, u32 dir, u32 frame) {
    for (const u32 type : _linkageParts) {
        const Ref<RenderAnimation2DObject> part = GetPart(type);
        if (!part) continue;
        const auto& followed = part->GetLinkageActions();
        // No list follows everything, an empty list nothing; with the list {1, 2}, action 3 leaves
        // the part as it is.
        if (!followed || std::ranges::count(*followed, action) > 0) part->OnLinkage(action, dir, frame);
    }
}

void RenderAnimation2DObject::OnLinkage(u32 action, u32 dir, u32 frame) {
    if (PrepareFrames()) _anim->Linkage(action, dir, frame);
}

void RenderAnimation2DObject::SetRenderLayer(i32 layer, bool isSelf) {
    if (!_anim) return;
    // Taken before the layer changes. Going from 1030 to 1050 gives 20, so a part at 1032 ends at
    // 1052 and keeps its place relative to this object.
    const i32 shift = layer - _anim->GetLayer();
    _anim->SetLayer(layer);
    if (isSelf) return;

    for (const auto& [type, part] : _parts) {
        if (part) part->SetRenderLayer(part->GetRenderLayer() + shift, false);
    }
}

i32 RenderAnimation2DObject::rowLayer() const {
    // Row 3 gives 1000 + 10 * 3 = 1030 and row 4 gives 1040, which leaves 1030 to 1039 for one
    // character.
    return ToNumber(RenderLayer::GameUnit) + kLayersPerRow * _index;
}

void RenderAnimation2DObject::UpdateRender(i32 curGridY) {
    // Acts only when the row changes, so an order made by `SortPart` is left alone while the
    // object stays in its row.
    if (std::exchange(_index, curGridY) != curGridY) SetRenderLayer(rowLayer(), false);
}

void RenderAnimation2DObject::SetPartSortInfo(u32 sortType, SortLists sorts) {
    _sortType = sortType;
    _sorts = std::move(sorts);
}

void RenderAnimation2DObject::SortPart(u32 sortType) {
    const auto order = _sorts.find(sortType);
    if (order == _sorts.end()) return;

    i32 layer = rowLayer();
    for (const u32 entry : order->second) {
        const bool isSelf = entry == _sortType;
        // The layer advances only for a target that exists. In row 3, the order {5, 0, 7} with 0
        // as this object gives 1030, 1031 and 1032; without part 5 it gives 1030 and 1031. This
        // object moves alone, or it would drag along the parts already placed.
        if (const auto target = isSelf ? Ref(this) : GetPart(entry)) target->SetRenderLayer(layer++, isSelf);
    }
}

}  // namespace ombrix
