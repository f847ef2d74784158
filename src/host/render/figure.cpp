#include "host/render/figure.h"

#include <utility>

namespace ombrix::gfx {
namespace {

/// A model that faces almost straight up or down keeps the side it had, so that it does not flicker.
constexpr float kSidewaysToTurn = 0.15f;
constexpr Quat kHalfTurn(0, 0, 1, 0);

/// The figures to face at the next pass, each once.
std::vector<Ref<Figure>>& Waiting() {
    static auto* const waiting = new std::vector<Ref<Figure>>;  // never freed: figures may outlive other statics
    return *waiting;
}

/// True while the pass turns figures: the turn of a figure's own node then needs no answer.
bool facingNow = false;

}  // namespace

OMBRIX_COMPONENT(Figure);
OMBRIX_COMPONENT(CutoutRenderer);

void Figure::Describe(ClassBuilder<Figure> type) {
    type.Property("sortingOrder", &Figure::sortingOrder);
}

void Figure::FaceAll() {
    // Swapped out, and the storage of both lists kept for the next frames.
    static auto* const facing = new std::vector<Ref<Figure>>;
    facing->swap(Waiting());
    facingNow = true;
    for (const Ref<Figure>& figure : *facing) {
        if (!figure) continue;
        figure->_waiting = false;
        if (figure->running()) figure->Face();
    }
    facingNow = false;
    facing->clear();
}

void Figure::OnEnable() {
    Node::SetTurnListener(&Figure::OnTurned);
    _carrierKnown = false;
    FaceSoon();
}

void Figure::OnDisable() {
    // What this one carried stands on its own now, or on another carrier.
    for (const Node* child : node().childList()) FaceSoonBelow(*child, true);
}

void Figure::OnParentChanged() {
    _carrierKnown = false;
    FaceSoon();
}

void Figure::Face() {
    const Ref<Node> model = node().parent();
    if (!model) return;

    Quat facing = glm::conjugate(model->localRotation());
    if (!IsCarried()) {
        const Quat turn = model->rotation();
        const float sideways = (turn * Vec3(0, 0, 1)).x;
        if (std::abs(sideways) > kSidewaysToTurn) _mirrored = sideways > 0;
        facing = glm::conjugate(turn) * (_mirrored ? kHalfTurn : Quat());
    }
    if (facing != node().localRotation()) node().SetLocalRotation(facing);
}

bool Figure::IsCarried() {
    if (!_carrierKnown || (_hasCarrier && !_carrier)) {
        const Ref<Node> model = node().parent();
        _carrier = model ? model->GetInParents<Figure>() : Ref<Figure>();
        _hasCarrier = static_cast<bool>(_carrier);
        _carrierKnown = true;
        FollowTurns();
    }
    return _hasCarrier;
}

void Figure::FollowTurns() {
    node().WatchTurns();
    const Ref<Node> model = node().parent();
    if (!model) return;
    model->WatchTurns();
    if (_hasCarrier) return;
    for (Ref<Node> above = model->parent(); above; above = above->parent()) above->WatchTurns();
}

void Figure::FaceSoon() {
    if (std::exchange(_waiting, true)) return;
    Waiting().emplace_back(*this);
}

void Figure::OnTurned(Node& turned) {
    if (!facingNow) FaceSoonBelow(turned, false);
}

void Figure::FaceSoonBelow(const Node& node, bool carrierLost) {
    if (const Ref<Figure> figure = node.Get<Figure>()) {
        if (carrierLost) figure->_carrierKnown = false;
        figure->FaceSoon();
    }
    for (const Node* child : node.childList()) FaceSoonBelow(*child, carrierLost);
}

void CutoutRenderer::Describe(ClassBuilder<CutoutRenderer> type) {
    Renderer::Describe(type);
    type.Property("sprite", &CutoutRenderer::sprite)
        .Property("height", &CutoutRenderer::height)
        .Property("pivot", &CutoutRenderer::pivot)
        .Property("flipX", &CutoutRenderer::flipX)
        .Property("castsShadow", &CutoutRenderer::castsShadow);
}

const Texture* CutoutRenderer::BuildQuads(Color tint, std::vector<Quad>& quads) const {
    if (!sprite) return nullptr;

    const float width = height * sprite.area.width / sprite.area.height;
    const Vec2 size(flipX ? -width : width, height);
    quads.push_back(MakeQuad(-pivot * size, (1.0f - pivot) * size, sprite.uv(), tint));
    TransformQuad(quads.back(), node().worldMatrix());
    return sprite.texture.get();
}

}  // namespace ombrix::gfx
