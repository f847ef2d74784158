#pragma once

#include <vector>

#include "host/base/ray.h"
#include "host/render/texture.h"
#include "host/scene/node.h"

namespace ombrix::gfx {

/// Draws the layers of its culling mask, looking along its node's z axis, onto the screen or into a texture. Screen
/// points are pixels from the bottom-left corner, with the distance in front of the camera as z.
class Camera final : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static void Describe(ClassBuilder<Camera> type);

    /// The running cameras in drawing order: by depth, then by age.
    static std::vector<Ref<Camera>> all();
    /// The first running camera that is marked as the main one.
    static Ref<Camera> main();
    /// A new root node "UICamera" whose camera draws the UI layer over everything else.
    static Ref<Camera> CreateForUi();

    bool isMain = false;
    bool orthographic = true;
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// The vertical angle of a perspective camera, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras of greater depth draw later.
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    /// Whether the target is first filled with the background colour.
    bool clears = true;
    Color backgroundColor = kBlack;
    /// Null is the screen.
    RenderTexturePtr targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    /// The projection whose x and y, mapped to 0..1, are coordinates in the target texture.
    Mat4 textureProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws once more with the next picture, also when switched off.
    void Render();

private:
    friend class Compositor;

    /// The cameras whose `Render` is still owed.
    static std::vector<Ref<Camera>>& requests();

    void OnEnable() override;
    void OnDisable() override;
    /// Half the visible width and height at a distance.
    Vec2 HalfViewAt(float distance) const;
};

}  // namespace ombrix::gfx
