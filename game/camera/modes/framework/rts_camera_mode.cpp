/*
 * Steers a camera over a map by moving its look point, cameraTarget, and then placing the camera
 * behind it. PostUpdate sets zoom and pitch first, then lets one kind of input act: rotation, else
 * a drag, else the glide of the last drag together with key and screen edge moves. Each of these
 * moves ends in ClampWithinMapBounds, and UpdateDir turns the result into a camera pose. A drag
 * keeps its starting state in the pan members, and dragVelocity and dragSlowdown carry its motion
 * on after release.
 */
#include "game/camera/modes/framework/rts_camera_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera/config/config.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/modes/framework/input_slot.h"
#include "game/controls/input/game_input.h"
#include "game/controls/utils/camera_math.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using framework::Slot;
using game::controls::InputType;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
}  // namespace

void RTSCameraMode::Init() { InitWithStore<RTSConfig>(); }

void RTSCameraMode::OnActivate() {
    if (!config) return;
    config->SetCameraMode(DefaultConfiguration);
    // UpdateYAngle works out the pitch from this distance, so it has to be set first. The camera
    // itself is not moved here; the next PostUpdate that gets past its checks does that.
    targetDistance = config->GetFloat("Distance");
    groundPlane = engine::Plane{engine::VecUp, config->GetFloat("GroundOffset")};
    if (Target) cameraTarget = Target->Position();
    UpdateYAngle();
    UpdateXAngle(true);
    activateTimeout = 2;
}

void RTSCameraMode::SetCameraTarget(engine::SceneObject* target) {
    Target = target;
    if (target) cameraTarget = target->Position();
}

void RTSCameraMode::Reset() {
    activateTimeout = 0.1f;
    // Zoom still easing out is dropped, or it would pull the distance away from the configured one
    // again.
    targetZoom = 0;
    if (config) targetDistance = config->GetFloat("Distance");
    if (Target) cameraTarget = Target->Position();
}

void RTSCameraMode::PostUpdate() {
    if (!BeginPostUpdate()) return;
    if (config->GetBool("FollowTargetY") && Target) cameraTarget.y = Target->Position().y;
    ZoomAndPitch();
    if (const Vec2* rotate = Slot<Vec2>(InputManager, InputType::Rotate)) {
        RotateCamera(*rotate);
    } else {
        if (config->GetBool("DraggingMove")) {
            if (const Vec2* pan = Slot<Vec2>(InputManager, InputType::Pan)) {
                DragCamera(*pan);
            } else {
                // Runs whenever the Pan slot is empty, not only just after a drag, since it also
                // brings the look point back from the soft border.
                UpdateDragMomentum();
                panning = false;
            }
        }
        // A drag sets cameraTarget from its own start, so a move added during one would be lost on
        // the next frame.
        if (!panning) {
            const Vec2* move = Slot<Vec2>(InputManager, InputType::Move);
            if (config->GetBool("KeyMove") && move) MoveCamera(*move);
            // Only a mouse on the screen scrolls at an edge; a touch screen has no pointer resting there.
            if (Vec2 pointer; config->GetBool("ScreenBorderMove") && InputManager->MousePointer(pointer))
                MoveCameraByScreenBorder(pointer);
        }
    }
    // DragCamera leaves the camera where the drag began, so this has to come after it to put the
    // camera behind the new look point.
    UpdateDir();
    activateTimeout -= engine::Time::DeltaTime();
}

// ---- The map ------------------------------------------------------------------------------------------

void RTSCameraMode::ClampWithinMapBounds(Vec3 currTarget, Vec3& point, bool border) const {
    if (config->GetBool("DisableHorizontal")) point.x = currTarget.x;
    if (config->GetBool("DisableVertical")) point.z = currTarget.z;
    const Vec2 centre = config->GetVector2("MapCenter");
    // The y of the map settings is world z. A centre of (10, 0) and a size of (100, 60) allow x
    // from -40 to 60 and z from -30 to 30; a soft border of 5 widens x to -45 to 65. The height of
    // the point is left alone.
    Vec2 half = config->GetVector2("MapSize") * 0.5f;
    if (border) half += Vec2(config->GetFloat("SoftBorder"));
    point.x = std::clamp(point.x, centre.x - half.x, centre.x + half.x);
    point.z = std::clamp(point.z, centre.y - half.y, centre.y + half.y);
}

// Points on the edge count as inside, points in the soft border as outside.
bool RTSCameraMode::IsInMapBounds(Vec3 point) const {
    const Vec2 centre = config->GetVector2("MapCenter");
    const Vec2 half = config->GetVector2("MapSize") * 0.5f;
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x && point.z >= centre.y - half.y &&
           point.z <= centre.y + half.y;
}

void RTSCameraMode::HorizontalAxes(Vec3& forward, Vec3& right) const {
    const engine::SceneObject& eye = QuendaCamera->Owner();
    forward = game::controls::Math::VectorXZ(eye.Forward());
    right = game::controls::Math::VectorXZ(eye.Right());
}

// ---- Dragging ------------------------------------------------------------------------------------------

Vec3 RTSCameraMode::GroundUnder(Vec2 pointer) const {
    const engine::Ray ray = QuendaCamera->ScreenPointToRay(pointer);
    if (const auto along = engine::RayPlane(ray.Origin, ray.Direction, groundPlane)) return ray.Point(*along);
    return ray.Point(targetDistance);
}

