// Blasts and hit effects in the real Game scene, with the hero as the target body: a blast of 100
// damage and 10 m deals 50 at 5 m and nothing behind a crate; pictures of a blast with its smoke,
// sparks, blood, a muzzle flash with its trace, and a burning patch (combat-*.png in
// $KESTREL_PICTURE_DIR); and five minutes of steady effects grow no pool and no particle list.

#include <cstdio>

#include <glm/geometric.hpp>

#include "content/effects/combat_effects.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/effects/explosion_sfx.h"
#include "game/weapons/effects/scene_effects.h"
#include "game/weapons/explosions/effect_area.h"
#include "game/weapons/explosions/explosion.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::core::PoolManager;
using game::weapons::explosions::Explosion;
namespace fx = game::weapons::effects;
namespace looks = content::effects;

constexpr int CrateLayer = 10;  // SimpleStaticObject: it shields from blasts

class CombatEffectsPlay : public play::Playtest {
protected:
    void BootGame(bool window) {
        Boot("Game", window);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        StillStreet();  // blasts wreck passing cars, whose pools then lend new ones
        body = hero->Get<game::character::damage::HitEntity>();
        ASSERT_NE(body, nullptr);
        // A sturdy target: every blast can be measured without the hero falling.
        body->Health.Setup(10000, 10000);
        pool = PoolManager::InstanceOrNull();
        ASSERT_NE(pool, nullptr);
    }
    Vec3 Ahead() const {
        Vec3 f = engine::Camera::Main()->Owner().Forward();
        return glm::normalize(Vec3(f.x, 0, f.z));
    }
    /// Lends an explosion at `at` and arms it with the damage and radius.
    void Blast(Vec3 at, float damage, float range, const engine::Template& kind = looks::ExplosionTemplate()) {
        World().Service<engine::PhysicsWorld>()->SyncTransforms();
        pool->GetFromPool(kind, at, engine::IdentityQuat()).Get<Explosion>()->Init(nullptr, damage, range);
    }
    float Taken(float before) const { return before - body->Health.Current; }
    engine::SceneObject& Crate(Vec3 at, Vec3 size) {
        auto& crate = World().CreateObject("TestCrate");
        crate.SetLayer(CrateLayer);
        crate.SetPosition(at);
        crate.Add<engine::BoxCollider>(size);
        content::kit::MeshBuilder builder;
        content::kit::Box(builder, Vec3(0), size, content::kit::Rgb(0x9C6B3E));
        auto mesh = std::make_shared<engine::Mesh>(builder.Take());
        crate.Add<engine::MeshRenderer>(mesh, engine::Material::Create("Diffuse"));
        return crate;
    }
    /// The point `distance` m from the hero's collider bounds along `direction` (a world axis), at
    /// the middle of the body's height.
    Vec3 BesideTheHero(Vec3 direction, float distance) const {
        Vec3 min, max;
        hero->Get<engine::CapsuleCollider>()->Bounds(min, max);
        const Vec3 middle = (min + max) * 0.5f;
        const Vec3 half = (max - min) * 0.5f;
        return middle + direction * (glm::dot(glm::abs(direction), half) + distance);
    }
    /// The world axis nearest to the view's ahead, so the hero's bounds face it squarely.
    Vec3 AxisAhead() const {
        const Vec3 a = Ahead();
        return std::abs(a.x) > std::abs(a.z) ? Vec3(a.x > 0 ? 1 : -1, 0, 0) : Vec3(0, 0, a.z > 0 ? 1 : -1);
    }
    bool ClearLine(Vec3 from, Vec3 to) {
        engine::RaycastHit hit;
        return !World().Service<engine::PhysicsWorld>()->Linecast(from, to, hit, engine::Layers::LineOfSight(),
                                                                  engine::QueryTriggers::Hit);
    }

    engine::SceneObject* hero = nullptr;
    game::character::damage::HitEntity* body = nullptr;
    PoolManager* pool = nullptr;
};

