#pragma once
// Camera: draws the objects of its layers from its object's pose (looking along +z, y up).
// Cameras draw in rising Depth; one with a Target draws into that instead of the screen. The main
// camera is the enabled one tagged "MainCamera" (else the first enabled one).
//
// Coordinates: screen points are pixels from the bottom left of the screen, viewport points run
// 0..1 over the camera's rectangle; both carry a z that is the signed distance in metres along the
// view axis (negative behind the camera, where x and y come out mirrored).

#include <cstdint>
#include <memory>

#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTarget;

enum class CameraClear : std::uint8_t { Sky, Color, DepthOnly, Nothing };

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};  ///< Unit length.
    Vec3 Point(float distance) const { return Origin + Direction * distance; }
};

class Camera final : public Component {
public:
    float Depth = 0;                  ///< Lower draws first.
    std::uint32_t CullingMask = ~0u;  ///< Bit n draws objects of layer n.
    float FieldOfView = 52;           ///< Vertical, degrees.
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the view height in metres.
    float NearClip = 0.3f;       ///< Metres; 0.01 works (24 depth bits).
    float FarClip = 1000;        ///< Metres.
    CameraClear Clear = CameraClear::Sky;
    Vec4 BackgroundColor{0.2f, 0.25f, 0.3f, 1};  ///< sRGB.
    Vec4 Rect{0, 0, 1, 1};                       ///< x, y, width, height of the screen, 0..1.
    bool Fog = true;                             ///< Off: this camera draws without the scene's fog.
    /// Off: this camera draws without the sun's shadows and leaves the shadow map as the cameras
    /// with shadows placed it (an overlay drawn over the picture would otherwise re-place and redraw
    /// the map every frame).
    bool Shadows = true;
    std::shared_ptr<RenderTarget> Target;

    /// The main camera of the current world, or nullptr.
    static Camera* Main();

    /// Pixel size of what this camera draws into (its rectangle of the screen, or its target).
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    bool InFrustum(const Bounds& box) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
