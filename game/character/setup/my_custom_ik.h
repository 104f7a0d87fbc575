#pragma once
// MyCustomIK: two-bone limbs (arm or leg) bent toward a target after the animation. Each limb
// straightens its three bones back into their start pose, lines them up on helper objects made
// once at start ("IK_" + name and three axis corrections nested under it), bends the first joint
// by the triangle's angle toward the target, turns the middle joint onto the target and gives the
// end bone the target's rotation. The bones go back to their own parents with their own local
// positions and scales. A limb without a target keeps its animated pose.
//
// Kept: Weight is clamped to 0..1 and not applied (a solved limb always takes the full solution).

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::setup {

class MyCustomIK final : public engine::Component {
public:
    struct Limb {
        using Bone = engine::Ref<engine::SceneObject>;
        std::string LimbName;
        Bone upperArm, forearm, hand;
        Bone target;
        Bone elbowTarget;
        engine::Vec3 LastFrameTargetPosition{0};
        engine::Vec3 LastFrameElbowTargetPosition{0};
        engine::Quat LastFrameTargetRotation = engine::IdentityQuat();
        bool IsEnabled = true;
        float Weight = 1;

        engine::Quat upperArmStartRotation = engine::IdentityQuat();
        engine::Quat forearmStartRotation = engine::IdentityQuat();
        engine::Quat handStartRotation = engine::IdentityQuat();
        engine::Vec3 targetRelativeStartPosition{0};
        engine::Vec3 elbowTargetRelativeStartPosition{0};
        Bone upperArmAxisCorrection, forearmAxisCorrection, handAxisCorrection, parentForAxis;

        void Initialialization(engine::SceneObject& owner);
        void CalculateIK(engine::SceneObject& owner);
        bool NeedToRecalculate() const { return true; }

    private:
        bool targetTaken = false;
    };

    std::vector<Limb> Limbs;

private:
    void OnStart() override;
    void OnAfterFrame() override;
};

}  // namespace game::character::setup
