#pragma once
// RealFixedJoint: an arm (on its upper arm) that reaches for a target after the animation. The
// upper arm turns at the target, bends back by the triangle's angle and the forearm turns at the
// target; the elbow then twists by `elbowAngle` about the shoulder-to-target axis, the result
// blends in by `Transition`, and the author's Euler offsets are added. The body's root is held at
// `OfsetRotation` while the arm is solved and gets its own rotation back afterwards, also when
// the triangle has no solution (the arm then keeps its turn at the target for that frame).

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::setup {

class RealFixedJoint final : public engine::Component {
public:
    using Bone = engine::Ref<engine::SceneObject>;
    bool Debug = false;
    Bone Forearm, Hand, Target, RooTransform;
    engine::Vec3 OfsetRotation{90, 0, 0};
    engine::Vec3 ForearmOfsetRotation{90, 0, 0};
    engine::Vec3 HandOfsetRotation{90, 0, 0};
    float Transition = 0.1f;
    float elbowAngle = 0;

    float ArmLength() const { return armLength; }
    /// One solve, as after every frame.
    void Solve();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnAfterFrame() override { Solve(); }
    /// `bone` turned so that the line to `next` points at the target.
    void TurnTowardTarget(engine::SceneObject& bone, engine::SceneObject& next);

    Bone armIK, armRotation;
    float upperArmLength = 0;
    float forearmLength = 0;
    float armLength = 0;
};

}  // namespace game::character::setup
