// The launchers' projectiles in the real Game scene, in front of the hero: a homing rocket rises
// from the launcher and then chases a walking target; a rocket hits a target and then blasts it;
// a fire shell leaves its burning patch. Pictures go to $KESTREL_PICTURE_DIR as projectiles-*.png.

#include <span>
#include <string>
#include <vector>

#include "content/weapons/projectiles/projectile_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/ranged/range_weapon_projectile.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::character::damage::DamageType;
using game::character::damage::HitEntity;
using game::weapons::RangeWeaponProjectile;
namespace templates = content::weapons::projectiles;

struct Hit {
    DamageType Type;
    float Damage;
};

class ProjectilesPlay : public play::Playtest {
protected:
    /// A standing target body (kinematic, so the test can walk it) that records its hits.
    HitEntity& Target(Vec3 at, std::vector<Hit>& hits) {
        auto& object = World().CreateObject("TargetBody");
        object.SetLayer(engine::Layers::NameToLayer("Character"));
        object.SetPosition(at);
        object.Add<engine::Rigidbody>().SetKinematic(true);
        object.Add<engine::CapsuleCollider>(0.4f, 1.8f).SetCenter(Vec3(0, 0.9f, 0));
        auto& entity = object.Add<HitEntity>();
        entity.Faction = game::character::damage::Faction::Civilian;
        entity.Health.Setup(100000, 100000);
        entity.SetNPCShootVectorOffset(Vec3(0, 1.2f, 0));
        entity.DamageEvent.Add(
            object, [&entity, &hits](float damage, HitEntity*) { hits.push_back({entity.LastDamageType, damage}); });
        return entity;
    }
    /// A launcher held by a gunner standing at `at`, facing along the hero's view.
    RangeWeaponProjectile& Launcher(Vec3 at, Vec3 forward, const engine::Template& projectile) {
        auto& gunner = World().CreateObject("Gunner");
        gunner.SetPosition(at);
        gunner.SetForward(forward);
        gunner.Add<HitEntity>().Faction = game::character::damage::Faction::Player;
        auto& launcher = gunner.AddChild("Launcher").Add<RangeWeaponProjectile>();
        launcher.Owner().AddChild("Muzzle").SetLocalPosition(Vec3(0.3f, 1.4f, 0.6f));
        launcher.Projectile = &projectile;
        launcher.AttackDelay = 0.5f;
        launcher.AmmoCartridgeCapacity = 10;
        launcher.IsFiniteAmmo = false;
        launcher.ProjectileSpeedRate = 30;
        Seconds(0.1);
        launcher.Init();
        return launcher;
    }
};

TEST_F(ProjectilesPlay, AHomingRocketRisesThenChasesARocketHurtsTwiceAShellLeavesFire) {
    Boot("Game", true);
    Seconds(2);
    auto* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    StillStreet();  // a passing car in a blast would burst and hit the targets once more
    Vec3 forward = hero->Forward();
    forward.y = 0;
    forward = glm::normalize(forward);
    const Vec3 right = glm::normalize(glm::cross(forward, Vec3(0, 1, 0)));
    const Vec3 base = hero->Position();

    // The homing rocket: up to 2 m above and 3 m ahead of the muzzle, then after the target.
    std::vector<Hit> homingHits;
    HitEntity& walker = Target(base + forward * 16.0f - right * 3.0f, homingHits);
    auto& homingLauncher = Launcher(base + right * 1.5f, forward, templates::HomingRocketTemplate());
    homingLauncher.HomingAttack(homingLauncher.WeaponOwner(), &walker);
    std::vector<game::weapons::projectiles::HomingProjectile*> lent(1);
    ASSERT_EQ(game::core::PoolManager::Instance().GetItemInUse(std::span(lent)), 1);
    auto& rocket = *lent[0];
    const Vec3 muzzle = homingLauncher.Muzzle->Position();
    Frames(5);
    SavePicture("projectiles-homing-rise");
    EXPECT_TRUE(rocket.HomingToFirstPos());
    EXPECT_GT(rocket.Owner().Position().y, muzzle.y + 0.2f) << "rising first";
    for (int i = 0; i < 100 && !rocket.HomingToTarget(); ++i) Frames(1);
    ASSERT_TRUE(rocket.HomingToTarget());
    EXPECT_NEAR(rocket.Owner().Position().y, muzzle.y + 2, 0.15f);
    bool pictured = false;
    for (int i = 0; i < 300 && homingHits.empty(); ++i) {
        walker.Owner().SetPosition(walker.Owner().Position() + right * 0.05f);  // walks off to the side
        Frames(1);
        if (!pictured && glm::distance(rocket.Owner().Position(), walker.Owner().Position()) < 8) {
            SavePicture("projectiles-homing-chase");
            pictured = true;
        }
    }
    ASSERT_EQ(homingHits.size(), 2u) << "the hit, then the blast";
    EXPECT_EQ(homingHits[0].Type, DamageType::Explosion);

    // The rocket: its hit, then its blast. Its line is one a player would pick, clear of the cars
    // parked at the kerb: a rocket that skims a roof bursts on the car instead.
    float side = 0;
    for (const float candidate : {4.0f, 5.5f, 7.0f, 2.5f}) {
        engine::RaycastHit blocker;
        if (!World().Service<engine::PhysicsWorld>()->SphereCast(
                base + right * candidate + Vec3(0, 1.4f, 0) - forward, 0.6f, forward, blocker, 14,
                engine::Layers::Ground() | engine::Layers::Movers(), engine::QueryTriggers::Ignore)) {
            side = candidate;
            break;
        }
    }
    ASSERT_NE(side, 0) << "a clear line for the rocket beside the hero";
    std::vector<Hit> rocketHits;
    Target(base + forward * 14.0f + right * side, rocketHits);
    auto& rocketLauncher = Launcher(base + right * side, forward, templates::RocketTemplate());
    rocketLauncher.Attack(rocketLauncher.WeaponOwner(), forward);
    Frames(12);
    SavePicture("projectiles-rocket-flight");
    Seconds(1);
    ASSERT_EQ(rocketHits.size(), 2u);
    EXPECT_EQ(rocketHits[0].Type, DamageType::Bullet) << "the launcher's damage type";
    EXPECT_EQ(rocketHits[1].Type, DamageType::Explosion);

    // The shell lands on the street and leaves a burning patch.
    auto& shellLauncher = Launcher(base - right * 3.0f, forward, templates::FireShellTemplate());
    shellLauncher.CurveRate = 0.3f;
    shellLauncher.ProjectileSpeedRate = 12;
    shellLauncher.Attack(shellLauncher.WeaponOwner(), forward);
    Seconds(2.5);
    const auto* fire = game::core::PoolManager::Instance().GetConfig("FireArea");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->ItemsInUse, 1);
    SavePicture("projectiles-fire-patch");
}

}  // namespace
