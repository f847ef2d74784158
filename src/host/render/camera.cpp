/*
 * Converts between world, camera and screen space, and keeps the lists of cameras that take part
 * in drawing. Camera space is left-handed with z pointing forward, and both the projections and
 * the point conversions take the size of the view from `HalfViewAt`, so they agree. Switching a
 * camera on or off enters it in the roster or removes it, while `Render` puts it on a separate
 * list, which the compositor empties after a full paint.
 */
#include "host/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/render/screen.h"
#include "host/scene/roster.h"

namespace ombrix::gfx {
namespace {

LayerMask MaskOfAll(const std::vector<int>& layers) {
    LayerMask mask = 0;
    for (const int layer : layers) mask |= MaskOf(layer);
    return mask;
}

}  // namespace

OMBRIX_COMPONENT(Camera);

void Camera::Describe(ClassBuilder<Camera> type) {
    using Layers = std::vector<int>;
    // `sees` and `ignores` both write the whole culling mask, so the one set last wins.
    type.Property("main", &Camera::isMain)
        .Property("orthographic", &Camera::orthographic)
        .Property("orthographicSize", &Camera::orthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView)
        .Property("nearClip", &Camera::nearClip)
        .Property("farClip", &Camera::farClip)
        .Property("depth", &Camera::depth)
        .Property("clears", &Camera::clears)
        .Property("backgroundColor", &Camera::backgroundColor)
        .Property<Layers>("sees", [](Camera& self, const Layers& layers) { self.cullingMask = MaskOfAll(layers); })
        .Property<Layers>("ignores", [](Camera& self, const Layers& layers) { self.cullingMask = ~MaskOfAll(layers); });
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras = Roster<Camera>::all();
    // Stable, so that cameras of equal depth keep the roster's order.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : Roster<Camera>::all()) {
        if (camera->isMain) return camera;
    }
    return {};
}

Ref<Camera> Camera::CreateForUi() {
    const Ref<Node> node = Node::Create("UICamera");
    node->SetLayer(kUiLayer);
    const Ref<Camera> camera = node->Add<Camera>();
    camera->orthographicSize = 1;
    // The negative near plane also shows what lies up to 10 units behind the camera.
    camera->nearClip = -10;
    camera->farClip = 10;
    camera->depth = 10;
    camera->cullingMask = MaskOf(kUiLayer);
    camera->clears = false;
    return camera;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Mat4 Camera::worldToCameraMatrix() const {
    // The inverse of the node's pose: moves the camera to the origin, then undoes its rotation.
    // The node's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = HalfViewAt(nearClip);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::textureProjectionMatrix() const {
    return glm::scale(Mat4(1), {1, -1, 1}) * projectionMatrix();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 seen = glm::conjugate(node().rotation()) * (world - node().position());
    const Vec2 half = HalfViewAt(seen.z);
    // A perspective view has no size at distance 0, so a point level with the camera would divide
    // by zero.
    if (half.y == 0) return {};
    // With a half height of 5 and 200 pixels, a point 2.5 above the axis lands at (0.5 + 1) / 2 *
    // 200 = 150.
    return {(Vec2(seen) / half + 1.0f) / 2.0f * Vec2(pixelWidth(), pixelHeight()), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 fromCentre = Vec2(screen) / Vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    return node().position() + node().rotation() * Vec3(fromCentre * HalfViewAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Two points under the same pixel, one unit of depth apart, give the direction in either
    // projection.
    return {origin, glm::normalize(ScreenToWorldPoint({screen, nearClip + 1}) - origin)};
}

void Camera::Render() {
    if (std::ranges::find(requests(), Ref(this)) == requests().end()) requests().emplace_back(this);
}

std::vector<Ref<Camera>>& Camera::requests() {
    static std::vector<Ref<Camera>> owed;
    return owed;
}

void Camera::OnEnable() {
    Roster<Camera>::Enter(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::HalfViewAt(float distance) const {
    // At 60 degrees and distance 10 this is 10 * tan(30 degrees), about 5.77. An orthographic view
    // is the same size at any distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * aspect(), halfHeight};
}

}  // namespace ombrix::gfx
