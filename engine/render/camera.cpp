/*
 * Converts between world, viewport and screen space through one view-projection built from the
 * owner's pose and the camera's lens settings. World points go through clip space to viewport and
 * then to pixels; the way back turns a viewport point into a ray and walks along it. Matrices are
 * worked out on each call, so a moved object or changed setting counts at once. Enabling and
 * disabling joins and leaves the world's renderer, which also supplies the screen size.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::Main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : world->FindComponents<Camera>()) {
        if (!camera->Enabled()) continue;
        if (camera->Owner().CompareTag("MainCamera")) return camera;
        // Kept as the fallback while the search for a tagged camera goes on.
        if (!first) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Join(*this);
}

void Camera::OnDisable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Leave(*this);
}

Vec2 Camera::PixelSize() const {
    if (Target) return {Target->Width(), Target->Height()};
    Vec2 screen{1280, 720};
    if (auto* renderer = TheWorld().Service<Renderer>()) screen = {renderer->ScreenWidth(), renderer->ScreenHeight()};
    // At least one pixel each way, so a tiny rectangle can't make Aspect divide by zero.
    return glm::max(Vec2(Rect.z, Rect.w) * screen, Vec2(1));
}

float Camera::Aspect() const {
    Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const SceneObject& self = Owner();
    Vec3 eye = self.Position();
    return glm::lookAtLH(eye, eye + self.Forward(), self.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps the depth range from collapsing: NearClip 0 and FarClip 0 become 0.001 and 0.011.
    float nearClip = std::max(NearClip, 0.001f), farClip = std::max(FarClip, nearClip + 0.01f);
    if (Orthographic) {
        float h = OrthographicSize, w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), nearClip, farClip);
}

// Works out the planes anew on each call; for many boxes, build one Frustum and reuse it.
bool Camera::InFrustum(const Bounds& box) const { return Frustum(ViewProjection()).Intersects(box); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    // Measured in metres from the object rather than taken from clip z, which is not linear under
    // perspective.
    float depth = glm::dot(world - Owner().Position(), Owner().Forward());
    // Dividing by a negative w mirrors points behind the camera, which callers rely on.
    float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    if (Orthographic) w = 1;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    // PixelSize has already been scaled by Rect, so dividing restores the whole screen: half of
    // 1280 is 640, and 640 / 0.5 is 1280.
    Vec2 screen = Target ? Vec2(Target->Width(), Target->Height()) : PixelSize() / Vec2(Rect.z, Rect.w);
    return {(Rect.x + viewport.x * Rect.z) * screen.x, (Rect.y + viewport.y * Rect.w) * screen.y, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    Vec2 screen = Target ? Vec2(Target->Width(), Target->Height()) : PixelSize() / Vec2(Rect.z, Rect.w);
    return {(point.x / screen.x - Rect.x) / Rect.z, (point.y / screen.y - Rect.y) / Rect.w, point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Ray ray = ViewportPointToRay(Vec2(viewport));
    // z is a distance along the view axis, not along the ray.
    float along = glm::dot(ray.Direction, Owner().Forward());
    if (Orthographic) return ray.Origin + Owner().Forward() * viewport.z;
    // For z = 8 and a ray with along = 0.8, the point lies 10 metres down the ray.
    return ray.Origin + ray.Direction * (viewport.z / std::max(along, 1e-6f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Mat4 inverse = glm::inverse(ViewProjection());
    Vec2 ndc = viewport * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes, matching the NO projections above.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    // A perspective ray starts at the eye, not on the near plane; its direction is unchanged
    // because all three points share a line.
    if (!Orthographic) a = Owner().Position();
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0))));
}

}  // namespace engine
