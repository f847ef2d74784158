/*
 * Lays copies of a sprite at intervals, fades them and destroys them when their time is up. The
 * trail is driven either by OnFrame or by the owner through InitiativeUpdate, and both take the
 * same two steps: add a picture if one is due, then fade the list. Spacing is measured with
 * time(), but age with realtimeSinceStartup().
 */
#include "engine/render/ombrix_2d_ghost.h"

#include "engine/core/engine_object_extension.h"
#include "engine/time/ombrix_time.h"
#include "host/base/numbers.h"

namespace ombrix {

OMBRIX_COMPONENT(Ombrix2DGhost);

void Ombrix2DGhost::Describe(ClassBuilder<Ombrix2DGhost> type) {
    type.Property("open", &Ombrix2DGhost::open)
        .Property("isInitiativeUpdate", &Ombrix2DGhost::isInitiativeUpdate)
        .Property("survivalTime", &Ombrix2DGhost::survivalTime)
        .Property("intervalTime", &Ombrix2DGhost::intervalTime)
        .Property("initialAlpha", &Ombrix2DGhost::initialAlpha);
}

void Ombrix2DGhost::InitiativeUpdate(Vec3 pos, Ref<Node> parent) {
    // A zero position skips the fading as well as the new picture.
    if (pos == Vec3()) return;
    AddImageIfDue(pos, parent);
    FadeTrail();
}

void Ombrix2DGhost::OnFrame() {
    // This holds in the owner-driven mode too: unless open is set, pictures laid through
    // InitiativeUpdate are cleared on the next frame.
    if (!open) return ClearTrail();
    if (isInitiativeUpdate) return;
    // Without a parent, local and world position are the same, so the picture stays behind when
    // the node moves on.
    AddImageIfDue(node().position(), {});
    FadeTrail();
}

void Ombrix2DGhost::AddImageIfDue(Vec3 localPosition, Ref<Node> parent) {
    if (!_spriteRenderers || OmbrixTime::time() - _time <= intervalTime) return;
    _time = OmbrixTime::time();

    const Ref<Node> object = Node::Create("2DGhost", parent);
    object->SetLayer(node().layer());
    object->SetLocalPosition(localPosition);
    const Ref<gfx::SpriteRenderer> copy = object->Add<gfx::SpriteRenderer>();
    copy->sprite = _spriteRenderers->sprite;
    copy->flipX = _spriteRenderers->flipX;
    copy->sortingOrder = _spriteRenderers->sortingOrder;
    _AfterImageList.push_back({copy, copy->color.a, OmbrixTime::realtimeSinceStartup(), survivalTime});
}

void Ombrix2DGhost::FadeTrail() {
    for (AfterImage& image : _AfterImageList) {
        const double age = OmbrixTime::realtimeSinceStartup() - image.startTime;
        // The exchange empties the entry's reference, which marks it for removal after the loop;
        // erasing inside the loop would invalidate its iterators.
        if (age > image.duration) EngineObjectExtension::Destroy(std::exchange(image.renderer, {}).node());
        if (!image.renderer) continue;

        // With a duration of 5, frames at ages 1 and 2 give 0.8 and then 0.8 * 0.6 = 0.48, so more
        // frames mean a faster fade.
        image.alpha *= 1 - Ratio(age, image.duration);  // compounds from frame to frame
        image.renderer->color.a = image.alpha * initialAlpha;
    }
    std::erase_if(_AfterImageList, [](const AfterImage& image) { return !image.renderer; });
}

void Ombrix2DGhost::ClearTrail() {
    for (const AfterImage& image : _AfterImageList) EngineObjectExtension::Destroy(image.renderer.node());
    _AfterImageList.clear();
}

}  // namespace ombrix
