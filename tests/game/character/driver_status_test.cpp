// The driver's hit-box: armour, relaying to the player, a traffic driver's own health, and death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/character/driver/driver_ports.h"
#include "game/character/driver/driver_status.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/driver/dummy_driver.h"

using game::character::damage::DamageType;
using game::character::damage::Faction;
using game::character::damage::HitEntity;
using game::character::driver::DriverStatus;
using game::character::driver::GameDriverPorts;

namespace {

// Stands in for a traffic driver's figure. It hands the seat the HitEntity whose health, faction
// and defence the seat takes on, and it counts deaths instead of acting them out, so a test can
// check that a death was passed on exactly once.
class SeatedFigure final : public game::vehicles::DummyDriver {
public:
    void DriverDie() override { ++deaths; }
    HitEntity* DriverNPCStatus() const override { return npc; }
    int deaths = 0;
    HitEntity* npc = nullptr;
};

// The template is a function-local static, so each call gives the same object and the pool lends
// these seats under a single prefab.
const engine::Template& SeatTemplate() {
    static const engine::Template seat{"DriverSeat", [](engine::SceneObject& root) { root.Add<DriverStatus>(); }};
    return seat;
}

// Sets up a pool, a Gang driver with 80 health and a Player hero, and points the driver ports at
// counters. A test seats one of them, shoots the seat, then reads who lost health and which port
// ran.
class DriverStatusTest : public ::testing::Test {
protected:
    DriverStatusTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        pool = &world.CreateObject("PoolManager").Add<PoolManager>();

        auto& npc = world.CreateObject("driver npc");
        npcStatus = &npc.Add<HitEntity>();
        npcStatus->Initialization(true);
        npcStatus->Health.Set(80);
        // A defence value is the share of damage stopped: 0.5 turns a bullet of 40 into 20, and
        // the hero's 0.2 below turns 50 into 40.
        npcStatus->Defence.SetValue(DamageType::Bullet, 0.5F);
        npcStatus->Faction = Faction::Gang;
        figure = &world.CreateObject("figure").Add<SeatedFigure>();
        figure->npc = npcStatus;

        auto& body = world.CreateObject("hero");
        body.SetTag(HitEntity::PlayerTag);
        hero = &body.Add<HitEntity>();
        hero->Initialization(true);
        hero->Faction = Faction::Player;
        hero->Defence.SetValue(DamageType::Bullet, 0.2F);

        auto& ports = GameDriverPorts();
        // These callbacks capture the fixture and touch its fields, so they are valid only while
        // it lives.
        ports.PlayerAttackHuman = [this](HitEntity&) { ++attacks; };
        ports.DieInCar = [this] { ++diedInCar; };
        ports.PlayerIsTransformer = [this] { return robot; };
    }
    ~DriverStatusTest() override {
        world.Quit();
        engine::ResetProcessState();
        engine::log::SetConsole(true);
    }

    // Passing false for vulnerable makes the seat armoured. Tests go on reading the returned
    // reference after the seat has died and gone back, so they rely on the pool keeping the
    // object.
    DriverStatus& Seat(engine::SceneObject& driver, bool vulnerable) {
        auto& object = pool->GetFromPool(SeatTemplate());
        auto& seat = *object.Get<DriverStatus>();
        seat.Init(driver, vulnerable);
        return seat;
    }
    bool Lent(const DriverStatus& seat) const { return pool->PrefabOf(&seat.Owner()) != nullptr; }
    // The damage is the raw amount, before any defence row. With no attacker given, the hit must
    // not count as an attack by the player.
    void Shoot(DriverStatus& seat, float damage, HitEntity* by = nullptr, DamageType type = DamageType::Bullet) {
        seat.OnHit(type, by, damage, engine::Vec3(0), engine::Vec3(0, 0, 1), 0);
    }

    using PoolManager = game::core::PoolManager;
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    PoolManager* pool = nullptr;
    HitEntity* npcStatus = nullptr;
    HitEntity* hero = nullptr;
    SeatedFigure* figure = nullptr;
    int attacks = 0, diedInCar = 0;
    bool robot = false;
};

