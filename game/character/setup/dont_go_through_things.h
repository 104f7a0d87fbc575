#pragma once
// DontGoThroughThings: keeps a fast body from passing through thin walls and roofs between two
// physics steps. While the motor is in the air, each step casts a ray along the movement since the
// last step (from 1 m above the feet, on `layerMask`); a solid hit sets the body back before the
// obstacle (by the collider's smallest half-extent, less the skin) and caps its speed at 5 m/s, a
// trigger hit tells the trigger that the body entered it. A pause of `minDeltaTime` or more in
// physics time skips the check for that step. Teleporting the body asks for SetPrevPostion.
//
// Kept: the set-back point is the hit point less the movement's direction times the extent; the
// 1 m offset of the ray is not taken off again, so the body stops with its feet that much lower.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game::character::motor {
class AnimationController;
}

namespace game::character::setup {

class DontGoThroughThings final : public engine::Component {
public:
    static constexpr float minDeltaTime = 0.3f;
    static constexpr float MaxSpeedAfterHit = 5;

    bool sendTriggerMessage = false;
    engine::LayerMask layerMask = engine::Layers::All;
    float skinWidth = 0.1f;

    void SetPrevPostion();
    void SetPrevPostion(engine::Vec3 newPosition);
    float MinimumExtent() const { return minimumExtent; }
    /// Where the next step measures from: the body's position raised by the offset.
    engine::Vec3 PreviousPosition() const { return previousPosition; }

private:
    void OnStart() override;
    void OnStep() override;
    engine::Vec3 BodyPosition() const;

    float minimumExtent = 0;
    float partialExtent = 0;
    double previousTime = 0;
    engine::Vec3 previousPosition{0};
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<motor::AnimationController> controller;
    engine::Vec3 offset{0, 1, 0};
};

}  // namespace game::character::setup
