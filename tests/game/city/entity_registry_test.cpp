// The entity registry's alarm (who turns on whom, the throttle per disturber, the player's sight),
// its finds, and the clean-up of people, vehicles and lying ragdolls around a point.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "content/people/ragdoll/ragdoll_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/entities/npc_status.h"
#include "tests/game/character/body/body_fixture.h"

namespace body_test {
namespace {

using game::character::damage::Faction;
using game::character::damage::HitEntity;
using game::city::entities::EntityManager;
using game::city::entities::NpcStatus;
using game::city::factions::Relations;

/// A person's status as the city's people have it: it notes every alarm, and lies down as a ragdoll
/// that may get up again.
class TestStatus final : public HitEntity, public NpcStatus, public game::character::ragdoll::NpcRagdollSource {
public:
    bool Coward = false;
    std::vector<HitEntity*> Alarms;

    /// Run after each alarm is noted, when set.
    std::function<void(HitEntity*)> OnAlarm;

    void OnStatusAlarm(HitEntity* disturber) override {
        Alarms.push_back(disturber);
        if (OnAlarm) OnAlarm(disturber);
    }
    bool IsCoward() const override { return Coward; }
    float RagdollDestroyTime() const override { return 0; }

    void LieDown() {
        auto& pool = game::core::PoolManager::Instance();
        auto& ragdoll =
            pool.GetFromPool(content::people::ragdoll::NpcRagdoll(), Owner().Position(), Owner().Rotation());
        auto& part = pool.GetFromPool(content::people::ragdoll::WakeUpObject());
        part.SetParent(ragdoll.Find("metarig/hips"), false);
        part.SetLocalPose(Vec3(0), engine::IdentityQuat());
        Owner().SetActive(false);
        part.Get<game::character::ragdoll::RagdollWakeUper>()->Init(Owner(), Health.Max, Health.Current, Defence,
                                                                    Faction);
    }
};

const engine::Template& PersonTemplate() {
    static const engine::Template person{"Person", [](engine::SceneObject& root) { root.Add<TestStatus>(); }};
    return person;
}

const engine::Template& CarTemplate() {
    static const engine::Template car{"Car",
                                      [](engine::SceneObject& root) { root.AddChild("Status").Add<HitEntity>(); }};
    return car;
}

class EntityRegistryTest : public BodyWorld {
protected:
    EntityRegistryTest() {
        // Civilians and police are friends, gangsters and soldiers enemies; equal sides are friends.
        EntityManager::Ports().GetRelations = [](Faction a, Faction b) {
            if (a == b) return Relations::Friendly;
            const auto pair = std::minmax(a, b);
            if (pair == std::minmax(Faction::Civilian, Faction::Police)) return Relations::Friendly;
            if (pair == std::minmax(Faction::Police, Faction::Military)) return Relations::Friendly;
            if (pair == std::minmax(Faction::Gang, Faction::Military)) return Relations::Hostile;
            return Relations::Neutral;
        };
        EntityManager::Ports().OnPlayerSignline = [](HitEntity&, float) { return true; };
    }

