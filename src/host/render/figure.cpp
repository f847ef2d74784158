#include "host/render/figure.h"

#include "host/scene/roster.h"

namespace ombrix::gfx {
namespace {

/// A model that faces almost straight up or down keeps the side it had, so that it does not flicker.
constexpr float kSidewaysToTurn = 0.15f;
constexpr Quat kHalfTurn(0, 0, 1, 0);

}  // namespace

OMBRIX_COMPONENT(Figure);
OMBRIX_COMPONENT(CutoutRenderer);

void Figure::Describe(ClassBuilder<Figure> type) {
    type.Property("sortingOrder", &Figure::sortingOrder);
}

void Figure::FaceAll() {
    for (const Ref<Figure>& figure : Roster<Figure>::all()) figure->Face();
}

void Figure::OnEnable() {
    _carrierKnown = false;
    Roster<Figure>::Enter(*this);
}

void Figure::OnDisable() {
    Roster<Figure>::Leave(*this);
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
    }
    return _hasCarrier;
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
