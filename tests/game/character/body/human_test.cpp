// The humanoid body on real physics: knock-downs by contact and by speed and the protection
// against them, drowning and the swimming depth, drops on death and the alarm of a hit.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/sensors/surface_sensor.h"
#include "tests/game/character/body/body_fixture.h"

namespace body_test {
namespace {

using game::character::body::Ports;
using game::character::body::WeaponArchetype;
using game::character::body::WeaponHolder;
using game::character::damage::DamageType;
using game::character::damage::HitEntity;

/// A box of `mass` kg on `layer` flying at the body along +x.
engine::Rigidbody& Throw(engine::World& world, Vec3 from, float speed, float mass, int layer) {
    // Gravity stays off so the box keeps its height and reaches the body with exactly the given
    // speed along x. The caller picks the start point on the body's -x side, because a positive
    // speed moves the box towards +x.
    auto& box = world.CreateObject("Thrown");
    box.SetLayer(layer);
    box.SetPosition(from);
    box.Add<engine::BoxCollider>(Vec3(1.0f, 1.0f, 1.0f));
    auto& body = box.Add<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(false);
    body.SetVelocity(Vec3(speed, 0, 0));
    return body;
}

/// A weapon holder that answers what the test sets.
struct TestWeapons final : engine::Component, WeaponHolder {
    std::string Name = "Pistol";
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    int RangedState = 0;
    int MeleeState = -2;
    bool Cooldown = false;
    bool HasCurrentWeapon() const override { return true; }
    WeaponArchetype CurrentArchetype() const override { return Archetype; }
    std::string CurrentWeaponName() const override { return Name; }
    // The ranged type is 4 only while the archetype is ranged and -1 otherwise, whereas the melee
    // type below is 2 for either archetype. Where the attack record shows a melee type of 0, that
    // 0 therefore comes from the body and not from this holder.
    int CurrentRangedType() const override { return Archetype == WeaponArchetype::Ranged ? 4 : -1; }
    int CurrentAmmoCount() const override { return 5; }
    int CurrentAmmoType() const override { return 1; }
    int RangedAttackState() const override { return RangedState; }
    int CurrentMeleeType() const override { return 2; }
    bool CurrentIsOnCooldown() const override { return Cooldown; }
    int MeleeAttackState() const override { return MeleeState; }
    bool ActivateWeaponByType(WeaponArchetype) override { return true; }
    // The one stub action with an effect a test can see: the name changes from "Pistol" to
    // "Fists", which is how the swimming test knows that the body asked for it.
    void ActivateFists() override { Name = "Fists"; }
    void Aim() override {}
    void Hold() override {}
    void Attack() override {}
    void Attack(HitEntity&) override {}
    void Attack(Vec3) override {}
    void CheckReloadOnWakeUp() override {}
};

using HumanTest = BodyWorld;

TEST_F(HumanTest, AHardContactHurtsAndKnocksDownASoftOneDoesNothing) {
    struct Case {
        const char* Name;
        float Speed;
        int Layer;
        bool Player;
        bool Protected;
        bool KnockedDown;
    };
    // Mass is the same in all cases, so speed, layer and role decide. On layer 13 a speed of 5 m/s
    // counts as 15 against ordinary people, above the 12 m/s that the crate case shows to be
    // enough. The player gets the plain 5 and stays up.
    const Case cases[] = {
        {"a car at 12 m/s", 12, 13, false, false, true},
        {"a car at 5 m/s, tripled against people", 5, 13, false, false, true},
        {"a car at 5 m/s on the player, not tripled", 5, 13, true, false, false},
        {"a crate at 12 m/s", 12, 12, false, false, true},
        {"a crate at 12 m/s while protected", 12, 12, false, true, false},
        {"a crate at 3 m/s", 3, 12, false, false, false},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one world, so each gets its own lane 20 m further along z. A box or body
        // left by an earlier case then stays out of the way of the next throw.
        z += 20;
        Human& human = MakeBody(Vec3(0, 0, z), c.Player);
        // Health far above the usual 100 keeps a hard contact from killing. A death also leaves a
        // ragdoll, so with little health the check for a ragdoll could pass for the wrong reason.
        human.Health.Setup(1000, 1000);
        if (c.Protected) human.SetRDCollInvul(true);
        Seconds(0.5f);
        // The box starts 3 m before the body's centre. Even the slowest one, at 3 m/s, covers that
        // in the second that follows, so a body still standing afterwards was really touched and
        // not just missed by time.
        Throw(world, Vec3(-3, 1, z), c.Speed, 1500, c.Layer);
        Seconds(1.0f);
        const bool down = human.CurrentRagdoll() != nullptr;
        EXPECT_EQ(down, c.KnockedDown);
        // The standing body and its ragdoll exclude each other: a knock-down switches the body's
        // object off while the ragdoll takes its place.
        EXPECT_EQ(human.Owner().ActiveSelf(), !c.KnockedDown);
        if (c.KnockedDown) {
            EXPECT_EQ(human.LastDamageType, DamageType::Collision);
            EXPECT_GE(human.LastDamage, human.OnContactKnockingTreshold);
            EXPECT_LT(human.Health.Current, 1000.0f);
            EXPECT_GE(motor->Resets, 1);
        } else if (!c.Protected) {
            // Health is compared only for unprotected bodies that stayed up: a soft contact must
            // cost nothing at all. For the protected body only the missing knock-down is checked,
            // since the protection is against falling and the table makes no claim about damage.
            EXPECT_FLOAT_EQ(human.Health.Current, 1000.0f);
        }
        if (down) human.ClearCurrentRagdoll();
    }
}

TEST_F(HumanTest, BeingCarriedFasterThan22MetresASecondKnocksDownOnceTheGraceIsOver) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    auto& body = *human.Owner().Get<engine::Rigidbody>();
    // Without gravity no falling speed builds up, so the 25 m/s along x from the steps below is
    // the motion the speed check has to judge.
    body.SetUseGravity(false);
    const auto carry = [&](float seconds) {
        // The body is moved by position, one fixed step of 25 m/s per frame, not by setting a
        // velocity. The step count is truncated, so the walk lasts no longer than asked, which
        // matters for the 1.9 s that must stay inside the grace.
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::FixedStep); ++i) {
            // A knock-down switches the body off, and the walk ends there so that the switched-off
            // object is not dragged further.
            if (!human.Owner().ActiveSelf()) return;
            human.Owner().SetPosition(human.Owner().Position() + Vec3(25 * engine::Time::FixedStep, 0, 0));
            Frames(1);
        }
    };
    carry(1.9f);  // within 2 s of enabling: no check
    EXPECT_EQ(human.CurrentRagdoll(), nullptr);

    human.SetRDCollInvul(true);
    human.SetRDCollInvul(true);
    human.SetRDCollInvul(false);  // one source of two let go: still protected
    // By the end of this walk about 3.9 s have passed since enabling, well beyond the 2 s grace.
    // Only the one remaining source of protection can still keep the body up.
    carry(2.0f);
    EXPECT_EQ(human.CurrentRagdoll(), nullptr);

    human.SetRDCollInvul(false);
    // The speed is the same as before and the last source is gone, so the knock-down here shows
    // that the two earlier walks were held off by the grace and the protection, not by a speed too
    // low.
    carry(2.0f);
    EXPECT_NE(human.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(human.Owner().ActiveSelf());
}

