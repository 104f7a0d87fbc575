// TargetManager: the weapon rays and their classification.
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

// The shot takes two casts. The first goes from the camera through the crosshair and only finds
// the point aimed at; the second goes from the muzzle towards that point and decides what is hit,
// so an obstacle between muzzle and aim point takes the shot. The reference returned is the shared
// result, overwritten by the next cast.
const CastResult& TargetManager::ShootFromCamera(HitEntity* owner, engine::Vec3 scatterVector,
                                                 engine::Vec3& shotDirVector, float maxShotDistance,
                                                 RangedWeapon* customWeapon, bool humanoidShoot) {
    if (maxShotDistance <= 0) maxShotDistance = FarClip();
    RangedWeapon* weapon = customWeapon;
    // Without a custom weapon the player's weapon in hand supplies the muzzle. The cast yields
    // null when that weapon is not a ranged one, and the shot then ends below with a cleared
    // result.
    if (!weapon && player)
        if (auto* holder = player->Get<WeaponController>())
            weapon = dynamic_cast<RangedWeapon*>(holder->CurrentWeapon());
    auto* camera = TheCamera();
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!weapon || !camera || !physics) {
        // Clearing here keeps the caller from reading the hit of an earlier shot. shotDirVector is
        // left as the caller passed it.
        castResult = CastResult{};
        return castResult;
    }
    // The aim point: what the camera sees through the crosshair.
    const engine::Ray view = camera->ScreenPointToRay(CurrCrosshairPosition());
    engine::RaycastHit hit;
    // A view that meets nothing still needs a point to fly to, so the far end of the view ray
    // stands in.
    const engine::Vec3 aimPoint = physics->Raycast(view.Origin, view.Direction, hit, FarClip(), ShootingLayerMask)
                                      ? hit.Point
                                      : view.Point(FarClip());
    const engine::SceneObject* muzzle = weapon->Muzzle ? weapon->Muzzle.Get() : &weapon->Owner();
    engine::Vec3 origin = muzzle->Position();
    if (humanoidShoot && owner) {
        // On the owner's vertical middle plane at the weapon's height.
        const engine::Vec3 local = owner->Owner().InverseTransformPoint(origin);
        // With the default hold position, a muzzle at local (0.3, 1.4, 0.8) gives the origin (0.3,
        // 1, 0): only the sideways offset survives.
        origin = owner->Owner().TransformPoint(engine::Vec3(local.x, HumanoidWeaponHoldPosition.y, 0));
    }
    engine::Vec3 direction = aimPoint - origin;
    // Normalizing a zero vector would divide by zero, so an aim point lying on the origin falls
    // back to the camera's forward axis.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : camera->Owner().Forward();
    // Looking across the body from behind an obstacle: fly along the view, not backwards.
    if (!weapon->IgnoreMuzzleDirection && glm::dot(direction, muzzle->Forward()) < 0)
        direction = camera->Owner().Forward();
    // Scatter is added to a unit vector, so its size sets the angle whatever the distance: 0.1
    // sideways turns the shot by about 6 degrees. The sum is normalized again because the cast
    // expects a unit direction.
    direction = direction + scatterVector;
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : camera->Owner().Forward();
    shotDirVector = direction;
    return CastWithRay(owner, engine::Ray{origin, direction}, maxShotDistance);
}

const CastResult& TargetManager::ShootFromCamera(HitEntity* owner, engine::Vec3 scatterVector,
                                                 RangedWeapon* customWeapon) {
    engine::Vec3 ignored;
    return ShootFromCamera(owner, scatterVector, ignored, customWeapon ? customWeapon->AttackDistance : 0, customWeapon,
                           false);
}

const CastResult& TargetManager::ShootAt(HitEntity* owner, engine::Vec3 direction, float maxShootDistance) {
    const engine::Vec3 from = (owner ? owner->Owner().Position() : engine::Vec3(0)) + HumanoidWeaponHoldPosition;
    return ShootFromAt(owner, from, direction, maxShootDistance);
}

const CastResult& TargetManager::ShootFromAt(HitEntity* owner, engine::Vec3 fromPos, engine::Vec3 direction,
                                             float maxShootDistance) {
    const engine::Vec3 unit = glm::length(direction) > 0 ? glm::normalize(direction) : engine::VecForward;
    return CastWithRay(owner, engine::Ray{fromPos, unit}, maxShootDistance);
}

// All the shooting methods end here. The result is first filled in as a miss and then refined step
// by step, so each early return leaves a complete classification.
const CastResult& TargetManager::CastWithRay(HitEntity* owner, const engine::Ray& ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = FarClip();
    castResult = CastResult{};
    castResult.HitVector = ray.Direction;
    castResult.RayLength = maxDistance;
    // On a miss the type stays None and the hit position is the far end of the ray, which gives a
    // trace somewhere to end.
    castResult.HitPosition = ray.Point(maxDistance);
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    engine::RaycastHit hit;
    if (!physics || !physics->Raycast(ray.Origin, ray.Direction, hit, maxDistance, ShootingLayerMask))
        return castResult;
    castResult.TargetObject = hit.Object;
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit.Point;
    castResult.RayLength = glm::length(hit.Point - ray.Origin);
    HitEntity* entity = hit.Object ? hit.Object->Get<HitEntity>() : nullptr;
    // A hit on the shooter's own body counts as plain scenery: type Default and no HitEntity.
    if (entity && entity == owner) return castResult;
    castResult.HitEntity = entity;
    // The dead and the friendly stay Default although HitEntity names them, so test the type
    // before dealing damage. Without an owner the faction check is skipped and anything living is
    // an Enemy.
    if (!entity || entity->IsDead() || (owner && AreFriendly(owner->Faction, entity->Faction))) return castResult;
    castResult.TargetType = TargetType::Enemy;
    if (Ports().IsVehicle && Ports().IsVehicle(*entity)) {
        // A shot at a vehicle hits a body inside or behind it within a few metres.
        engine::RaycastHit behind;
        // The second ray starts at the point of impact and looks at the character layer only, so
        // the vehicle's own hull need not be excluded.
        if (physics->Raycast(hit.Point, ray.Direction, behind, VehiclePierceRange, engine::Layers::Bit(characterLayer)))
            if (auto* inside = behind.Object ? behind.Object->Get<HitEntity>() : nullptr) {
                castResult.HitEntity = inside;
                castResult.HitPosition = behind.Point;
            }
    }
    return castResult;
}

}  // namespace game::weapons
