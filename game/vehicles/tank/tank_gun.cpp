/*
 * Swings the turret and gun toward a point ahead of the camera and fires shells from the muzzle
 * while a tank is set. Each frame runs the reload down, then aims before it reads the fire button,
 * so a shot uses that frame's gun pose. Fire tests all it needs first and starts the reload only
 * once a shell is on its way.
 */
#include "game/vehicles/tank/tank_gun.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/character/driver/driver_status.h"
#include "game/controls/panels/controls.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/weapons/projectiles/projectile.h"

namespace game::vehicles::tank {

void TankGun::Init(DrivableTank& vehicle) {
    tank = vehicle;
    reload = 0;
}

void TankGun::DeInit() { tank = nullptr; }

void TankGun::OnFrame() {
    if (!tank) return;
    const float dt = engine::Time::DeltaTime();
    // Counted before the seat test, so the gun goes on reloading while the player is not seated.
    reload = std::max(0.0f, reload - dt);
    auto& seated = GameVehiclePorts().PlayerSitInVehicle;
    // An empty port counts as seated here.
    if (seated && !seated()) return;
    Aim(dt);
    if (controls::Controls::GetButton(FireButtonName)) Fire();
}

void TankGun::Aim(float frameTime) {
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject* tower = tank->Tower.Get();
    if (!camera || !tower) return;
    const engine::SceneObject& eye = camera->Owner();
    const engine::Vec3 aim = eye.Position() + eye.Forward() * 200.0f;
    engine::SceneObject* parent = tower->Parent();
    // Taken in the parent's space, so the tower's present yaw does not change the wanted angle.
    const engine::Vec3 local = parent ? parent->InverseTransformPoint(aim) - tower->LocalPosition() : aim;
    const float wantYaw = glm::degrees(std::atan2(local.x, local.z));
    engine::Vec3 euler = tower->LocalEulerAngles();
    // The turn is limited by time: 60 degrees a second over a 0.02 s frame allows 1.2 degrees.
    euler.y += std::clamp(engine::DeltaAngle(euler.y, wantYaw), -TurretSpeed * frameTime, TurretSpeed * frameTime);
    tower->SetLocalEulerAngles(euler);
    if (engine::SceneObject* gun = tank->MainGun.Get()) {
        const engine::Vec3 g = tower->InverseTransformPoint(aim) - gun->LocalPosition();
        // The level distance from hypot keeps the pitch right while the turret still lags behind
        // in yaw.
        const float wantPitch = std::clamp(glm::degrees(std::atan2(g.y, std::hypot(g.x, g.z))), MinPitch, MaxPitch);
        engine::Vec3 pitch = gun->LocalEulerAngles();
        // Eases by a share of the gap, 8% for a 0.02 s frame; the cap of 1 stops long frames from
        // overshooting.
        pitch.x = engine::LerpAngle(pitch.x, -wantPitch, std::min(1.0f, 4 * frameTime));
        gun->SetLocalEulerAngles(pitch);
    }
}

bool TankGun::Fire() {
    if (!tank || reload > 0 || !ShellPrefab || !tank->MainGunOut) return false;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return false;
    const engine::SceneObject& muzzle = *tank->MainGunOut;
    engine::SceneObject& lent = pool->GetFromPool(*ShellPrefab, muzzle.Position(), muzzle.Rotation());
    auto* shell = lent.Get<weapons::projectiles::Projectile>();
    if (!shell) {
        // An object without a Projectile goes straight back to the pool, and no reload starts.
        pool->ReturnToPool(&lent);
        return false;
    }
    if (auto* body = lent.Get<engine::Rigidbody>())
        body->AddForce(muzzle.Forward() * ShellSpeed, engine::ForceMode::VelocityChange);
    shell->Init(tank->CurrentDriver.Get(), weapons::projectiles::Projectile::KeepTemplateValue, ShellDamage,
                character::damage::DamageType::Explosion, 0);
    // Pushing at the muzzle instead of the centre of mass also makes the hull rock.
    if (engine::Rigidbody* hull = tank->MainRigidbody())
        hull->AddForceAtPosition(-muzzle.Forward() * RecoilImpulse, muzzle.Position(), engine::ForceMode::Impulse);
    reload = ReloadTime;
    return true;
}

}  // namespace game::vehicles::tank