TEST_F(HumanTest, KnockDownProtectionCountsItsSources) {
    Human& human = MakeBody(Vec3(0));
    human.SetRDFullInvul(true);
    human.SetRDExpInvul(true);  // flight protects from explosions as well
    EXPECT_TRUE(human.RDFullInvul());
    // Full protection covers collisions and explosions together. Releasing it leaves the explosion
    // side held by the second source, while the collision side has none left, so the full
    // protection no longer holds either.
    human.SetRDFullInvul(false);
    EXPECT_TRUE(human.RDExpInvul());
    EXPECT_FALSE(human.RDCollInvul());
    EXPECT_FALSE(human.RDFullInvul());
    human.SetRDExpInvul(false);
    human.SetRDExpInvul(false);  // more releases than takes never go below none
    EXPECT_FALSE(human.RDExpInvul());
    // With the count stopped at zero this take brings it to 1 and the protection is on. Had the
    // extra release taken it to -1, this take would only reach 0 and the next check would fail.
    human.SetRDExpInvul(true);
    EXPECT_TRUE(human.RDExpInvul());
}

TEST_F(HumanTest, DrowningCostsTenASecondAndNothingOnceDead) {
    Human& human = MakeBody(Vec3(0));
    Seconds(0.2f);
    for (int i = 0; i < 50; ++i) {
        // Each call costs 0.2 health: fifty calls take 100 down to 90. The tolerance below allows
        // for the rounding of fifty float subtractions.
        human.Drowning(2, 1);
        Frames(1);
    }
    EXPECT_NEAR(human.Health.Current, 90.0f, 0.01f);
    EXPECT_EQ(human.LastDamageType, DamageType::Water);
    // 0.1 is less than the 0.2 that one call takes, so the next call is certain to kill. The call
    // after it then runs on a dead body.
    human.Health.Setup(0.1f, 100);
    human.Drowning(2, 1);
    ASSERT_TRUE(human.IsDead());
    human.Drowning(2, 1);
    EXPECT_EQ(human.LastDamageType, DamageType::Water);
}

