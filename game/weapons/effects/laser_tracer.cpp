/*
 * Draws each shot of a ranged weapon as a jagged line. The weapon's after-attack event calls the
 * virtual ShootLaser, which borrows a line from the pool if it holds none and lays its points; the
 * event then stamps the time from which OnFrame measures the line's life. Hiding empties the line
 * but keeps it for the next shot, while disabling returns it to the pool.
 */
#include "game/weapons/effects/laser_tracer.h"

#include <glm/geometric.hpp>

#include "engine/render/line_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/ranged/fire_eyes.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons::effects {

std::vector<engine::Vec3> LaserPoints(engine::Vec3 muzzle, engine::Vec3 right, engine::Vec3 up, engine::Vec3 direction,
                                      float length, float segment, float scatter) {
    std::vector<engine::Vec3> points{muzzle};
    // Length 12 with segment 5 gives points at 0, 5, 10 and 12. The strict comparison keeps a kink
    // off the end point: length 10 gives just 0, 5 and 10.
    for (int i = 1; static_cast<float>(i) < length / segment; ++i)
        points.push_back(muzzle + direction * (static_cast<float>(i) * segment) +
                         right * engine::Random::Range(-scatter, scatter) +
                         up * engine::Random::Range(-scatter, scatter));
    points.push_back(muzzle + direction * length);
    return points;
}

void LaserTracer::OnCreate() {
    currentRangedWeapon = Owner().Get<RangedWeapon>();
    if (currentRangedWeapon) currentRangedWeapon->AfterAttackEvent.Add(*this, [this](Weapon* w) { AttackEvent(w); });
}

void LaserTracer::AttackEvent(Weapon*) {
    ShootLaser();
    lastLaserTime = engine::Time::GameTime();
}

void LaserTracer::ShootLaser() {
    if (!IsActiveAndEnabled() || !currentRangedWeapon || !currentRangedWeapon->Muzzle) return;
    LineFromMuzzle(*currentRangedWeapon->Muzzle, currentLaser);
}

void LaserTracer::LineFromMuzzle(engine::SceneObject& muzzle, engine::Ref<engine::LineRenderer>& laser) {
    // `laser` refers to the caller's own member, so a line borrowed here stays there for later
    // shots.
    if (!laser && LaserPrefab)
        if (auto* pool = core::PoolManager::InstanceOrNull())
            laser = pool->GetFromPool(*LaserPrefab).Get<engine::LineRenderer>();
    if (!laser || !currentRangedWeapon) return;
    const engine::Vec3 from = muzzle.Position();
    const engine::Vec3 shot = currentRangedWeapon->LastHitDirectionVector;
    // A vector of almost no length has no usable direction, so the muzzle's forward stands in.
    const engine::Vec3 d = glm::length(shot) > 1e-6f ? glm::normalize(shot) : muzzle.Forward();
    const engine::Vec3 hit = currentRangedWeapon->LastHitPosition;
    // A hit position of exactly zero counts as no hit. The hit sets only the length; the direction
    // stays that of the shot.
    const float length = hit == engine::Vec3(0) ? NoHitLength : glm::length(hit - from);
    laser->UseWorldSpace = true;
    laser->SetPositions(LaserPoints(from, muzzle.Right(), muzzle.Up(), d, length, SegmentLength, LaserScatter));
}

void LaserTracer::Hide(engine::Ref<engine::LineRenderer>& laser) {
    if (laser) laser->SetPositions({});
}

void LaserTracer::GiveBack(engine::Ref<engine::LineRenderer>& laser) {
    if (!laser) return;
    // Emptied first, so the line does not go back to the pool with old points; the cleared
    // reference makes the next shot borrow again.
    Hide(laser);
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&laser->Owner());
    laser = nullptr;
}

void LaserTracer::OnFrame() {
    if (currentLaser && engine::Time::GameTime() - lastLaserTime > LifeTime) Hide(currentLaser);
}

void LaserTracer::OnDisable() { GiveBack(currentLaser); }

void FireEyesTracer::ShootLaser() {
    LaserTracer::ShootLaser();
    if (!IsActiveAndEnabled()) return;
    // The cast gives null for another kind of weapon, and then no second beam is drawn.
    auto* eyes = dynamic_cast<FireEyes*>(currentRangedWeapon.Get());
    if (eyes && eyes->SecondMuzzle) LineFromMuzzle(*eyes->SecondMuzzle, secondLaser);
}

void FireEyesTracer::OnFrame() {
    // Nothing before the first shot.
    if (!secondLaser) return;
    LaserTracer::OnFrame();
    if (engine::Time::GameTime() - lastLaserTime > LifeTime) Hide(secondLaser);
}

void FireEyesTracer::OnDisable() {
    if (!secondLaser) return;
    LaserTracer::OnDisable();
    GiveBack(secondLaser);
}

}  // namespace game::weapons::effects
