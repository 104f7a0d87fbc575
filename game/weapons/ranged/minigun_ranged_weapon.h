#pragma once
// MinigunRangedWeapon: its barrel must spin up before it fires. Held fire raises the barrel speed
// until it passes RotateToShooting; the barrel slows again a second after the last possible shot.

#include "engine/base/ref.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

class MinigunRangedWeapon : public RangedWeapon {
public:
    engine::Ref<engine::SceneObject> RotatedObject;
    /// When set, the barrel spins about this object's up axis in world space; else about its own x.
    engine::Ref<engine::SceneObject> RotationAxisY;
    /// Barrel speed needed to fire, degrees a physics step.
    float RotateToShooting = 10;
    /// Barrel speed gained or lost a second.
    float CrankingCounter = 1;

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;
    float CurrentRotateSpeed() const { return currentRotateSpeed; }

private:
    void OnStep() override;

    float currentRotateSpeed = 0;
};

}  // namespace game::weapons