TEST_F(HumanTest, ASwimmerIsPulledToItsDepthBelowTheSurfaceAndGoesToFists) {
    MakeSea(3);
    Human& human = MakeBody(Vec3(0, 0.5f, 0));
    auto& hands = human.Owner().Add<TestWeapons>();
    // The weapon holder was added after the body had been built, so the initialization runs again
    // to let the body find it. Without a holder there is nothing to switch to fists.
    human.ScriptsInitialization();
    auto& probe = human.Owner().AddChild("Probe");
    probe.SetLayer(19);
    // With the body's root at 0.5 the probe sits at 1.5, under the surface at 3, so the sensor
    // starts in the water and the swim has something to work with.
    probe.SetLocalPosition(Vec3(0, 1, 0));
    probe.Add<engine::SphereCollider>(0.2f).SetTrigger(true);
    motor->Sensor =
        engine::Ref<game::character::sensors::SurfaceSensor>(probe.Add<game::character::sensors::SurfaceSensor>());
    // Gravity off leaves the pull of the swim as the force that sets the height.
    human.Owner().Get<engine::Rigidbody>()->SetUseGravity(false);

    Seconds(0.2f);
    ASSERT_TRUE(motor->Sensor->InWater());
    for (int i = 0; i < 100; ++i) {
        human.Swim();
        Frames(1);
    }
    EXPECT_TRUE(human.IsInWater);
    // The expected height is the surface at 3 plus the body's own offset, so changing the offset
    // needs no change here. The hundred calls give the pull time to close in from the start height
    // of 0.5.
    EXPECT_NEAR(human.Owner().Position().y, 3 + human.SwimOffset, 0.02f);
    EXPECT_EQ(hands.Name, "Fists");
}

