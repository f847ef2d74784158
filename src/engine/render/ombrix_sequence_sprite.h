#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine_component.h"
#include "host/ui/sprite.h"

namespace ombrix {

/// Shows a sequence of pictures on its node's texture widget.
class OmbrixSequenceSprite final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<OmbrixSequenceSprite> type);

    std::vector<gfx::TexturePtr> sequence;
    /// PNG or JPEG files, which stand in for an empty `sequence`.
    std::vector<std::shared_ptr<BinaryAsset>> texAsset;
    /// Milliseconds a picture.
    u32 intervalTime = 1;
    bool play = false;
    /// Unless 0, it starts by itself at this game time, in milliseconds.
    u32 startTime = 0;
    /// Passes still to play; 0 is for ever.
    u32 playCount = 0;
    bool isFinishClear = false;

    void Play(u32 count);
    void Stop() { play = false; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override;
    void DecodeImages();
    void EndPass();

    Ref<ui::Texture> _tex;
    size_t _index = 0;
    float _curFrameTime = 0;
};

}  // namespace ombrix