TEST_F(DriverStatusTest, ATrafficDriversSeatTakesHitsWithTheDriversHealthAndDefence) {
    auto& seat = Seat(figure->Owner(), true);
    EXPECT_FALSE(seat.IsPlayer);
    EXPECT_EQ(seat.Faction, Faction::Gang);
    EXPECT_EQ(seat.Health.Current, 80);
    Shoot(seat, 40, hero);  // through the windscreen: the driver's 0.5 bullet row applies
    EXPECT_EQ(seat.Health.Current, 60);
    EXPECT_EQ(attacks, 1);  // an attack on a person
    Shoot(seat, 40);        // not the player's
    EXPECT_EQ(attacks, 1);
    // The seat shares the driver's table: armour the driver gets while seated counts at once.
    npcStatus->Defence.SetValue(DamageType::Bullet, 0.75F);
    // The unasserted second shot left 40 health. The 0.75 row now lets only 10 of 40 through,
    // hence 30.
    Shoot(seat, 40);
    EXPECT_EQ(seat.Health.Current, 30);
    EXPECT_EQ(&seat.DefenceTable(), &npcStatus->Defence);
    // Ten is exactly what one more shot takes, so this also checks that reaching zero kills.
    seat.Health.Set(10);
    Shoot(seat, 40);
    EXPECT_TRUE(seat.IsDead());
    EXPECT_EQ(figure->deaths, 1);
    EXPECT_EQ(diedInCar, 0);
    EXPECT_FALSE(Lent(seat));  // back in its pool
}

TEST_F(DriverStatusTest, ArmourStopsEverythingButScriptedKillsAndTheRobot) {
    auto& seat = Seat(figure->Owner(), false);
    ASSERT_TRUE(seat.InArmoredVehicle);
    Shoot(seat, 40, hero);
    EXPECT_EQ(seat.Health.Current, 80);
    EXPECT_EQ(attacks, 0);
    seat.Die();
    EXPECT_TRUE(seat.IsDead());
    EXPECT_EQ(figure->deaths, 1);

    auto& playerSeat = Seat(hero->Owner(), false);
    Shoot(playerSeat, 50);
    EXPECT_EQ(hero->Health.Current, 100);
    // The port is asked when the hit lands, not in Init, so flipping the flag on a seated driver
    // works at once.
    robot = true;  // the transforming robot is hit through the armour
    Shoot(playerSeat, 50);
    EXPECT_EQ(hero->Health.Current, 60);
}

TEST_F(DriverStatusTest, HitsOnThePlayersSeatReachThePlayerOnce) {
    auto& seat = Seat(hero->Owner(), true);
    ASSERT_TRUE(seat.IsPlayer);
    EXPECT_EQ(seat.Faction, Faction::Player);
    EXPECT_EQ(&seat.DefenceTable(), &hero->Defence);
    // Applying the 0.2 row in both the seat and the hero would take 32 and leave 68; 60 shows that
    // it is applied once.
    Shoot(seat, 50);
    EXPECT_EQ(hero->Health.Current, 60);  // after the player's own 0.2 bullet row
    EXPECT_EQ(seat.Health.Current, 100);  // the seat itself takes nothing
    seat.Die();                           // a scripted kill of the seat kills the driver at the wheel
    EXPECT_TRUE(hero->IsDead());
    // The counter is read after both Die and OnDie, so the two calls together must run DieInCar
    // exactly once.
    hero->Resurrect();
    seat.OnDie();
    EXPECT_EQ(diedInCar, 1);
    EXPECT_EQ(figure->deaths, 0);
    EXPECT_FALSE(Lent(seat));
}

TEST_F(DriverStatusTest, ASeatWithNobodyInItDiesAloneAndGoesBackToItsPool) {
    // The crate has neither a HitEntity nor a figure, so the seat falls back on its own health and
    // defence table.
    auto& stranger = world.CreateObject("crate");
    auto& seat = Seat(stranger, true);
    EXPECT_FALSE(seat.IsPlayer);
    EXPECT_EQ(seat.Health.Current, 100);  // its own
    EXPECT_EQ(&seat.DefenceTable(), &seat.Defence);
    Shoot(seat, 150);
    EXPECT_TRUE(seat.IsDead());
    EXPECT_EQ(figure->deaths, 0);
    EXPECT_EQ(diedInCar, 0);
    EXPECT_FALSE(Lent(seat));
}

}  // namespace
