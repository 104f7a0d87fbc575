/*
 * Holds the zoom, pitch and yaw steps shared by the modes built on it. The camera's own rotation
 * is the store for the angles: ReadAngles takes rotX and rotY from it, the update steps change
 * them, and UpdateDir writes them back together with a position targetDistance behind
 * cameraTarget. A derived PostUpdate therefore calls BeginPostUpdate, ZoomAndPitch, its own moves
 * and at last UpdateDir; a change to the angles that UpdateDir has not written is lost at the next
 * read.
 */
#include "game/camera/modes/framework/zoom_pitch_camera_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/config.h"
#include "game/camera/modes/debug_draw.h"
#include "game/camera/modes/framework/input_slot.h"
#include "game/controls/utils/camera_math.h"

namespace game::camera {
using engine::Vec3;
using game::controls::Math;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
// Angle settings in degrees have the opposite sign to rotX and rotY in radians, so 90 becomes
// about -1.571.
constexpr float RadiansPerDegreeDown = -std::numbers::pi_v<float> / 180.0f;
}  // namespace

void ZoomPitchCameraMode::FaceLookPoint() {
    if (!QuendaCamera) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (glm::length(cameraTarget - eye.Position()) > 0)
        eye.SetRotation(engine::LookRotation(cameraTarget - eye.Position()));
}

void ZoomPitchCameraMode::EnableDebugDraw() { DebugDraw::Enabled = true; }

// A true result promises that config, QuendaCamera and InputManager are set, and callers rely on
// it. Without an input manager the countdown still has to run, so it is done here; otherwise the
// caller does it.
bool ZoomPitchCameraMode::BeginPostUpdate() {
    if (disableInput || !config || !QuendaCamera) return false;
    if (InputManager) return true;
    activateTimeout -= engine::Time::DeltaTime();
    return false;
}

void ZoomPitchCameraMode::ZoomAndPitch() {
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    // A new value replaces what is left of the old one; an empty slot lets the remainder ease out.
    if (const float* zoom = framework::Slot<float>(InputManager, game::controls::InputType::Zoom)) targetZoom = *zoom;
    UpdateZoom();
    UpdateYAngle();
    UpdateXAngle(false);
}

void ZoomPitchCameraMode::ReadAngles() {
    if (QuendaCamera) Math::ToSpherical(QuendaCamera->Owner().Forward(), rotX, rotY);
}

void ZoomPitchCameraMode::UpdateYAngle() {
    if (!QuendaCamera || !config) return;
    ReadAngles();
    // Where the zoom stands between its bounds; bounds without a span between them hold the pitch
    // at "AngleZoomMin" (0 / 0 would give the view a pitch that is not a number).
    auto between = [](float value, float lo, float hi) { return hi - lo > 0 ? (value - lo) / (hi - lo) : 0.0f; };
    const float z =
        IsOrthoCamera()
            ? between(QuendaCamera->OrthographicSize, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"))
            : between(targetDistance, config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
    // With distance bounds 5 and 15, a distance of 10 gives z 0.5, and AngleZoomMin 20 with AngleY
    // 60 then gives a pitch of 40.
    const float goal = (1 - z) * config->GetFloat("AngleZoomMin") + z * config->GetFloat("AngleY");
    const float k = std::clamp(engine::Time::DeltaTime() * 50, 0.0f, 1.0f);
    rotY += (goal * RadiansPerDegreeDown - rotY) * k;
}

void ZoomPitchCameraMode::UpdateXAngle(bool force) {
    if (!config) return;
    // While activateTimeout runs, the yaw starts from the default each frame, so a turn by
    // RotateCamera lasts for that frame only.
    if (!config->GetBool("EnableRotation") || force || activateTimeout > 0)
        rotX = config->GetFloat("DefaultAngleX") * RadiansPerDegreeDown;
}

void ZoomPitchCameraMode::RotateCamera(engine::Vec2 input) {
    if (!config || !config->GetBool("EnableRotation") || glm::dot(input, input) <= Epsilon) return;
    // The result is in radians: a RotationSpeed of 2 and an input of 10 add 0.2. Only x turns the
    // camera, since the pitch follows the zoom.
    rotX += config->GetFloat("RotationSpeed") * input.x * 0.01f;
}

void ZoomPitchCameraMode::UpdateZoom() {
    ReadAngles();
    if (std::abs(targetZoom) <= Epsilon) return;
    // Takes a fixed share of the remainder, which eases the zoom out: at 0.01 s a frame, 1 shrinks
    // to 0.8 and then 0.64.
    float step = targetZoom * 20 * engine::Time::DeltaTime();
    // Never more than what is left: the last step takes the remainder exactly.
    if (std::abs(step) > std::abs(targetZoom)) step = targetZoom;
    Zoom(step);
    // Spent even when Zoom refuses the step, so no stored zoom is released later.
    targetZoom -= step;
}

void ZoomPitchCameraMode::Zoom(float amount) {
    if (!config || !QuendaCamera || !config->GetBool("EnableZoom")) return;
    const float z = config->GetFloat("ZoomSpeed") * amount;
    if (std::abs(z) <= Epsilon) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (IsOrthoCamera()) {
        const float size = std::max(0.01f, QuendaCamera->OrthographicSize - z * GetZoomFactor());
        QuendaCamera->OrthographicSize = std::clamp(size, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
    } else {
        const Vec3 forward = eye.Forward();
        const Vec3 moved = eye.Position() + forward * (z * std::max(GetZoomFactor(), 0.01f));
        // Never past the look point.
        if (glm::dot(cameraTarget - moved, forward) > 0) eye.SetPosition(moved);
    }
    // The camera may have moved beyond these bounds above; UpdateDir puts it back at the clamped
    // distance.
    targetDistance = std::clamp(glm::length(eye.Position() - cameraTarget), config->GetFloat("DistanceMin"),
                                config->GetFloat("DistanceMax"));
}

void ZoomPitchCameraMode::UpdateCollision() {
    if (!collision || !QuendaCamera) return;
    float share = 1, free = 0;
    collision->ProcessCollision(cameraTarget, cameraTarget, QuendaCamera->Owner().Forward(), targetDistance, share,
                                free);
}

void ZoomPitchCameraMode::UpdateDir() {
    if (!QuendaCamera) return;
    Vec3 forward;
    Math::ToCartesian(rotX, rotY, forward);
    QuendaCamera->Owner().SetPose(cameraTarget - forward * targetDistance, engine::LookRotation(forward));
}

}  // namespace game::camera