void RTSCameraMode::DragCamera(Vec2 pointer) {
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (!panning) {
        // The whole drag is measured from the state stored here rather than from frame to frame,
        // so small errors do not add up.
        panCameraTarget = cameraTarget;
        panCameraPos = eye.Position();
        // The plane through the grabbed point, so that point stays under the finger.
        if (Vec3 hit; game::controls::GameInput::FindWaypointPosition(pointer, hit))
            groundPlane = engine::Plane::Through(engine::VecUp, hit);
        panMousePosition = GroundUnder(pointer);
        panning = true;
    }
    // Rays from where the drag began, or the ground would run away under the moving camera.
    eye.SetPosition(panCameraPos);
    // Grabbing the ground at x 5 and pulling to x 8 gives a shift of 3, and the look point goes 3
    // the other way, which brings the grabbed ground back under the pointer.
    Vec3 shift = GroundUnder(pointer) - panMousePosition;
    // GroundUnder can return a point off the plane when the ray misses it; the look point must not
    // change height because of that.
    shift.y = 0;
    Vec3 next = panCameraTarget - shift;
    ClampWithinMapBounds(cameraTarget, next, true);
    // This is one frame's move after clamping, so a pointer held still before release, or pressed
    // against the border, leaves nothing to glide.
    dragVelocity = next - cameraTarget;
    dragSlowdown = 1;
    cameraTarget = next;
}

void RTSCameraMode::UpdateDragMomentum() {
    const float dt = engine::Time::DeltaTime();
    if (glm::length(dragVelocity) > Epsilon) {
        // The factor falls by the frame time and is applied again each frame, so the glide fades
        // faster and faster and ends within a second. At 0.1 s a frame the factors 0.9, 0.8 and
        // 0.7 leave 0.9, 0.72 and 0.504 of the velocity.
        dragSlowdown = std::max(0.0f, dragSlowdown - dt);
        dragVelocity *= dragSlowdown;
        // dragVelocity is a distance per frame, so it is scaled here: a frame time of 0.02 s and a
        // DragMomentum of 0.5 give a factor of 1.
        Vec3 next = cameraTarget + dragVelocity * (dt * config->GetFloat("DragMomentum") * 100);
        ClampWithinMapBounds(cameraTarget, next, true);
        cameraTarget = next;
    }
    // Beyond the plain map the look point springs back, faster the further out it is.
    const Vec2 centre = config->GetVector2("MapCenter");
    const Vec2 half = config->GetVector2("MapSize") * 0.5f;
    const float soft = config->GetFloat("SoftBorder");
    // Inside the map the edge equals the value and nothing happens. With a soft border of 5, a
    // point 2 beyond the edge moves back 2 / 5 * 40 * 0.01 = 0.16 in a frame of 0.01 s.
    auto springBack = [&](float& value, float lo, float hi) {
        const float edge = value < lo ? lo : value > hi ? hi : value;
        const float beyond = value - edge;
        if (beyond == 0) return;
        // Without a soft border there is nothing to spring over: straight back to the edge.
        value = soft > 0 ? value - beyond / soft * 40 * dt : edge;
    };
    springBack(cameraTarget.x, centre.x - half.x, centre.x + half.x);
    springBack(cameraTarget.z, centre.y - half.y, centre.y + half.y);
}

// ---- Moving -------------------------------------------------------------------------------------------

void RTSCameraMode::MoveCamera(Vec2 move) {
    if (glm::length(move) <= Epsilon) return;
    Vec3 forward, right;
    HorizontalAxes(forward, right);
    const float s = config->GetFloat("MoveSpeed") * 0.1f * GetZoomFactor();
    Vec3 goal = cameraTarget + forward * (move.y * s) + right * (move.x * s);
    // The soft border is not allowed here, so a move made while the look point is still out there
    // puts it on the map's edge at once.
    ClampWithinMapBounds(cameraTarget, goal, false);
    cameraTarget = goal;
}

void RTSCameraMode::MoveCameraByScreenBorder(Vec2 pointer) {
    const float b = config->GetFloat("ScreenBorderOffset");
    const Vec2 screen = engine::Input::ScreenSize();
    Vec2 d(0);
    float k = 0;
    // The strength grows from 0 at the inner side of the band to 1 at the screen's edge: 5 from
    // the edge in a band of 20 gives 0.75. A pointer off the screen gives more than 1, which is
    // clamped below.
    auto edge = [&](bool near, float& axis, float sign, float distance) {
        if (!near) return;
        axis = sign;
        k = 1 - distance / b;
    };
    edge(pointer.x < b, d.x, -1, pointer.x);
    edge(pointer.x > screen.x - b, d.x, 1, screen.x - pointer.x);
    // The vertical edge's strength replaces the horizontal one in a corner.
    edge(pointer.y < b, d.y, -1, pointer.y);
    edge(pointer.y > screen.y - b, d.y, 1, screen.y - pointer.y);
    // Away from the edges d is zero and cannot be normalized.
    if (glm::length(d) <= Epsilon) return;
    const float dt = engine::Time::DeltaTime();
    // Normalizing keeps a corner from scrolling about 1.41 times as fast as a single edge.
    const Vec2 v =
        glm::normalize(d) * (dt * std::clamp(k, 0.0f, 1.0f) * config->GetFloat("ScreenBorderSpeed") * GetZoomFactor());
    Vec3 forward, right;
    HorizontalAxes(forward, right);
    const Vec3 goal = cameraTarget + forward * v.y + right * v.x;
    Vec3 next = glm::mix(cameraTarget, goal, std::min(50 * dt, 1.0f));
    ClampWithinMapBounds(cameraTarget, next, false);
    cameraTarget = next;
}

}  // namespace game::camera
