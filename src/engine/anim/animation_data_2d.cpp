/*
 * Parses a 2D animation file into per-action frame records and turns those into sprites on demand.
 * Read builds the whole record table first and decodes no images. GetFrame then goes from the
 * record through GetTexture to a finished frame, caching images by action and direction and frames
 * by their code. The readers share one stream, so the order of their reads is the file format.
 */
#include "engine/anim/animation_data_2d.h"

#include "engine/anim/animation_manager.h"
#include "engine/core/debug.h"
#include "engine/core/encrypt_helper.h"
#include "engine/res/res_bytes.h"
#include "engine/time/timer_manager.h"

namespace ombrix {
namespace {

/// What a stored display time of 0 stands for.
constexpr u32 kDefaultInterval = 100;

// The action sits above the low 8 bits: action 2 in direction 3 gives 512 + 3 = 515. Keys stay
// distinct only while directions are below 256.
u32 TextureKey(u32 action, u32 dir) {
    return dir | action << 8;
}

gfx::Sprite SpriteOf(const FrameData& frame, gfx::TexturePtr image) {
    const Vec2 corner(frame.x, frame.y);
    const Vec2 size(frame.width, frame.height);
    // The anchor is measured down from the top, the pivot up from the bottom, hence the
    // subtraction: centerY 60 in a height of 80 gives 1 - 0.75 = 0.25.
    const Vec2 pivot(SafeDivide(frame.centerX, size.x), 1 - SafeDivide(frame.centerY, size.y));
    return {std::move(image), Rect::FromCorners(corner, corner + size), pivot};
}

}  // namespace

AnimationData2DPtr AnimationData2D::Read(ByteArray bytes, std::string resPath) {
    const auto data = std::make_shared<AnimationData2D>();
    data->_resPath = std::move(resPath);
    if (data->ReadFile(bytes) && !bytes.hasError()) return data;

    // Running out of bytes can also make ReadFile return false, so the stream's error flag decides
    // the wording, not that result.
    OmbrixDebug::Error("AnimationData2D: [{0}] is {1}.", data->_resPath, bytes.hasError() ? "cut short" : "garbled");
    return nullptr;
}

std::string AnimationData2D::ImagePath(std::string_view resPath, u32 action, u32 dir) {
    return Format("{0}_{1}_{2}_anim", resPath, action, dir);
}

bool AnimationData2D::ReadFile(ByteArray& bytes) {
    bytes.ReadUInt32();
    EncryptHelper::Decode(bytes);
    const bool blocksPerAction = bytes.ReadBool();
    bytes.ReadUInt8();

    for (int actionsLeft = bytes.ReadUInt8(); actionsLeft > 0; --actionsLeft) {
        if (!ReadAction(bytes)) return false;
        // In this layout each action is followed by its own count of frame blocks. Otherwise the
        // count is 0 here and a single block after the last action serves them all.
        for (int blocksLeft = blocksPerAction ? bytes.ReadUInt8() : 0; blocksLeft > 0; --blocksLeft) {
            if (!ReadFrameBlock(bytes)) return false;
        }
    }
    return blocksPerAction || ReadFrameBlock(bytes);
}

bool AnimationData2D::ReadAction(ByteArray& bytes) {
    const u32 id = bytes.ReadUInt8();
    ActionData action;
    action.intervals.resize(bytes.ReadUInt8());
    for (u32& interval : action.intervals) {
        const u32 stored = bytes.ReadUInt16();
        interval = stored != 0 ? stored : kDefaultInterval;
    }
    // An action id that occurs twice makes the insertion fail, and with it the whole file.
    return _actions.emplace(id, std::move(action)).second;
}

bool AnimationData2D::ReadFrameBlock(ByteArray& bytes) {
    for (int recordsLeft = bytes.ReadUInt16(); recordsLeft > 0 && !bytes.hasError(); --recordsLeft) {
        const u32 code = bytes.ReadUInt16();
        const FrameData record{bytes.ReadUInt16(), bytes.ReadUInt16(), bytes.ReadUInt16(),
                               bytes.ReadUInt16(), bytes.ReadInt16(),  bytes.ReadInt16()};
        // Code 3214 splits into action 3, direction 2 and index 14.
        const u32 action = code / kCodesPerAction;
        const u32 index = code % kCodesPerDirection;
        // An action that has not been read yet has a count of 0, so this rejects it too, and the
        // `at` below cannot throw.
        if (index >= GetFrameCount(action)) return false;

        auto& slots = _actions.at(action).frames[code % kCodesPerAction / kCodesPerDirection];
        // The size is the same for every record of an action, so earlier slots survive. Slots that
        // get no record stay empty, and a repeated code overwrites its slot.
        slots.resize(GetFrameCount(action));
        slots[index] = record;
        _height = std::max(_height, record.height);
        _width = std::max(_width, record.width);
    }
    return true;
}

u32 AnimationData2D::GetFrameCount(u32 action) const {
    const auto found = _actions.find(action);
    return found != _actions.end() ? Count(found->second.intervals) : 0;
}

const FrameData* AnimationData2D::FindRecord(u32 action, u32 dir, u32 index) const {
    // This check guards both accesses below: it proves that the action exists and, as every slot
    // list has the action's full frame count, that the index is in range.
    if (index >= GetFrameCount(action)) return nullptr;
    const auto& frames = _actions.at(action).frames;
    const auto slots = frames.find(dir);
    return slots != frames.end() && slots->second[index] ? &*slots->second[index] : nullptr;
}

AnimationFramePtr AnimationData2D::GetFrame(u32 action, u32 dir, u32 index) {
    const FrameData* record = FindRecord(action, dir, index);
    if (!record) return nullptr;
    const u32 code = FrameCode(action, dir, index);
    if (const AnimationFramePtr made = _animFrames.Get(code)) return made;

    const gfx::TexturePtr image = GetTexture(action, dir);
    // Nothing is cached on failure, so a later call tries the image again.
    if (!image) return nullptr;
    // The records come from one file and the image from another, so their sizes are compared
    // before a sprite is cut.
    if (record->x + record->width > image->width() || record->y + record->height > image->height()) {
        OmbrixDebug::Error("AnimationData2D: frame {0} of [{1}] lies outside its image.", code, _resPath);
        return nullptr;
    }
    const AnimationFrame frame{*record, SpriteOf(*record, image), _actions.at(action).intervals[index]};
    return _animFrames[code] = std::make_shared<AnimationFrame>(frame);
}

AnimationFramePtr AnimationData2D::GetDefaultFrame() const {
    return _animFrames.empty() ? nullptr : _animFrames.begin()->second;
}

bool AnimationData2D::HasLoaded(u32 action, u32 dir) const {
    return _textures.contains(TextureKey(action, dir)) || _textures.contains(0);
}

gfx::TexturePtr AnimationData2D::GetTexture(u32 action, u32 dir) {
    const u32 key = TextureKey(action, dir);
    if (const auto decoded = _textures.find(key); decoded != _textures.end()) return decoded->second;

    const auto file = LoadResBytes(ResType::Animation, GetAnimPath(action, dir));
    const gfx::TexturePtr image = file ? gfx::Texture::FromImageFile(file->bytes()) : nullptr;
    if (image) SetTexture(key, image);
    return image;
}

void AnimationData2D::Clear() {
    AnimationManager::Inst().ClearAnim2DDatas(_resPath);
}

// Others may still hold the shared pointer afterwards. With the actions gone, every frame count is
// 0, so GetFrame returns null before it would load an image again.
void AnimationData2D::Destroy() {
    for (const auto& [key, image] : _textures) ResManager::Inst().DestroyRes(image);
    CancelTimer(timer);
    _actions.clear();
    _textures.clear();
    _animFrames.clear();
}

}  // namespace ombrix
