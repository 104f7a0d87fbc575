// The blast: linear fall-off to the nearest point of each target, shielding by scenery, one hit per
// entity, pushes by kind, and a pooled explosion that never keeps another arming's values.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/base/process_state.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/template.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/ragdoll/ragdoll_mark.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/explosions/explosion.h"
#include "game/weapons/explosions/explosion_ports.h"

using game::character::damage::HitEntity;
using game::weapons::explosions::Explosion;
using game::weapons::explosions::GameExplosionPorts;
using physics_test::PhysicsScene;

namespace {

constexpr int CharacterLayer = 9;
constexpr int WallLayer = 10;  // SimpleStaticObject: scenery, a blast blocker
constexpr int LooseLayer = 12;

class ExplosionTest : public ::testing::Test {
protected:
    ExplosionTest() {
        engine::ResetProcessState();
        pool = &scene.world.CreateObject("Pool").Add<game::core::PoolManager>();
    }
    ~ExplosionTest() override {
        scene.world.Quit();
        engine::ResetProcessState();
    }

    /// A body of 1000 health with a 0.2 m box whose near face is `distance` m from the origin along
    /// +x (a negative distance puts the origin inside it).
    HitEntity& Target(float distance, float z = 0) {
        auto& o = scene.Box("target", {distance + 0.1f, 0, z}, {0.2f, 0.2f, 0.2f}, CharacterLayer);
        auto& entity = o.Add<HitEntity>();
        entity.Health.Setup(1000, 1000);
        return entity;
    }
    static float Taken(const HitEntity& entity) { return entity.Health.Max - entity.Health.Current; }

    Explosion& Bomb() { return scene.world.CreateObject("bomb").Add<Explosion>(); }
    void Sync() { scene.physics.SyncTransforms(); }

