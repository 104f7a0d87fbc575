/*
 * Draws a rope as a line whose stages run on one clock, startTime. A shot puts the object at the
 * hand, turns it to the target and builds the curve; each frame then advances the stage from
 * increasing through straightening to a tight line, or to hiding after a miss. Points are local to
 * the object with z towards the target, so placing and turning must come before any point is
 * computed. Without a line renderer shots draw nothing.
 */
#include "game/character/rope/rope.h"

#include <algorithm>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::character::rope {

using engine::Vec3;

namespace {
// The corkscrew: a fifth of a turn every 10 cm, 10 cm at its widest, over at most 20 m.
constexpr float PhiSpeed = std::numbers::pi_v<float> / 5;
constexpr float MaxR = 0.1f;
constexpr float MaxL = 20;
constexpr float Dz = 0.1f;
/// A fixed target this near the hand (metres) is not worth a line.
constexpr float MinDistance = 1;

void LookAt(engine::SceneObject& object, Vec3 point) {
    const Vec3 to = point - object.Position();
    // Closer than 0.1 mm there is no direction to normalise, so the old rotation stays.
    if (glm::dot(to, to) < 1e-8f) return;
    object.SetRotation(engine::LookRotation(glm::normalize(to)));
}
}  // namespace

void Rope::OnCreate() {
    state = State::disabled;
    lr = engine::Ref<engine::LineRenderer>(Owner().Get<engine::LineRenderer>());
    maker.emplace(PhiSpeed, MaxR, MaxL, Dz);
    if (lr) {
        // The curve runs from the local origin along z, so moving and turning the object carries
        // the whole line along.
        lr->UseWorldSpace = false;
        if (!lr->FacingMaterial) lr->FacingMaterial = engine::Material::Create("Line");
        // The same material that the renderer draws with, so setting "_Progress" on it shows on
        // the line.
        mat = lr->FacingMaterial;
        lr->SetEnabled(false);
    }
}

float Rope::Now() const { return static_cast<float>(engine::Time::GameTime()); }

bool Rope::RopeEnabled() const { return lr && lr->Enabled(); }

// The offset is added along world axes: it follows the target's movement but not its turning.
Vec3 Rope::target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

void Rope::PlaceAtHook() {
    if (HookPlaceholder) Owner().SetPosition(HookPlaceholder->Position());
}

void Rope::ShootTarget(Vec3 targetPoint, float incTime, float strTime, bool /*useDelay*/) {
    PlaceAtHook();
    LookAt(Owner(), targetPoint);
    movingTarget = {};
    const float d = glm::distance(Owner().Position(), targetPoint);
    // Too near for a line: the rope has been placed and turned, but no new stage starts.
    if (d <= MinDistance) return;
    failShoot = false;
    staticTarget = targetPoint;
    increasingTime = incTime;
    straighteningTime = strTime;
    StartLine(d);
}

void Rope::ShootMovingTarget(engine::SceneObject& targetObject, Vec3 offsetFromIt, float incTime, float strTime,
                             bool /*useDelay*/) {
    PlaceAtHook();
    LookAt(Owner(), targetObject.Position());
    movingTarget = engine::Ref<engine::SceneObject>(targetObject);
    offset = offsetFromIt;
    failShoot = false;
    increasingTime = incTime;
    straighteningTime = strTime;
    // Measured through target(), so movingTarget and offset have to be set before this.
    StartLine(glm::distance(Owner().Position(), target()));
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool /*useDelay*/) {
    PlaceAtHook();
    failShoot = true;
    LookAt(Owner(), Owner().Position() + direction);
    // The free end stays ahead of the hand.
    movingTarget = engine::Ref<engine::SceneObject>(Owner());
    // The rope follows itself at a fixed offset. With direction (0, 0, 1), maxDistance 30 and the
    // hand at (5, 2, 0) the end is at (5, 2, 30), and it moves to (6, 2, 30) when the hand goes to
    // x = 6. The reach equals maxDistance just for a direction of length 1.
    offset = direction * maxDistance;
    increasingTime = incTime;
    straighteningTime = strTime;
    StartLine(glm::distance(Owner().Position(), target()));
}

void Rope::StartLine(float distance) {
    if (!lr || !maker) return;
    lr->SetPositions(maker->CreateCurve(distance));
    startTime = Now();
    state = State::increasing;
    t = 0;
    // Set to 0 before the renderer is enabled, so the full curve does not flash up for a frame.
    if (mat) mat->SetFloat("_Progress", 0);
    lr->SetEnabled(true);
}

void Rope::Decrease() {
    // The hiding is timed from this call, not from the shot.
    startTime = Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

void Rope::OnFrame() {
    if (state == State::disabled || !lr) return;
    // The hand comes first: after a miss target() depends on the rope's own position, and the
    // local end points below depend on both position and rotation.
    PlaceAtHook();
    LookAt(Owner(), target());
    const float now = Now();
    switch (state) {
        case State::increasing:
            // A stage time of 0 or less completes at once and avoids a division by zero.
            t = increasingTime <= 0 ? 1 : std::clamp((now - startTime) / increasingTime, 0.0f, 1.0f);
            if (mat) mat->SetFloat("_Progress", t);
            if (t >= 1) state = State::straightening;
            break;
        case State::straightening:
            // The clock still counts from the shot, so the first stage is subtracted: with 0.5 s
            // for each, 0.75 s after the shot gives 0.5.
            t = straighteningTime <= 0 ? 1
                                       : std::clamp((now - startTime - increasingTime) / straighteningTime, 0.0f, 1.0f);
            lr->SetPositions(maker->straighteningPoints(t));
            if (t >= 1) {
                // A miss keeps the shot's startTime. With the default times 1 s has passed, more
                // than the 0.1 s of hiding, so the next frame disables the line.
                state = failShoot ? State::dragDecreasing : State::decreasing;
                const Vec3 ends[] = {Vec3(0), Owner().InverseTransformPoint(target())};
                lr->SetPositions(ends);
            }
            break;
        case State::decreasing:
            // The near end is the local origin and needs no update. This stage lasts until
            // Decrease, Disable or a new shot.
            if (lr->PositionCount() >= 2) lr->Points[1] = Owner().InverseTransformPoint(target());
            break;
        case State::dragDecreasing:
            t = dragDecreasingTime <= 0 ? 1 : std::clamp((now - startTime) / dragDecreasingTime, 0.0f, 1.0f);
            if (mat) mat->SetFloat("_Progress", 1 - t);
            if (t >= 1) Disable();
            break;
        default:
            break;
    }
}

}  // namespace game::character::rope