TEST_F(HumanTest, TheAttackRecordFollowsTheWeaponAndTheRequest) {
    struct Case {
        const char* Name;
        WeaponArchetype Archetype;
        bool Attack;
        int RangedState, MeleeState;
        bool Cooldown;
        int ExpectMelee, ExpectRanged, ExpectRangedType;
        bool ExpectAim, ExpectCanAttack;
    };
    // Without a request the rifle still reports its type 4, but its state becomes -1. With a
    // request, state 1 allows the attack and state 2 only the aim. For the bat a cooldown turns
    // the swing 31 into -1 and forbids the attack but keeps the aim, while a state of -1 from the
    // holder itself drops the aim as well.
    const Case cases[] = {
        {"a rifle held", WeaponArchetype::Ranged, false, 1, -2, false, -2, -1, 4, false, false},
        {"a rifle firing", WeaponArchetype::Ranged, true, 1, -2, false, -2, 1, 4, true, true},
        {"a rifle reloading", WeaponArchetype::Ranged, true, 2, -2, false, -2, 2, 4, true, false},
        {"a bat swinging", WeaponArchetype::Melee, true, 0, 31, false, 31, -1, -1, true, true},
        {"a bat cooling down", WeaponArchetype::Melee, true, 0, 31, true, -1, -1, -1, true, false},
        {"a bat between swings", WeaponArchetype::Melee, true, 0, -1, false, -1, -1, -1, false, false},
    };
    // One body serves all the cases, so a field that the update forgot to rewrite would keep the
    // value of the case before and fail the comparison.
    Human& human = MakeBody(Vec3(0));
    auto& weapons = human.Owner().Add<TestWeapons>();
    human.ScriptsInitialization();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        weapons.Archetype = c.Archetype;
        weapons.RangedState = c.RangedState;
        weapons.MeleeState = c.MeleeState;
        weapons.Cooldown = c.Cooldown;
        const auto& record = human.UpdateAttackState(c.Attack);
        EXPECT_EQ(record.MeleeAttackState, c.ExpectMelee);
        EXPECT_EQ(record.RangedAttackState, c.ExpectRanged);
        EXPECT_EQ(record.RangedWeaponType, c.ExpectRangedType);
        // The melee type is passed on only for a melee weapon with an attack requested; otherwise
        // it is 0, although the holder answers 2 every time.
        EXPECT_EQ(record.MeleeWeaponType, c.Archetype == WeaponArchetype::Melee && c.Attack ? 2 : 0);
        EXPECT_EQ(record.Aim, c.ExpectAim);
        EXPECT_EQ(record.CanAttack, c.ExpectCanAttack);
    }
}

TEST_F(HumanTest, ADeathDropsMoneyAndAHealthPackOrAmmunitionOnce) {
    struct Drops {
        int Money = 0, HealthPacks = 0, Ammo = 0, Kills = 0;
    } drops;
    auto& ports = Ports();
    ports.GenerateMoneyOnPoint = [&](Vec3) { ++drops.Money; };
    ports.GenerateHealthPackOnPoint = [&](Vec3, int size) {
        EXPECT_EQ(size, -1);
        ++drops.HealthPacks;
    };
    ports.GenerateBulletsOnPoint = [&](Vec3, int) { ++drops.Ammo; };
    ports.NpcKilledEvent = [&](Vec3, game::character::damage::Faction, HitEntity&, HitEntity*) { ++drops.Kills; };
    Human& player = MakeBody(Vec3(30, 0, 0), true, "Player");
    ports.Player = [&player] { return &player; };

    Human& first = MakeBody(Vec3(0, 0, 0));
    // 40 of 100 makes the player hurt enough for a health pack, while the 80 of 100 set later
    // counts as well.
    player.Health.Setup(40, 100);
    first.Die();
    // The second call must change nothing: one death gives one drop and one kill report, so the
    // counters below stay at 1.
    first.Die();
    EXPECT_EQ(drops.Money, 1);
    EXPECT_EQ(drops.HealthPacks, 1);
    EXPECT_EQ(drops.Ammo, 0);  // a body without a ranged weapon, and the player is hurt
    EXPECT_EQ(drops.Kills, 1);
    ASSERT_NE(first.CurrentRagdoll(), nullptr);  // a final knock-down
    EXPECT_FALSE(first.Owner().ActiveSelf());

    // A gunman dies while the player is well: his ammunition instead of a health pack.
    Human& gunman = MakeBody(Vec3(10, 0, 0));
    gunman.Owner().Add<TestWeapons>();
    gunman.ScriptsInitialization();
    player.Health.Setup(80, 100);
    gunman.Die();
    // The counters run on from the first death: money goes from 1 to 2, health packs stay at 1 and
    // ammunition goes from 0 to 1.
    EXPECT_EQ(drops.Money, 2);
    EXPECT_EQ(drops.HealthPacks, 1);
    EXPECT_EQ(drops.Ammo, 1);
}

