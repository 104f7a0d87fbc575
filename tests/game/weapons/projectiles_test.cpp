// Projectiles in flight: the rocket's two hurts, the homing rocket's rise and chase, and the return
// of projectiles that touch nothing, over real physics.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/explosions/effect_area.h"
#include "game/weapons/explosions/explosion.h"
#include "game/weapons/projectiles/ballistic_projectile.h"
#include "game/weapons/projectiles/effect_area_projectile.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/ranged/range_weapon_projectile.h"

namespace {

using engine::Vec3;
using game::character::damage::DamageType;
using game::character::damage::HitEntity;
using game::core::PoolManager;
using game::weapons::RangedAttackState;
using game::weapons::projectiles::BallisticProjectile;
using game::weapons::projectiles::HomingProjectile;
using game::weapons::projectiles::Projectile;

// Small stand-ins of the game's projectiles: the fixture's own blast, area and projectiles.
const engine::Template& Blast() {
    // The function-local static is built on the first call and lives until the process ends, so
    // the pointer that Projectile() stores in ExplosionPrefab stays valid from one test to the
    // next.
    static const engine::Template blast{"Blast", [](engine::SceneObject& root) {
                                            auto& explosion = root.Add<game::weapons::explosions::Explosion>();
                                            explosion.ExplosionRange = 6;
                                        }};
    return blast;
}

const engine::Template& FireArea() {
    static const engine::Template area{"FireArea", [](engine::SceneObject& root) {
                                           root.Add<engine::SphereCollider>(2.0f);
                                           // The area-shell test reads this duration back from the
                                           // lent area and derives its waiting times from it, so a
                                           // change here moves that test's checks along.
                                           root.Add<game::weapons::explosions::EffectArea>().EffectDuration = 4;
                                       }};
    return area;
}

// Puts on the root what the three test projectiles share, namely layer, rigidbody and damage
// figures, and returns the component so that a template can set what only its own kind needs. The
// function shares its name with the imported class, but lookup before `::` ignores functions, so
// Projectile::KeepTemplateValue still names the class.
template <class Kind>
Kind& Projectile(engine::SceneObject& root, bool gravity) {
    root.SetLayer(engine::Layers::NameToLayer("SmallDynamic"));
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(2);
    body.SetUseGravity(gravity);
    auto& projectile = root.Add<Kind>();
    // The direct hit and the blast get different figures, 50 and 100, so a test can tell from the
    // damage alone which of the two it recorded.
    projectile.ProjectileDamage = 50;
    projectile.ExplosionDamage = 100;
    projectile.ExplosionRange = 6;
    projectile.ExplosionPrefab = &Blast();
    return projectile;
}

namespace templates {
const engine::Template& RocketTemplate() {
    static const engine::Template rocket{"Rocket", [](engine::SceneObject& root) {
                                             root.Add<engine::CapsuleCollider>(0.07f, 0.9f, 2);
                                             Projectile<BallisticProjectile>(root, true);
                                         }};
    return rocket;
}
const engine::Template& FireShellTemplate() {
    static const engine::Template shell{
        "FireShell", [](engine::SceneObject& root) {
            root.Add<engine::SphereCollider>(0.08f);
            // Projectile() returns the concrete kind, which is what gives access to
            // AreaEffectPrefab here. The tests launch this shell as a BallisticProjectile, so the
            // component must also be found through that base type.
            Projectile<game::weapons::projectiles::EffectAreaProjectile>(root, true).AreaEffectPrefab = &FireArea();
        }};
    return shell;
}
const engine::Template& HomingRocketTemplate() {
    static const engine::Template homing{"HomingRocket", [](engine::SceneObject& root) {
                                             // The collider starts disabled: the homing test
                                             // expects it to stay off during the rise, to be on
                                             // once the chase begins and to be off again after the
                                             // hit.
                                             root.Add<engine::SphereCollider>(0.15f).SetEnabled(false);
                                             Projectile<HomingProjectile>(root, false).Speed = 22;
                                         }};
    return homing;
}
}  // namespace templates

struct Hit {
    DamageType Type;
    float Damage;
};

// Each test gets its own world with a pool, a ground and one shooter, and moves time by hand
// through Seconds(). Logged errors are gathered in `errors` so that a test can require that there
// were none.
class ProjectilesTest : public ::testing::Test {
protected:
    ProjectilesTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        // The listener writes to `errors` through `this`, so it must be removed before the
        // fixture's members are destroyed. The destructor does that with the handle kept in
        // `listener`.
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Error) errors.emplace_back(line);
        });
        pool = &world.CreateObject("PoolManager").Add<PoolManager>();
        auto& ground = world.CreateObject("Ground");
        ground.SetLayer(engine::Layers::NameToLayer("Terrain"));
        // The box is 1 m thick and centred half a metre down, which puts its top at y = 0, the
        // height at which Body() stands its targets.
        ground.SetPosition(Vec3(0, -0.5f, 0));
        ground.Add<engine::BoxCollider>(Vec3(200, 1, 200));
        shooter = &world.CreateObject("Shooter").Add<HitEntity>();
        // This is well behind the points from which projectiles are launched. The tests that fire
        // from a launcher carried by the shooter first move it back to the origin.
        shooter->Owner().SetPosition(Vec3(0, 0, -50));
    }
    ~ProjectilesTest() override {
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    // Runs whole frames of 20 ms, moving the clock before each frame so that the frame sees the
    // new time. Adding 0.5 rounds to the nearest frame instead of cutting off: 0.18 s gives 9
    // frames, and a product that lands just under a whole number loses none.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            clock.Advance(0.02);
            world.RunFrame(0.02f);
        }
    }
    /// A standing body that records the hits it takes; `moving` bodies are kinematic.
    HitEntity& Body(Vec3 at, std::vector<Hit>& hits) {
        auto& object = world.CreateObject("Target");
        object.SetLayer(engine::Layers::NameToLayer("Character"));
        object.SetPosition(at);
        auto& body = object.Add<engine::Rigidbody>();
        body.SetKinematic(true);
        object.Add<engine::CapsuleCollider>(0.4f, 1.8f).SetCenter(Vec3(0, 0.9f, 0));
        auto& entity = object.Add<HitEntity>();
        // The health is far above the damage of a hit and a blast together, so the target survives
        // and both are recorded.
        entity.Health.Setup(10000, 10000);
        entity.SetNPCShootVectorOffset(Vec3(0, 1, 0));
        // The event passes only the damage, so the type is read from the entity at the moment of
        // the call. The lambda keeps a reference to `hits`, which must therefore outlive every
        // frame in which the body can be hurt.
        entity.DamageEvent.Add(
            object, [&entity, &hits](float damage, HitEntity*) { hits.push_back({entity.LastDamageType, damage}); });
        return entity;
    }
    /// A projectile from the pool, thrown with `velocity` (no gravity when `floating`) and armed.
    template <class Kind>
    Kind& Launch(const engine::Template& prefab, Vec3 at, Vec3 velocity, bool floating = false) {
        // The projectile is turned along its flight, so the velocity must not be zero: a zero
        // vector has no direction to look along.
        auto& object = pool->GetFromPool(prefab, at, engine::LookRotation(velocity));
        auto& body = *object.Get<engine::Rigidbody>();
        // Gravity and velocity are written at every launch, so a reused instance does not depend
        // on what its previous flight left behind.
        body.SetUseGravity(!floating);
        body.SetVelocity(velocity);
        auto& projectile = *object.Get<Kind>();
        projectile.Init(shooter, Projectile::KeepTemplateValue, 50, DamageType::Bullet, 0);
        return projectile;
    }
    // Gives 0 both for a pool whose items are all back and for a pool that was never made. A test
    // that must tell these apart also checks GetConfig() for null.
    int Lent(const std::string& poolName) const {
        const auto* config = pool->GetConfig(poolName);
        return config ? config->ItemsInUse : 0;
    }

    // The order of these members matters: the world is built on the clock and the physics on the
    // world, and they are destroyed in the reverse order.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    PoolManager* pool = nullptr;
    HitEntity* shooter = nullptr;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace

TEST_F(ProjectilesTest, ARocketHurtsByItsHitAndThenByItsBlast) {
    std::vector<Hit> hits;
    Body(Vec3(0, 0, 10), hits);
    // Without gravity the rocket flies level at 40 m/s from z = 0 towards a body at z = 10, so it
    // arrives after about a quarter of a second, well inside the second that is run below.
    auto& rocket = Launch<BallisticProjectile>(templates::RocketTemplate(), Vec3(0, 1, 0), Vec3(0, 0, 40), true);
    EXPECT_FLOAT_EQ(rocket.FinalExplosionDamage(), rocket.ExplosionDamage) << "no upgrades for a non-player";
    Seconds(1);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Type, DamageType::Bullet) << "the direct hit keeps the launcher's type";
    EXPECT_FLOAT_EQ(hits[0].Damage, 50);
    EXPECT_EQ(hits[1].Type, DamageType::Explosion);
    EXPECT_GT(hits[1].Damage, 0.8f * rocket.ExplosionDamage) << "the blast right at the body";
    EXPECT_EQ(Lent("Rocket"), 0);
    EXPECT_FALSE(rocket.IsFlying());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProjectilesTest, ProjectilesThatTouchNothingComeBackAfterAMinuteWithoutABlast) {
    // Creating the pools up front gives GetConfig() a configuration to return, through which the
    // maximum is set on the next line.
    pool->InitPoolingPrefab(templates::RocketTemplate(), 1);
    pool->GetConfig("Rocket")->MaximumCount = 3;
    pool->InitPoolingPrefab(templates::FireShellTemplate(), 1);
    pool->InitPoolingPrefab(templates::HomingRocketTemplate(), 1);
    std::vector<Hit> hits;
    Body(Vec3(30, 0, 0), hits);  // beside the flight paths
    // Two volleys at the pool's maximum, out over empty space: the second volley finds the
    // rockets of the first back in the pool.
    for (int volley = 0; volley < 2; ++volley) {
        SCOPED_TRACE(volley);
        for (int i = 0; i < 3; ++i)
            Launch<BallisticProjectile>(templates::RocketTemplate(), Vec3(0, 60 + i * 2.0f, 0), Vec3(0, 10, 20), true);
        // Three rockets use up the maximum of 3. They start 2 m apart in height and share one
        // velocity, so they keep their distance and do not touch each other.
        EXPECT_EQ(Lent("Rocket"), 3);
        // The two waits put the checks at 59.5 s and 60.5 s after the launch, half a second on
        // either side of the minute.
        Seconds(59.5);
        EXPECT_EQ(Lent("Rocket"), 3) << "still flying within the minute";
        Seconds(1);
        EXPECT_EQ(Lent("Rocket"), 0);
    }
    // An area shell lost in the sky lends no area and schedules no area's return.
    Launch<BallisticProjectile>(templates::FireShellTemplate(), Vec3(0, 60, 0), Vec3(0, 10, -20), true);
    // A homing rocket sent to an empty point rests there, then comes back too.
    auto& homing = *pool->GetFromPool(templates::HomingRocketTemplate(), Vec3(0, 5, 0), engine::IdentityQuat())
                        .Get<HomingProjectile>();
    // The straight way from (0, 5, 0) to (0, 40, 20) is about 40 m, which takes about 2 s at 22
    // m/s. By the check at 30 s the rocket has long been there, and the further 31 s carry both it
    // and the shell past the minute.
    homing.Init(Vec3(0, 40, 20), shooter, Projectile::KeepTemplateValue, 60, DamageType::Bullet, 0);
    Seconds(30);
    EXPECT_NEAR(glm::distance(homing.Owner().Position(), Vec3(0, 40, 20)), 0, 0.01f) << "resting at its point";
    Seconds(31);
    EXPECT_EQ(Lent("FireShell"), 0);
    EXPECT_EQ(Lent("HomingRocket"), 0);
    EXPECT_EQ(Lent("FireArea"), 0);
    // Lent() would answer 0 in either case, so only a missing configuration shows that no area was
    // taken from the pool, not even for a short time.
    EXPECT_EQ(pool->GetConfig("FireArea"), nullptr) << "no area was ever lent";
    EXPECT_EQ(pool->GetConfig("Blast"), nullptr) << "nothing blew up";
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProjectilesTest, AnAreaShellThatLandsLeavesItsAreaForItsDurationAndTheDelay) {
    auto& shell = Launch<BallisticProjectile>(templates::FireShellTemplate(), Vec3(0, 3, 0), Vec3(0, -5, 2));
    // The delay belongs to the area kind, so the base reference is cast down to reach it. It is
    // copied before the shell flies, because the shell is back in the pool by the first check.
    const float delay = dynamic_cast<game::weapons::projectiles::EffectAreaProjectile&>(shell).ReturnToPoolDelay;
    Seconds(1);
    EXPECT_EQ(Lent("FireShell"), 0);
    ASSERT_EQ(Lent("FireArea"), 1);
    // The vector's size is the room offered to GetItemInUse(), which fills the span and returns
    // how many items it wrote.
    std::vector<game::weapons::explosions::EffectArea*> areas(1);
    ASSERT_EQ(pool->GetItemInUse(std::span(areas)), 1);
    // Counted from the launch, the area is checked at 3.5 s plus the delay and again at 4.5 s plus
    // the delay. With a duration of 4 s, that brackets its return for a shell that lands within
    // the first half second.
    Seconds(areas[0]->EffectDuration + delay - 1.5);
    EXPECT_EQ(Lent("FireArea"), 1);
    Seconds(1);
    EXPECT_EQ(Lent("FireArea"), 0);
}

