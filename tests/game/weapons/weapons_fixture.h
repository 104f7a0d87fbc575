#pragma once
// A world with physics and a pool on a simulated clock, for the weapons' tests: bodies are plain
// damageable capsules on the "Character" layer; a holder carries slots under its body.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"

namespace weapons_test {

using engine::Vec3;
using game::character::damage::Faction;
using game::character::damage::HitEntity;

/// A weapon that counts what it is asked.
class CountingWeapon final : public game::weapons::Weapon {
public:
    int Plain = 0, Along = 0, AtVictim = 0, Inits = 0, DeInits = 0;
    Vec3 LastDirection{0};
    void Init() override {
        Weapon::Init();
        ++Inits;
    }
    void DeInit() override { ++DeInits; }
    void Attack(HitEntity*) override { ++Plain; }
    void Attack(HitEntity*, Vec3 direction) override {
        ++Along;
        LastDirection = direction;
    }
    void Attack(HitEntity*, HitEntity*) override { ++AtVictim; }
};

class WeaponsWorld : public ::testing::Test {
protected:
    WeaponsWorld() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        pool = &world.CreateObject("PoolManager").Add<game::core::PoolManager>();
    }
    ~WeaponsWorld() override {
        engine::ResetProcessState();
        engine::log::SetConsole(true);
    }

    /// A 1.8 m capsule of `faction` standing at `at`.
    HitEntity& MakeBody(Vec3 at, Faction faction, const std::string& name = "Body") {
        auto& object = world.CreateObject(name);
        object.SetLayer(engine::Layers::NameToLayer("Character"));
        object.SetPosition(at);
        object.Add<engine::CapsuleCollider>(0.3f, 1.8f).SetCenter(Vec3(0, 0.9f, 0));
        auto& entity = object.Add<HitEntity>();
        entity.Faction = faction;
        entity.Initialization(true);
        return entity;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(engine::Time::FixedStep);
            world.RunFrame(engine::Time::FixedStep);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::Time::FixedStep + 0.5f)); }

    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    game::core::PoolManager* pool = nullptr;
};

}  // namespace weapons_test