    PhysicsScene scene;
    game::core::PoolManager* pool = nullptr;
};

TEST_F(ExplosionTest, DamageFallsOffLinearlyToTheNearestPoint) {
    struct Case {
        float distance;
        engine::Vec3 direction;
        float expected;
    };
    // The origin inside the box takes all of it; at the radius nothing is left. One direction each,
    // so the boxes' nearest faces lie exactly at their distances.
    const Case cases[] = {
        {0, {1, 0, 0}, 100}, {2.5f, {1, 0, 0}, 75}, {5, {-1, 0, 0}, 50}, {9, {0, 0, 1}, 10}, {10.5f, {0, 0, -1}, 0}};
    std::vector<HitEntity*> targets;
    for (const Case& c : cases) {
        auto& o = scene.Box("target", c.direction * (c.distance + 0.1f), {0.2f, 0.2f, 0.2f}, CharacterLayer);
        auto& entity = o.Add<HitEntity>();
        entity.Health.Setup(1000, 1000);
        targets.push_back(&entity);
    }
    Sync();
    Bomb().Init(nullptr, 100, 10);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(Taken(*targets[i]), cases[i].expected, 0.01f) << "at " << cases[i].distance << " m";
    EXPECT_EQ(targets[0]->LastHitVector, engine::Vec3(0)) << "inside the box the blast has no direction";
    EXPECT_NEAR(targets[2]->LastHitVector.x, -1, 1e-4f);
}

TEST_F(ExplosionTest, AWallShieldsBodiesAndProps) {
    auto& open = Target(5, -3);
    auto& hidden = Target(5, 3);
    // A wall between the blast and the second body and prop only.
    scene.Box("wall", {2, 0, 2.25f}, {0.3f, 3, 4.5f}, WallLayer);
    auto& prop = scene.Box("prop", {6, 0, 3}, {0.5f, 0.5f, 0.5f}, LooseLayer);
    auto& openProp = scene.Box("open prop", {6, 0, -3}, {0.5f, 0.5f, 0.5f}, LooseLayer);
    std::vector<engine::SceneObject*> thrown;
    auto& ports = GameExplosionPorts();
    ports.IsProp = [&](engine::SceneObject& o) { return &o == &prop || &o == &openProp; };
    ports.ReplaceOnDynamic = [&](engine::SceneObject& o, engine::Vec3 force, engine::Vec3 torque) {
        thrown.push_back(&o);
        EXPECT_GT(force.x, 0);
        EXPECT_EQ(torque, engine::Vec3(0));
    };
    Sync();
    Bomb().Init(nullptr, 100, 10);
    EXPECT_GT(Taken(open), 30);
    EXPECT_EQ(Taken(hidden), 0);
    ASSERT_EQ(thrown.size(), 1U);
    EXPECT_EQ(thrown[0], &openProp);
}

TEST_F(ExplosionTest, AnEntityIsHitOncePerBlastButEachReceiverIsATargetOfItsOwn) {
    // A car-like entity with four colliders on its object, all in range.
    auto& car = scene.world.CreateObject("car");
    car.SetLayer(CharacterLayer);
    car.SetPosition({3, 0, 0});
    for (int i = 0; i < 4; ++i) car.Add<engine::BoxCollider>(engine::Vec3(0.5f)).SetCenter({0, 0, i - 1.5f});
    auto& carEntity = car.Add<HitEntity>();
    carEntity.Health.Setup(1000, 1000);
    // Two receivers of one body (entities on their own bones) are two targets.
    auto& head = Target(4, 4);
    auto& chest = Target(4, 4.5f);
    Sync();
    Bomb().Init(nullptr, 100, 10);
    EXPECT_NEAR(carEntity.LastDamage, Taken(carEntity), 1e-3f) << "one hit";
    EXPECT_GT(Taken(head), 0);
    EXPECT_GT(Taken(chest), 0);
}

TEST_F(ExplosionTest, IgnoredObjectsAndTheirChildrenAreSkipped) {
    auto& wreck = Target(2);
    auto& child = wreck.Owner().AddChild("door");
    child.SetLayer(CharacterLayer);
    child.SetLocalPosition({0, 0, 1});
    child.Add<engine::BoxCollider>(engine::Vec3(0.2f));
    auto& childEntity = child.Add<HitEntity>();
    childEntity.Health.Setup(100, 100);
    auto& other = Target(2, -2);
    Sync();
    engine::SceneObject* ignored[] = {&wreck.Owner()};
    Bomb().Init(nullptr, 100, 10, ignored);
    EXPECT_EQ(Taken(wreck), 0);
    EXPECT_EQ(childEntity.Health.Current, childEntity.Health.Max);
    EXPECT_GT(Taken(other), 0);
}

TEST_F(ExplosionTest, LyingRagdollsAndVehiclesArePushedByKindAndWeight) {
    // Lying ragdolls (a marked bone) are thrown whether or not the blast knocks people down; a bone
    // lighter than 4.5 kg is not.
    auto mark = [&](const char* name, float z, float mass) -> engine::Rigidbody& {
        auto& body = scene.DynamicBox(name, {4, 0, z}, {0.3f, 0.3f, 0.3f}, mass, LooseLayer);
        body.SetUseGravity(false);
        body.Owner().Add<game::character::ragdoll::RagdollMark>();
        return body;
    };
    auto& heavy = mark("heavy bone", 0, 4.5f);
    auto& light = mark("light bone", 2, 4);
    // Vehicles through the vehicles' port: a tank takes 0.3 of the push, a car 2.
    auto vehicle = [&](const char* name, float z) -> engine::Rigidbody& {
        auto& body = scene.DynamicBox(name, {4, 0, z}, {1, 1, 1}, 1000, CharacterLayer);
        body.SetUseGravity(false);
        auto& entity = body.Owner().Add<HitEntity>();
        entity.Health.Setup(10000, 10000);
        return body;
    };
    auto& car = vehicle("car", -3);
    auto& tank = vehicle("tank", 5);
    GameExplosionPorts().VehicleBody = [&](HitEntity& entity, bool& isTank) -> engine::Rigidbody* {
        isTank = &entity.Owner() == &tank.Owner();
        return entity.Owner().Get<engine::Rigidbody>();
    };
    Sync();
    auto& bomb = Bomb();
    bomb.ChangeHumanOnRagdoll = true;
    bomb.Init(nullptr, 100, 10, 1000.0f);
    scene.Step();
    EXPECT_GT(heavy.Velocity().x, 1);
    EXPECT_EQ(light.Velocity(), engine::Vec3(0));
    auto across = [](const engine::Rigidbody& b) { return glm::length(engine::Vec2(b.Velocity().x, b.Velocity().z)); };
    EXPECT_GT(across(car), 0.1f);
    EXPECT_GT(car.Velocity().y, 0) << "vehicles are lifted";
    // The same distance to both, so the ratio is the factors' (2 against 0.3); the tank is a bit
    // farther off, so its push is a little weaker still.
    EXPECT_GT(across(car) / across(tank), 2 / 0.3f * 0.9f);
}

TEST_F(ExplosionTest, APooledExplosionTakesBackItsTemplateValuesAfterEachBlast) {
    const engine::Template blast{"TestBlast", [](engine::SceneObject& root) {
                                     auto& e = root.Add<Explosion>();
                                     e.MaxDamage = 100;
                                     e.ExplosionRange = 10;
                                     e.MaxForce = 1000;
                                 }};
    auto& target = Target(5);
    // A rocket arms the explosion with its own values, then a prop blasts with the short form.
    auto& first = pool->GetFromPool(blast);
    auto* rocket = first.Get<Explosion>();
    Sync();
    rocket->Init(nullptr, 40, 6, 300.0f);
    EXPECT_NEAR(Taken(target), 40 * (1 - 5.0f / 6), 0.05f);
    EXPECT_EQ(rocket->MaxDamage, 100);
    EXPECT_EQ(rocket->ExplosionRange, 10);
    EXPECT_EQ(rocket->MaxForce, 1000);
    EXPECT_FALSE(first.ActiveSelf()) << "back in the pool";

    auto& again = pool->GetFromPool(blast);
    ASSERT_EQ(&again, &first) << "the same instance is lent again";
    const float before = Taken(target);
    again.Get<Explosion>()->Init(nullptr);
    EXPECT_NEAR(Taken(target) - before, 50, 0.05f) << "the template's 100 damage over 10 m";
}

}  // namespace