TEST_F(ProjectilesTest, AHomingRocketRisesToItsFirstPointThenChasesAWalkingTarget) {
    std::vector<Hit> hits;
    HitEntity& target = Body(Vec3(0, 0, 30), hits);
    auto& homing = *pool->GetFromPool(templates::HomingRocketTemplate(), Vec3(0, 1, 0), engine::IdentityQuat())
                        .Get<HomingProjectile>();
    // The first point is relative to the launch position: (0, 1, 0) plus (0, 2, 3) gives the leg
    // end (0, 3, 3) checked below. Point and speed are set before Init() starts the flight.
    homing.FirstPoint = Vec3(0, 2, 3);
    homing.Speed = 10;
    homing.Init(target, shooter, Projectile::KeepTemplateValue, 60, DamageType::Bullet, 0.5f);
    EXPECT_TRUE(homing.HomingToFirstPos());
    EXPECT_NEAR(glm::distance(homing.FirstLegEnd(), Vec3(0, 3, 3)), 0, 1e-4f);
    auto* collider = homing.Owner().Get<engine::SphereCollider>();
    // Half way up the rise (3.6 m at 10 m/s): on the line to the first point, collider still off.
    Seconds(0.18);
    const Vec3 rising = homing.Owner().Position();
    // The cross product of two parallel vectors is zero, so this holds the rocket to the line of
    // its first leg whatever distance it has covered.
    EXPECT_NEAR(glm::length(glm::cross(rising - Vec3(0, 1, 0), Vec3(0, 2, 3))), 0, 1e-3f);
    EXPECT_GT(rising.y, 1.5f);
    EXPECT_FALSE(collider->Enabled());
    // This brings the flight to 0.4 s, just past the 0.36 s that the first leg of 3.6 m takes at
    // 10 m/s, so the chase must have begun.
    Seconds(0.22);
    EXPECT_TRUE(homing.HomingToTarget());
    EXPECT_TRUE(collider->Enabled());
    // The target walks away sideways; the rocket turns after it and catches it.
    auto& walker = target.Owner();
    for (int i = 0; i < 200 && hits.empty(); ++i) {
        walker.SetPosition(walker.Position() + Vec3(0.06f, 0, 0));  // 3 m/s
        Seconds(0.02);
    }
    // The loop ends after the first frame that records a hit, so finding two here means that the
    // direct hit and the blast fell in the same frame.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_GT(walker.Position().x, 3) << "it moved before the hit";
    EXPECT_EQ(hits[0].Type, DamageType::Explosion) << "a homing rocket's hit is always a blast's";
    // The 0.5 passed last to Init() leaves the damage of 60 unchanged.
    EXPECT_FLOAT_EQ(hits[0].Damage, 60) << "and pierces nothing";
    EXPECT_EQ(hits[1].Type, DamageType::Explosion);
    EXPECT_FALSE(homing.IsFlying());
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(ProjectilesTest, FiveMinutesOfSteadyLauncherFireKeepThePoolsBounded) {
    auto& wall = world.CreateObject("Wall");
    // The wall spans heights 0 to 4 and the muzzle sits at 1.5, so a level shot runs into it while
    // one aimed 45 degrees upwards passes over.
    wall.SetPosition(Vec3(0, 2, 20));
    wall.Add<engine::BoxCollider>(Vec3(40, 4, 1));
    auto& launcher = shooter->Owner().AddChild("Launcher").Add<game::weapons::RangeWeaponProjectile>();
    launcher.Owner().AddChild("Muzzle").SetLocalPosition(Vec3(0, 1.5f, 0.5f));
    launcher.Projectile = &templates::RocketTemplate();
    launcher.AttackDelay = 0.5f;
    launcher.AmmoCartridgeCapacity = 4;
    // The reserve is far larger than the roughly 400 rockets that are fired, so ammunition does
    // not end the run early.
    launcher.AmmoOutOfCartridgeCount = 100000;
    launcher.RechargeDelay = 1;
    shooter->Owner().SetPosition(Vec3(0, 0, 0));
    Seconds(0.1);
    launcher.Init();
    int shots = 0;
    int rocketsMadeAtTwoMinutes = 0;
    for (int tick = 0; tick < 3000; ++tick) {  // 300 s
        if (launcher.GetRangedAttackState() == RangedAttackState::Shoot) {
            // Every fourth rocket goes over the wall into the empty sky.
            const Vec3 aim = ++shots % 4 == 0 ? Vec3(0, 1, 1) : Vec3(0, 0, 1);
            launcher.Attack(shooter, aim);
        }
        Seconds(0.1);
        // This tick ends about 120 s in, twice the minute after which a lost rocket returns. By
        // then returning rockets should cover each new launch, so the count taken here must still
        // hold at the end.
        if (tick == 1200) rocketsMadeAtTwoMinutes = pool->TotalItemsCount;
    }
    // Four shots at 0.5 s and a reload of 1 s make 3 s for each cartridge, or about 400 shots in
    // 300 s. The bound of 350 leaves room for the launcher being asked only every 0.1 s.
    EXPECT_GT(shots, 350) << "a shot about every 0.75 s, reloads included";
    const auto* rockets = pool->GetConfig("Rocket");
    ASSERT_NE(rockets, nullptr);
    // One rocket in four goes over the wall, about one every 3 s, so with a minute of flight some
    // 20 are out at once. The limit of 40 is twice that.
    EXPECT_LE(rockets->ItemsInUse, 40) << "the sky's rockets come back after their minute";
    EXPECT_EQ(pool->TotalItemsCount, rocketsMadeAtTwoMinutes) << "no copies made after the first two minutes";
    EXPECT_EQ(pool->GetConfig("Blast")->ItemsInUse, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProjectilesTest, ThePlayersBlastUpgradesRaiseItsRocketsExplosionOnly) {
    // The process id keeps test processes that run at the same time from sharing a file. Removing
    // the path first drops values that an interrupted run may have left.
    const auto file = std::filesystem::temp_directory_path() / ("kestrel-blast-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    engine::KeyValueStore save(file);
    save.Attach(world);
    game::core::BaseProfile::StoreValue(3, "ExplosionDamageMult");  // 1.5
    game::core::BaseProfile::StoreValue(3, "ExplosionForceMult");   // 1.35
    auto& hero = world.CreateObject("Hero").Add<game::character::player::Player>();
    hero.Remote = true;
    // The stats are initialised after both upgrades are stored, so that the multipliers are there
    // to be read.
    hero.stats.Init();
    auto& object = pool->GetFromPool(templates::RocketTemplate(), Vec3(0, 50, 0), engine::IdentityQuat());
    auto& rocket = *object.Get<BallisticProjectile>();
    rocket.ExplosionDamage = 100;
    rocket.ExplosionForce = 1000;
    rocket.Init(&hero, Projectile::KeepTemplateValue, 40, DamageType::Explosion, 0);
    EXPECT_FLOAT_EQ(rocket.FinalExplosionDamage(), 150);
    EXPECT_FLOAT_EQ(rocket.FinalExplosionForce(), 1350);
    EXPECT_FLOAT_EQ(rocket.ProjectileDamage, 40) << "the direct hit takes no upgrade";
    // The same rocket is armed again for a shooter who is not the player. Its damage must fall
    // from 150 back to 100, so the upgrade is worked out for each owner and not written into the
    // rocket.
    rocket.Init(shooter, Projectile::KeepTemplateValue, 40, DamageType::Explosion, 0);
    EXPECT_FLOAT_EQ(rocket.FinalExplosionDamage(), 100) << "an NPC's rocket";
    // The world belongs to the fixture and would outlive the local store, so it is shut down here,
    // while the store still exists and before the file is deleted.
    world.Quit();
    std::filesystem::remove(file);
}

TEST_F(ProjectilesTest, ALauncherAtABodyCloserThanAMetreBlastsAtTheAimPointWithTheRocketsOwnValues) {
    auto& eye = world.CreateObject("Camera");
    // The camera stands 3 m behind the shooter at muzzle height, so its line of sight runs through
    // the muzzle to the body.
    eye.SetPosition(Vec3(0, 1.6f, -3));
    auto& camera = eye.Add<engine::Camera>();
    auto& aim = world.CreateObject("TargetManager").Add<game::weapons::TargetManager>();
    aim.Camera = engine::Ref<engine::Camera>(camera);
    shooter->Owner().SetPosition(Vec3(0, 0, 0));
    shooter->Faction = game::character::damage::Faction::Player;
    std::vector<Hit> hits;
    HitEntity& body = Body(Vec3(0, 0, 1.0f), hits);  // its front 0.6 m ahead of the muzzle
    body.Faction = game::character::damage::Faction::Civilian;
    auto& launcher = shooter->Owner().AddChild("Launcher").Add<game::weapons::RangeWeaponProjectile>();
    launcher.Owner().AddChild("Muzzle").SetLocalPosition(Vec3(0, 1.6f, 0));
    launcher.Projectile = &templates::RocketTemplate();
    launcher.AmmoCartridgeCapacity = 3;
    launcher.IsFiniteAmmo = false;
    // A rocket of an earlier launch came back to the pool with that launch's damage and type.
    auto& earlier = pool->GetFromPool(templates::RocketTemplate(), Vec3(0, 50, 0), engine::IdentityQuat());
    // Neither 999 nor Bullet may show up in the hits below. The 50 and the Explosion type expected
    // there come from the template, not from the instance waiting in the pool.
    earlier.Get<BallisticProjectile>()->Init(shooter, Projectile::KeepTemplateValue, 999, DamageType::Bullet, 0);
    pool->ReturnToPool(&earlier);
    Seconds(0.1);
    launcher.Init();
    launcher.Attack(shooter);
    // No frame has run since Attack(), so the hit and the blast must both have happened inside
    // that call.
    EXPECT_EQ(Lent("Rocket"), 0) << "nothing flies";
    ASSERT_EQ(hits.size(), 2u) << "the rocket's hit and its blast, at once";
    EXPECT_EQ(hits[0].Type, DamageType::Explosion) << "the projectile's own hit type";
    EXPECT_FLOAT_EQ(hits[0].Damage, 50);
    EXPECT_GT(hits[1].Damage, 80);
    EXPECT_EQ(launcher.AmmoInCartridgeCount(), 2) << "the cartridge is spent";
    EXPECT_TRUE(errors.empty()) << errors.front();
}