TEST_F(HumanTest, ABodyKilledAmongThePoolsVacantCopiesOnlyTellsTheQuests) {
    int kills = 0, money = 0;
    Ports().NpcKilledEvent = [&](Vec3, game::character::damage::Faction, HitEntity&, HitEntity*) { ++kills; };
    Ports().GenerateMoneyOnPoint = [&](Vec3) { ++money; };
    static const engine::Template walker{"Walker", [](engine::SceneObject& root) { root.Add<Human>(); }};
    pool->InitPoolingPrefab(walker, 2);
    auto* vacant = world.Find("PoolManager/Walker_Pool");
    ASSERT_NE(vacant, nullptr);
    ASSERT_GT(vacant->ChildCount(), 0);
    auto* human = vacant->Child(0)->Get<Human>();
    // The copy is still parked under the pool's object and was never handed out. Its death reaches
    // the kill event, but it leaves neither money nor a ragdoll behind.
    human->OnDie();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(money, 0);
    EXPECT_EQ(human->CurrentRagdoll(), nullptr);
}

TEST_F(HumanTest, AHitWithAnAttackerAlarmsThePeopleWithinTwentyMetres) {
    int alarms = 0;
    Ports().OverallAlarm = [&](HitEntity& disturber, HitEntity& victim, Vec3 point, float range) {
        ++alarms;
        EXPECT_EQ(disturber.Owner().Name(), "Attacker");
        EXPECT_EQ(victim.Owner().Name(), "Body");
        // The alarm is centred where the victim was hit, at x = 4, and not on the attacker, who
        // stands at 0.
        EXPECT_FLOAT_EQ(point.x, 4.0f);
        EXPECT_FLOAT_EQ(range, 20.0f);
    };
    Human& attacker = MakeBody(Vec3(0, 0, 0), false, "Attacker");
    Human& victim = MakeBody(Vec3(4, 0, 0));
    victim.OnHit(DamageType::Bullet, &attacker, 10, Vec3(4, 1, 0), Vec3(1, 0, 0), 0);
    // The same hit without an attacker hurts just as much, 100 to 80 over both hits, but raises no
    // second alarm.
    victim.OnHit(DamageType::Bullet, nullptr, 10, Vec3(4, 1, 0), Vec3(1, 0, 0), 0);
    EXPECT_EQ(alarms, 1);
    EXPECT_FLOAT_EQ(victim.Health.Current, 80.0f);
}

TEST_F(HumanTest, AKilledBodysRagdollFliesAlongTheHitAtAFifthOfItsCappedDamage) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.OnHit(DamageType::Bullet, nullptr, 100, Vec3(0, 1, 0), Vec3(1, 0, 0), 0);
    ASSERT_TRUE(human.IsDead());
    // The cap acts on the recorded damage and not on the health: the full 100 killed the body, yet
    // only 35 is remembered. A fifth of that along the unit hit direction gives the 7 m/s below.
    EXPECT_FLOAT_EQ(human.LastDamage, 35.0f);
    EXPECT_FLOAT_EQ(human.VelocityDamage().x, 7.0f);
    ASSERT_NE(human.CurrentRagdoll(), nullptr);
    auto* hips = human.GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    // No frame has run since the hit, so neither gravity nor a contact has changed the speed the
    // hips were given.
    EXPECT_NEAR(hips->Get<engine::Rigidbody>()->Velocity().x, 7.0f, 0.01f);
    EXPECT_NEAR(hips->Position().y, 0.97f, 0.01f);  // the ragdoll took the model's pose
}

}  // namespace
}  // namespace body_test
