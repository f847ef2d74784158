#pragma once

#include <vector>

#include "engine/core/engine_component.h"
#include "host/render/sprite_renderer.h"

namespace ombrix {

/// One picture of a trail. Times are real seconds.
struct AfterImage {
    Ref<gfx::SpriteRenderer> renderer;
    float alpha = 1;
    double startTime = 0;
    float duration = 0;
};

/// Leaves a trail of fading copies of its node's sprite while `open` is set.
class Ombrix2DGhost final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<Ombrix2DGhost> type);

    bool open = false;
    /// The owner lays the trail itself, through `InitiativeUpdate`.
    bool isInitiativeUpdate = false;
    // In seconds.
    float survivalTime = 5;
    float intervalTime = 0.1f;
    float initialAlpha = 1;

    /// Leaves a picture at a place in `parent`'s space when one is due, and fades the trail. Zero stands for no place.
    void InitiativeUpdate(Vec3 pos, Ref<Node> parent);

private:
    void OnStarted() override { _spriteRenderers = Get<gfx::SpriteRenderer>(); }
    void OnFrame() override;
    void OnDestroy() override { ClearTrail(); }
    void AddImageIfDue(Vec3 localPosition, Ref<Node> parent);
    void FadeTrail();
    void ClearTrail();

    /// The game time of the latest picture.
    float _time = 0;
    Ref<gfx::SpriteRenderer> _spriteRenderers;
    std::vector<AfterImage> _AfterImageList;
};

}  // namespace ombrix