TEST_F(CombatEffectsPlay, ABlastHurtsByDistanceStopsAtACrateAndLooksTheWayItShould) {
    BootGame(true);
    const float defence = body->DefenceTable().GetValue(game::character::damage::DamageType::Explosion);
    const Vec3 axis = AxisAhead();

    // 100 damage over 10 m, 5 m from the nearest point of the hero's body.
    const Vec3 centre = BesideTheHero(axis, 5);
    ASSERT_TRUE(ClearLine(centre, BesideTheHero(axis, 0))) << "the street ahead is open";
    float before = body->Health.Current;
    Blast(centre, 100, 10);
    EXPECT_NEAR(Taken(before), 50 * (1 - defence), 0.05f);
    Frames(1);
    auto* push = game::camera::EffectManager::Instance();
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->Create<game::camera::ExplosionCFX>().Playing()) << "the camera takes the blast's push";
    Seconds(3.5);

    // The same blast behind a crate: nothing reaches the hero.
    Crate(BesideTheHero(axis, 2.5f) - Vec3(0, 0.2f, 0),
          Vec3(1.6f, 2.4f, 1.6f) * (Vec3(1) - glm::abs(axis)) + glm::abs(axis) * 0.5f);
    before = body->Health.Current;
    Blast(centre, 100, 10);
    EXPECT_EQ(Taken(before), 0) << "the crate shields the hero";
    Seconds(3.5);

    // Pictures: a blast in the street ahead, as it flashes, burns and smokes.
    const Vec3 street = -engine::Camera::Main()->Owner().Right();
    const Vec3 ahead = hero->Position() + Ahead() * 12.0f + street * 6.0f + Vec3(0, 0.3f, 0);
    Blast(ahead, 0, 1, looks::RagdollExplosionTemplate());
    Frames(4);
    SavePicture("combat-blast-flash");
    Seconds(0.3);
    SavePicture("combat-blast-fire");
    Seconds(1.2);
    SavePicture("combat-blast-smoke");
    Seconds(3);

    // Blood off a body ahead and sparks off the kerb beside it.
    const Vec3 victim = hero->Position() + Ahead() * 5.0f + street * 2.5f + Vec3(0, 1.3f, 0);
    fx::BloodHitEffect::Instance()->Emit(victim);
    fx::SparksHitEffect::Instance()->Emit(victim + street * 1.5f - Vec3(0, 1.2f, 0));
    Frames(5);
    SavePicture("combat-blood-sparks");
    Seconds(1);

    // The weapon manager shows the combat effects' flashes and traces.
    auto* weapons = game::weapons::WeaponManager::Instance();
    ASSERT_NE(weapons, nullptr);
    EXPECT_NE(weapons->GunShotSfx.Get(), nullptr);
    EXPECT_NE(weapons->LaserShotSfx.Get(), nullptr);
    EXPECT_EQ(weapons->TraceSfx.Get(), static_cast<engine::Component*>(fx::TraceSFX::Instance()));

    // A muzzle flash and its trace from the hero's hand along the view.
    auto& gun = looks::BuildMuzzleFlash(World().CreateObject("TestWeaponManager"), looks::MuzzleFlashKind::Gun);
    const Vec3 muzzle = hero->Position() + Vec3(0, 1.35f, 0) + street * 0.6f + Ahead() * 0.8f;
    const Vec3 shot = glm::normalize(Ahead() + street * 0.35f);
    gun.Get<fx::GunSFX>()->Emit(muzzle, shot);
    fx::TraceSFX::Instance()->Emit(muzzle, shot);
    Frames(1);
    SavePicture("combat-muzzle-flash");
    Seconds(1);

    // A burning patch in the street.
    auto& fire = pool->GetFromPool(looks::FireAreaTemplate(), hero->Position() + Ahead() * 11.0f + street * 6.0f,
                                   engine::IdentityQuat());
    fire.Get<game::weapons::explosions::EffectArea>()->Activate(nullptr);
    Seconds(1);
    SavePicture("combat-fire-area");
}

