#pragma once
// The left hand on a two-handed gun. ShootinIKHandler (on the body with the animator) puts the
// left hand on its target and the elbow toward its hint in the animator's IK pass, while the motor
// aims and the gun asks for it. IKPointOnGun (on a gun's grip point) asks the handler of the body
// that holds it while the gun is enabled and carries the body's target to its own grip point every frame (and the hint
// to the gun's hint, when both are given).

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game::character::motor {
class AnimationController;
}

namespace game::character::setup {

class ShootinIKHandler final : public engine::Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    engine::Ref<engine::SceneObject> leftIKHandTarget;
    engine::Ref<engine::SceneObject> leftIKHandHint;

private:
    void OnStart() override;
    void OnIk(int layer) override;

    engine::Ref<engine::Animator> anim;
    engine::Ref<motor::AnimationController> animationController;
};

class IKPointOnGun final : public engine::Component {
public:
    engine::Ref<ShootinIKHandler> IKHandler;
    engine::Ref<engine::SceneObject> LeftHandTargetOnPlayer;
    engine::Ref<engine::SceneObject> LeftHandHintOnWeapon;
    engine::Ref<engine::SceneObject> LeftHandHintOnPlayer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace game::character::setup
