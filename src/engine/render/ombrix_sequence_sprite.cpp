/*
 * Steps a texture widget through a list of pictures by game time. Starting fetches the widget and
 * decodes the files if no pictures were given. Each frame then waits for the start time and the
 * interval, shows the picture at the index and moves on. Running past the last picture ends a
 * pass, which either rewinds or stops.
 */
#include "engine/render/ombrix_sequence_sprite.h"

#include "engine/core/engine_object_extension.h"
#include "engine/time/ombrix_time.h"
#include "host/assets/assets.h"

namespace ombrix {

OMBRIX_COMPONENT(OmbrixSequenceSprite);

void OmbrixSequenceSprite::Describe(ClassBuilder<OmbrixSequenceSprite> type) {
    type.Property("sequence", &OmbrixSequenceSprite::sequence)
        .Property("texAsset", &OmbrixSequenceSprite::texAsset)
        .Property("intervalTime", &OmbrixSequenceSprite::intervalTime)
        .Property("play", &OmbrixSequenceSprite::play)
        .Property("startTime", &OmbrixSequenceSprite::startTime)
        .Property("playCount", &OmbrixSequenceSprite::playCount)
        .Property("isFinishClear", &OmbrixSequenceSprite::isFinishClear);
}

void OmbrixSequenceSprite::Play(u32 count) {
    _index = 0;
    play = true;
    playCount = count;
}

void OmbrixSequenceSprite::OnStarted() {
    if (startTime != 0) play = true;
    _tex = node().GetOrAdd<ui::Texture>();
    if (sequence.empty()) DecodeImages();
}

void OmbrixSequenceSprite::DecodeImages() {
    for (const auto& image : std::exchange(texAsset, {})) {
        // A blank file keeps its place as a null picture, so the later ones hold their timing.
        const bool blank = !image || image->bytes().empty();
        sequence.push_back(blank ? nullptr : gfx::Texture::FromImageFile(image->bytes()));
    }
}

void OmbrixSequenceSprite::OnFrame() {
    if (!play || sequence.empty() || !_tex) return;

    const double elapsed = (OmbrixTime::time() - _curFrameTime) * 1000.0;
    if (startTime != 0) {
        if (elapsed >= startTime) startTime = 0;
        return;
    }
    if (elapsed < intervalTime) return;
    // Tested only after the interval, so the last picture also stays for its full time.
    if (_index >= sequence.size()) return EndPass();

    _tex->SetTexture(sequence[_index++]);
    _curFrameTime = OmbrixTime::time();
}

void OmbrixSequenceSprite::EndPass() {
    // With a count of 2, the first pass leaves 1 and rewinds, the second leaves 0 and stops. The
    // test for 0 comes first, since decrementing an unsigned 0 would wrap.
    if (playCount == 0 || --playCount > 0) {
        _index = 0;
        return;
    }
    if (isFinishClear) _tex->SetTexture(nullptr);
    play = false;
}

void OmbrixSequenceSprite::OnDestroy() {
    // The picture on show is mostly one of the sequence, and must not be given back twice.
    if (_tex && std::ranges::count(sequence, _tex->texture()) == 0) EngineObjectExtension::DestroyRes(_tex->texture());
    for (const gfx::TexturePtr& picture : std::exchange(sequence, {})) EngineObjectExtension::DestroyRes(picture);
}

}  // namespace ombrix
