#pragma once

#include "host/render/sprite_renderer.h"

namespace ombrix::gfx {

/// The flat rig of a model: a child of the model's root that keeps facing the camera however the root is turned, and
/// mirrors when the root faces right. Its bones and cut-outs lie below it and are sorted as one thing standing on the
/// root. A figure on a bone of another (wings, a weapon, a mount) moves and is sorted with that one.
class Figure final : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static void Describe(ClassBuilder<Figure> type);

    Figure();
    /// A copy is in no list of those to face yet; its own enabling puts it there.
    Figure(const Figure& other);
    ~Figure() override;

    /// Against other figures, or against the parts of the figure that carries this one.
    int sortingOrder = 0;

    bool mirrored() const { return _mirrored; }

    /// For the host: turns the figures that may face another way since the last time (their model or what carries it
    /// turned, they were shown, or moved elsewhere), once the frame has moved them.
    static void FaceAll();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void Face();
    /// Whether the model sits on another figure. Looked up again only when the hierarchy above may have changed, since
    /// the search costs more than the rest of a turn.
    bool IsCarried();
    /// Has the scene report the turns of the nodes that this figure's facing follows: its own, its model's and, when
    /// nothing carries it, those of everything above the model.
    void FollowTurns();
    void FaceSoon();
    static void OnTurned(Node& turned);
    /// The figure at `turned` and those below it that nothing carries. A turn mostly lasts some frames, so the answer
    /// is kept for the next ones while no figure comes, goes or moves.
    static void FaceSoonAfterTurnOf(const Node& turned);
    /// Whether a figure lies right on a child of this one's node; kept like the answers above.
    bool HasFigureRightBelow();
    /// Every figure at or below `node`.
    static void FaceSoonBelow(const Node& node);
    /// The figure at `node` or, where there is none, those below that nothing carries: the ones that face by the turns
    /// of `node`'s parent. Below a figure, all others are carried and face by their own models. Returns how many, and
    /// gives the last of them in `faced`.
    static int FaceSoonUncarried(const Node& node, Ref<Figure>& faced);
    /// Has the figure at `node` or, where there is none, the first of each branch below look up its carrier again.
    static void CarryFirstBelow(const Node& node);

    bool _mirrored = false;
    bool _carrierKnown = false;
    bool _hasCarrier = false;
    bool _waiting = false;  // in a list of those to face
    bool _figureRightBelow = false;
    Ref<Figure> _carrier;
    u64 _since = 0;         // when it last started running
    u32 _belowChecked = 0;  // the figures' count of changes when `_figureRightBelow` was found
};

/// A model's skinned mesh: one picture of a figure, moved by the bone that is its node. Pictures are drawn facing left.
class CutoutRenderer final : public Renderer {
public:
    static void Describe(ClassBuilder<CutoutRenderer> type);

    Sprite sprite;
    /// In the node's units; the width follows from the picture.
    float height = 1;
    /// The point of the picture that lies on the node, in fractions from its bottom-left corner.
    Vec2 pivot{0.5f, 0};
    bool flipX = false;
    /// False leaves the picture out of a material that lays it on the ground.
    bool castsShadow = true;

    const Texture* BuildQuads(Color tint, std::vector<Quad>& quads) const override;
};

}  // namespace ombrix::gfx
