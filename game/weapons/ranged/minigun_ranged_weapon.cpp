/*
 * Holds fire back until the barrel turns fast enough. Each state query below the threshold adds
 * speed and answers Idle, while OnStep turns the barrel and later slows it. Both work on
 * currentRotateSpeed and lastAttackTime, so the spin-up advances only while the holder keeps
 * asking for the state.
 */
#include "game/weapons/ranged/minigun_ranged_weapon.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::weapons {

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Now();
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // Asked once a frame with the default 10 and 1, the barrel needs a little over ten seconds to
    // pass the threshold.
    currentRotateSpeed += engine::Time::DeltaTime() * CrankingCounter;
    // The first shot after the spin-up still waits a full attack delay.
    lastAttackTime = Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnStep() {
    if (currentRotateSpeed <= 0) return;
    if (auto* barrel = RotatedObject.Get()) {
        if (const auto* axis = RotationAxisY.Get())
            barrel->SetRotation(engine::AngleAxis(currentRotateSpeed, axis->Up()) * barrel->Rotation());
        else
            barrel->SetLocalRotation(barrel->LocalRotation() * engine::AngleAxis(currentRotateSpeed, engine::VecRight));
    }
    // The spin-up also refreshes lastAttackTime, so the barrel does not slow while it is being
    // cranked. The floor of zero lets the early return above end the work.
    if (Now() - lastAttackTime > AttackDelay + 1)
        currentRotateSpeed = std::max(0.0f, currentRotateSpeed - engine::Time::FixedDeltaTime() * CrankingCounter);
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

}  // namespace game::weapons