TEST_F(CombatEffectsPlay, FiveMinutesOfEffectsGrowNoPool) {
    BootGame(false);
    const Vec3 ahead = hero->Position() + Ahead() * 12.0f + Vec3(0, 0.5f, 0);
    auto& gun = looks::BuildMuzzleFlash(World().CreateObject("TestWeaponManager"), looks::MuzzleFlashKind::Gun);
    std::vector<int> lent, made;
    const char* const lookPools[] = {"Explosion",    "RagdollExplosion", "BlastVisual",
                                     "BloodSplashA", "BloodSplashB",     "FireArea"};
    auto copiesOf = [this](const char* name) {
        const auto* config = pool->GetConfig(name);
        return config ? config->ItemsInUse + pool->VacantCount(name) : 0;
    };
    std::vector<int> afterTwoMinutes;
    for (int second = 0; second < 300; ++second) {
        for (int shot = 0; shot < 4; ++shot) {
            const Vec3 muzzle = hero->Position() + Vec3(0, 1.35f, 0) + Ahead() * 0.6f;
            gun.Get<fx::GunSFX>()->Emit(muzzle, Ahead());
            fx::TraceSFX::Instance()->Emit(muzzle, Ahead());
            fx::SparksHitEffect::Instance()->Emit(ahead);
            Seconds(0.25);
        }
        fx::BloodHitEffect::Instance()->Emit(ahead);
        if (second % 3 == 0)
            Blast(ahead, 10, 3, second % 2 ? looks::ExplosionTemplate() : looks::RagdollExplosionTemplate());
        if (second % 20 == 0) {
            // As the area launcher's shell leaves it: active, and back to its pool after its time.
            auto& fire = pool->GetFromPool(looks::FireAreaTemplate(), ahead, engine::IdentityQuat());
            auto* area = fire.Get<game::weapons::explosions::EffectArea>();
            area->Activate(nullptr);
            pool->ReturnToPoolWithDelay(&fire, area->EffectDuration + 5);
        }
        // The effects' own pools: the city's pools (money dropped by passers-by the blasts catch,
        // supplies and collectibles) fill as the city lives, whatever the effects do.
        if (second % 60 == 59) {
            int inUse = 0, copies = 0;
            for (const char* name : lookPools) {
                if (const auto* config = pool->GetConfig(name)) inUse += config->ItemsInUse;
                copies += copiesOf(name);
            }
            lent.push_back(inUse);
            made.push_back(copies);
        }
        if (second == 119)
            for (const char* name : lookPools) afterTwoMinutes.push_back(copiesOf(name));
    }
    // Lent copies go back: blasts after 3 s, splashes after 5 s, the fire after its pool delay.
    // The count settles in the second minute: bodies the city brings back (respawned dummies,
    // walkers outside the still circle) are hit and bleed too. A leak grows on after it.
    for (std::size_t minute = 2; minute < made.size(); ++minute) {
        EXPECT_LE(made[minute], made[1]) << "minute " << minute << ": the pools grew";
        EXPECT_LE(lent[minute], lent[1] + 2) << "minute " << minute;
    }
    // Each effect pool has made its copies within the first two minutes (as many as are out at once, the
    // blood of every body the blasts hit, and the spares the pool tops up) and made none since.
    for (std::size_t i = 0; i < std::size(lookPools); ++i) {
        const int copies = copiesOf(lookPools[i]);
        EXPECT_GT(copies, 0) << lookPools[i];
        EXPECT_LE(copies, afterTwoMinutes[i]) << lookPools[i] << " grew after the second minute";
        std::printf("pool %s: %d copies\n", lookPools[i], copies);
    }
    for (std::size_t minute = 0; minute < made.size(); ++minute)
        std::printf("minute %zu: %d objects made by the pools, %d lent\n", minute + 1, made[minute], lent[minute]);
    for (auto* particles : World().Find("CombatEffects")->GetAllInChildren<engine::ParticleSystem>())
        EXPECT_LE(particles->AliveCount(), particles->MaxParticles);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
