#pragma once
// Rope: the line from the hero's hand to the rope's target. A shot reveals a thin corkscrew along
// its length ("_Progress" of the line's material), straightens it into a tight line that then
// follows the hand and the target every frame, and is hidden back along its length when pulled in
// (Decrease) or at once (Disable). A miss straightens and then hides at once. It has no physics:
// the motor decides where it goes.
//
// Set-up: on its own object with a LineRenderer drawing in the object's local space; HookPlaceholder
// is the hand point.

#include <memory>
#include <optional>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/character/rope/rope_points_maker.h"

namespace engine {
class LineRenderer;
class Material;
class SceneObject;
}  // namespace engine

namespace game::character::rope {

enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

class Rope final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> HookPlaceholder;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;

    void ShootTarget(engine::Vec3 targetPoint, float incTime, float strTime, bool useDelay);
    void ShootMovingTarget(engine::SceneObject& targetObject, engine::Vec3 offsetFromIt, float incTime, float strTime,
                           bool useDelay);
    void ShootFail(engine::Vec3 direction, float maxDistance, float incTime, float strTime, bool useDelay);
    void Decrease();
    void Disable();

    bool RopeEnabled() const;
    engine::Vec3 target() const;
    State CurrentState() const { return state; }
    /// Progress of the running stage, 0 to 1.
    float Progress() const { return t; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void PlaceAtHook();
    void StartLine(float distance);
    float Now() const;

    State state = State::disabled;
    float startTime = 0;
    bool failShoot = false;
    engine::Vec3 staticTarget{0};
    engine::Ref<engine::SceneObject> movingTarget;
    engine::Vec3 offset{0};
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::LineRenderer> lr;
    std::optional<RopePointsMaker> maker;
    float t = 0;
};

}  // namespace game::character::rope