    TestStatus& Person(Faction side, Vec3 at, bool coward = false) {
        auto& status = *pool->GetFromPool<TestStatus>(PersonTemplate(), at);
        status.Faction = side;
        status.Coward = coward;
        status.Alarms.clear();
        status.Initialization(true);
        return status;
    }
    HitEntity& Plain(Faction side, Vec3 at, const std::string& name = "Thing") {
        auto& object = world.CreateObject(name);
        object.SetPosition(at);
        auto& entity = object.Add<HitEntity>();
        entity.Faction = side;
        entity.Initialization(true);
        return entity;
    }
    static EntityManager& Registry() { return EntityManager::Instance(); }
};

TEST_F(EntityRegistryTest, EachDisturberAlarmsAtMostOnceInTwoSecondsUntilItsPoolTakesItBack) {
    TestStatus& coward = Person(Faction::Civilian, Vec3(5, 0, 0), true);
    TestStatus& attacker = Person(Faction::Gang, Vec3(0, 0, 0));
    TestStatus& other = Person(Faction::Rednecks, Vec3(-30, 0, 0), true);

    Registry().OverallAlarm(&attacker, nullptr, Vec3(0), 20);
    EXPECT_EQ(coward.Alarms, std::vector<HitEntity*>{&attacker});  // the first alarm at once
    EXPECT_TRUE(other.Alarms.empty());                             // 30 m off
    Seconds(1.9f);
    Registry().OverallAlarm(&attacker, &coward, Vec3(-30, 0, 0), 20);  // another victim, another place
    EXPECT_TRUE(other.Alarms.empty());
    EXPECT_EQ(coward.Alarms.size(), 1u);
    Seconds(0.12f);  // two seconds and a step after the last processed one
    Registry().OverallAlarm(&attacker, nullptr, Vec3(-30, 0, 0), 20);
    EXPECT_EQ(other.Alarms, std::vector<HitEntity*>{&attacker});
    // Its own alarm never reaches the disturber.
    EXPECT_TRUE(attacker.Alarms.empty());

    // Back in the pool and lent again: a new disturber as far as the throttle knows.
    pool->ReturnToPool(attacker);
    TestStatus& again = Person(Faction::Gang, Vec3(0, 0, 0));
    ASSERT_EQ(&again, &attacker);
    Registry().OverallAlarm(&again, nullptr, Vec3(0), 20);
    EXPECT_EQ(coward.Alarms.size(), 2u);
    // None does nothing.
    Registry().OverallAlarm(nullptr, &coward, Vec3(0), 20);
    EXPECT_EQ(coward.Alarms.size(), 2u);
}

TEST_F(EntityRegistryTest, ADisturberOnAChildOfItsBodyOrReturnedByTheAlarmItselfAlarmsAtOnceWhenLentAgain) {
    static const engine::Template seated{"SeatedDisturber", [](engine::SceneObject& root) {
                                             root.AddChild("Seat").Add<HitEntity>().Faction = Faction::Gang;
                                         }};
    TestStatus& coward = Person(Faction::Civilian, Vec3(5, 0, 0), true);
    // The hit-box sits on a child of the pooled object.
    engine::SceneObject& body = pool->GetFromPool(seated, Vec3(0), engine::IdentityQuat());
    Registry().OverallAlarm(body.GetInChildren<HitEntity>(), nullptr, Vec3(0), 20);
    ASSERT_EQ(coward.Alarms.size(), 1u);
    pool->ReturnToPool(&body);
    engine::SceneObject& again = pool->GetFromPool(seated, Vec3(0), engine::IdentityQuat());
    ASSERT_EQ(&again, &body);
    Registry().OverallAlarm(again.GetInChildren<HitEntity>(), nullptr, Vec3(0), 20);
    EXPECT_EQ(coward.Alarms.size(), 2u) << "its throttle went with the body";

    // The alarm itself sends the disturber back to its pool (the clean-up around a fight).
    TestStatus& attacker = Person(Faction::Gang, Vec3(0, 0, 0));
    coward.Alarms.clear();
    coward.OnAlarm = [&](HitEntity* disturber) {
        if (disturber == &attacker) pool->ReturnToPool(attacker);
    };
    Registry().OverallAlarm(&attacker, nullptr, Vec3(0), 20);
    ASSERT_EQ(coward.Alarms.size(), 1u);
    coward.OnAlarm = nullptr;
    TestStatus& lentAgain = Person(Faction::Gang, Vec3(0, 0, 0));
    ASSERT_EQ(&lentAgain, &attacker);
    Registry().OverallAlarm(&lentAgain, nullptr, Vec3(0), 20);
    EXPECT_EQ(coward.Alarms.size(), 2u) << "lent again, it alarms on its first call";
}

TEST_F(EntityRegistryTest, WhoTurnsOnWhomFollowsCowardicePoliceFriendsAndTheSoldiersRule) {
    HitEntity& attacker = Plain(Faction::Gang, Vec3(0));
    // A hurt civilian: a cowardly civilian answers twice (coward, then friend), an officer twice
    // (police, then friend of civilians), a bystander of another side not at all.
    TestStatus& victim = Person(Faction::Civilian, Vec3(1, 0, 0), true);
    TestStatus& coward = Person(Faction::Civilian, Vec3(2, 0, 0), true);
    TestStatus& officer = Person(Faction::Police, Vec3(3, 0, 0));
    TestStatus& bystander = Person(Faction::Mafia, Vec3(4, 0, 0));
    TestStatus& ownSide = Person(Faction::Player, Vec3(5, 0, 0), true);
    Registry().OverallAlarm(&attacker, &victim, victim.Owner().Position(), 20);
    EXPECT_EQ(coward.Alarms, (std::vector<HitEntity*>{&attacker, &attacker}));
    EXPECT_EQ(officer.Alarms, (std::vector<HitEntity*>{&attacker, &attacker}));
    EXPECT_EQ(victim.Alarms, std::vector<HitEntity*>{&attacker});  // as a coward; not its own friend
    EXPECT_TRUE(bystander.Alarms.empty());
    EXPECT_TRUE(ownSide.Alarms.empty());  // the player's side is never alarmed

    // A soldier hurt by a gangster: the gangster's friends turn on the soldier, the soldier's
    // friends on the gangster, a neutral bystander stays out of it.
    for (TestStatus* s : {&victim, &coward, &officer, &bystander}) s->Alarms.clear();
    HitEntity& gangster = Plain(Faction::Gang, Vec3(0), "Gangster");
    TestStatus& soldier = Person(Faction::Military, Vec3(1, 0, 1));
    TestStatus& crony = Person(Faction::Gang, Vec3(2, 0, 1));
    Registry().OverallAlarm(&gangster, &soldier, soldier.Owner().Position(), 20);
    EXPECT_EQ(crony.Alarms, std::vector<HitEntity*>{&soldier});
    // Officer: friend of the soldier (soldiers' rule), police (police rule), friend (friend rule).
    EXPECT_EQ(officer.Alarms, (std::vector<HitEntity*>{&gangster, &gangster, &gangster}));
    EXPECT_TRUE(bystander.Alarms.empty());
    // Cowards run from the attacker whoever was hurt.
    EXPECT_EQ(coward.Alarms, std::vector<HitEntity*>{&gangster});
}

TEST_F(EntityRegistryTest, OnlyPeopleThePlayerSeesAreAlarmed) {
    EntityManager::Ports().OnPlayerSignline = nullptr;  // the registry's own sight line
    auto& player = Plain(Faction::Player, Vec3(0, 1, 0), "Player");
    Registry().RegisterPlayer(player);
    TestStatus& open = Person(Faction::Civilian, Vec3(0, 1, 8), true);
    TestStatus& hidden = Person(Faction::Civilian, Vec3(8, 1, 0), true);
    TestStatus& inactive = Person(Faction::Civilian, Vec3(0, 1, -8), true);
    inactive.Owner().SetActive(false);
    auto& wall = world.CreateObject("Wall");
    wall.SetLayer(engine::Layers::NameToLayer("ComplexStaticObject"));
    wall.SetPosition(Vec3(4, 1, 0));
    wall.Add<engine::BoxCollider>(Vec3(0.5f, 4, 4));
    Frames(1);

    Registry().OverallAlarm(&player, nullptr, Vec3(0), 20);
    EXPECT_EQ(open.Alarms.size(), 1u);
    EXPECT_TRUE(hidden.Alarms.empty());
    EXPECT_TRUE(inactive.Alarms.empty());
    EXPECT_EQ(Registry().FindAllClosestNPCs(Vec3(0), 20, false).size(), 2u);

    // A lone alarm reaches people only.
    Registry().SingleAlarm(&player, &hidden);
    EXPECT_EQ(hidden.Alarms, std::vector<HitEntity*>{&player});
    Registry().SingleAlarm(&player, &player);
    Registry().SingleAlarm(nullptr, &hidden);
    EXPECT_EQ(hidden.Alarms.size(), 1u);
}

TEST_F(EntityRegistryTest, FindGivesTheNearestLivingEntityStrictlyInsideTheRadiusAndSkipsTheTag) {
    HitEntity& near = Plain(Faction::Civilian, Vec3(3, 0, 0));
    HitEntity& tagged = Plain(Faction::Civilian, Vec3(1, 0, 0), "Tagged");
    tagged.Owner().SetTag("Player");
    HitEntity& rim = Plain(Faction::Civilian, Vec3(0, 0, -5));
    EXPECT_EQ(Registry().Find(Vec3(0), 10, "Player"), &near);
    EXPECT_EQ(Registry().Find(Vec3(0), 10, ""), &tagged);
    EXPECT_EQ(Registry().Find(Vec3(0, 0, -2), 5, "Player"), &rim);
    EXPECT_EQ(Registry().Find(Vec3(0), 3, "Player"), nullptr);  // at exactly the radius: outside
    near.Die();
    EXPECT_EQ(Registry().Find(Vec3(0), 10, "Player"), &rim);  // the dead leave the living set
    EXPECT_TRUE(Registry().EntityWasKilled(near));
    near.Resurrect();
    EXPECT_FALSE(Registry().EntityWasKilled(near));
}

TEST_F(EntityRegistryTest, TheClearUpReturnsPeopleAndVehiclesNearbyAndFinishesRagdollsFartherOut) {
    TestStatus& nearPerson = Person(Faction::Civilian, Vec3(10, 0, 0));
    TestStatus& farPerson = Person(Faction::Civilian, Vec3(60, 0, 0));
    HitEntity& plain = Plain(Faction::Civilian, Vec3(5, 0, 0));
    // A vehicle's status sits on a part of the vehicle, which goes back to its pool whole.
    auto& car = pool->GetFromPool(CarTemplate(), Vec3(0, 0, 20), engine::IdentityQuat());
    auto& carStatus = *car.Find("Status")->Get<HitEntity>();
    carStatus.Initialization(true);
    EntityManager::Ports().VehicleOf = [](HitEntity& entity) -> engine::SceneObject* {
        return entity.Owner().Name() == "Status" ? entity.Owner().Parent() : nullptr;
    };
    // Two people lying as ragdolls, one inside the radius and one beyond it.
    TestStatus& lyingNear = Person(Faction::Civilian, Vec3(-10, 0, 0));
    TestStatus& lyingFar = Person(Faction::Civilian, Vec3(-60, 0, 0));
    lyingNear.LieDown();
    lyingFar.LieDown();
    Frames(2);

    Registry().ReturnToPoolAllEnemiesAroundPoint(Vec3(0), 40);
    EXPECT_FALSE(nearPerson.Owner().ActiveSelf());  // back in its pool
    EXPECT_EQ(pool->PrefabOf(&nearPerson.Owner()), nullptr);
    EXPECT_NE(pool->PrefabOf(&farPerson.Owner()), nullptr);
    EXPECT_TRUE(plain.Owner().ActiveSelf());  // neither a person nor a vehicle
    EXPECT_EQ(pool->PrefabOf(&car), nullptr);

    // The ragdoll beyond the radius is finished off a moment later; the one inside is left.
    EXPECT_FALSE(lyingFar.IsDead());
    Seconds(0.3f);
    EXPECT_TRUE(lyingFar.IsDead());
    EXPECT_FALSE(lyingNear.IsDead());
}

}  // namespace
}  // namespace body_test
