// A person's status: contacts hurt by their strength either way and knock down, a fling knocks
// down after the first two seconds, a body lent again while its corpse lies falls into a ragdoll of
// its own, the dead leave their ragdoll and go back to the pool, drops follow the player's health,
// and body parts pass their hits on.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"
#include "game/character/body/body_ports.h"
#include "game/character/ragdoll/ragdoll_mark.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/people/body_part_damage_reciever.h"
#include "tests/game/city/people/npc_fixture.h"

namespace npc_test {
namespace {

using game::character::damage::DamageType;
using game::character::damage::HitEntity;

// Hurts, flings and kills lent civilians and follows the exchange between a body and the ragdoll
// that stands in for it. A test reaches the status through StatusOf, triggers a hit, a contact, a
// fall or a death, and reads health, CurrentRagdoll and CurrentWakeUper at once or after some
// simulated seconds. A fallen living person is inactive until its wake-upper brings it back; a
// dead one goes to its pool and leaves the ragdoll as a corpse. References to a person stay usable
// after that return, because a pooled copy is only deactivated.
class NpcStatusTest : public NpcWorld {
protected:
    // One copy of look 0 is made up front, so a body that has come back is the one lent next. The
    // test of a second loan rests on this.
    NpcStatusTest() { pool->InitPoolingPrefab(content::people::npc::CivilianTemplate(0), 1); }
};

TEST_F(NpcStatusTest, AHardContactHurtsByItsStrengthEitherWayAndKnocksDown) {
    struct Case {
        float Impact;
        float Damage;
        bool Falls;
    };
    // The sign of the impact is dropped, so -12 hurts like 12. At 9.9 nothing happens at all,
    // which puts the threshold above 9.9 and no higher than 12.
    const std::vector<Case> cases = {{12, 12, true}, {-12, 12, true}, {-9.9f, 0, false}, {30, 30, true}};
    float x = 0;
    for (const Case& c : cases) {
        // Each case gets a person of its own, 5 m further along x, so that earlier ragdolls and
        // lost health do not touch the next one.
        auto& status = StatusOf(Lend(Vec3(x += 5, 0, 0), 1));
        const float before = status.Health.Current;
        status.OnContactImpact(c.Impact, *world.Find("Ground"), status.Owner().Position(), Vec3(0, 0, -1), nullptr);
        EXPECT_FLOAT_EQ(before - status.Health.Current, c.Damage) << "impact " << c.Impact;
        EXPECT_EQ(status.CurrentRagdoll() != nullptr, c.Falls) << "impact " << c.Impact;
        if (c.Falls) {
            EXPECT_FALSE(status.Owner().ActiveSelf()) << "the ragdoll stands in for the body";
            EXPECT_NE(status.CurrentWakeUper(), nullptr) << "a living person may get up";
        }
    }
}

TEST_F(NpcStatusTest, APushedPersonFallsAndGetsUpAgain) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto& status = StatusOf(npc);
    Frames(5);
    // A crate (a big dynamic thing) flung at the person's chest.
    auto& crate = world.CreateObject("Crate");
    crate.SetLayer(engine::Layers::NameToLayer("BigDynamic"));
    // The crate's near face starts at z = 1.2, so at 9 m/s it reaches the person in about 0.13 s,
    // well within the half second below.
    crate.SetPosition(Vec3(0, 1.0f, 1.5f));
    crate.Add<engine::BoxCollider>(Vec3(0.6f, 0.6f, 0.6f));
    auto& body = crate.Add<engine::Rigidbody>();
    body.SetMass(80);
    body.SetVelocity(Vec3(0, 0, -9));
    Seconds(0.5f);
    ASSERT_NE(status.CurrentRagdoll(), nullptr) << "the crate knocked the person down";
    EXPECT_LT(status.Health.Current, 100);
    EXPECT_FALSE(status.Dead);
    // Nine seconds have to cover both the lying and the getting up. Only then is the ragdoll
    // forgotten and the body active again.
    Seconds(9);
    EXPECT_EQ(status.CurrentRagdoll(), nullptr) << "the person got up";
    EXPECT_TRUE(npc.Owner().ActiveSelf());
    EXPECT_NEAR(npc.Owner().Position().y, 0, 0.3f) << "it stands on the ground";
}

TEST_F(NpcStatusTest, AFlingKnocksDownOnlyAfterTheFirstTwoSeconds) {
    auto& status = StatusOf(Lend(Vec3(0, 0, 0)));
    Seconds(0.5f);
    status.Owner().SetPosition(status.Owner().Position() + Vec3(12, 0, 0));
    // 0.5 + 1.2 makes 1.7 s since the loan, so the jump of 12 m falls wholly into the first two
    // seconds.
    Seconds(1.2f);
    EXPECT_EQ(status.CurrentRagdoll(), nullptr) << "no fall in the first two seconds";
    Seconds(1.5f);
    // The same jump, now 3.2 s after the loan. Spread over one second it is the 12 m/s of the
    // message, and the 1.1 s wait leaves room for that full second.
    status.Owner().SetPosition(status.Owner().Position() + Vec3(12, 0, 0));
    Seconds(1.1f);
    EXPECT_NE(status.CurrentRagdoll(), nullptr) << "carried at 12 m/s, the person falls";
}

TEST_F(NpcStatusTest, TheDeadLieInTheirRagdollAndTheBodyGoesBackToItsPool) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto& status = StatusOf(npc);
    status.OnHit(DamageType::Bullet, nullptr, 100, Vec3(0, 1, 0), Vec3(0, 0, 1), 0);
    EXPECT_TRUE(status.Dead);
    EXPECT_TRUE(Returned(npc.Owner()));
    EXPECT_TRUE(game::city::entities::EntityManager::Instance().EntityWasKilled(status));
    // The status still names its corpse after the body has gone back to the pool; the next loan is
    // what clears it.
    engine::SceneObject* corpse = status.CurrentRagdoll();
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(status.CurrentWakeUper(), nullptr) << "the dead do not get up";
    EXPECT_NE(corpse->Find("metarig/hips")->Get<game::character::ragdoll::RagdollMark>(), nullptr);
    // Capped at 30 damage: 30 / 5 along the hit.
    EXPECT_FLOAT_EQ(status.LastDamage, 30);
    // The cap bears on the push alone: the hit still takes the full 100 health and kills, but
    // throws the ragdoll as a hit of 30 would.
    EXPECT_FLOAT_EQ(status.RagdollStartVelocity().z, 6);
    // The corpse is pooled rather than destroyed, so its pointer can still be read once its time
    // is over.
    Seconds(status.RagdollDestroyTime() + 0.5f);
    EXPECT_TRUE(Returned(*corpse)) << "the corpse is cleared after its time";
}

TEST_F(NpcStatusTest, ABodyLentAgainWhileItsCorpseLiesFallsAndDiesInARagdollOfItsOwn) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto& status = StatusOf(npc);
    status.Die();
    engine::SceneObject* corpse = status.CurrentRagdoll();
    ASSERT_NE(corpse, nullptr);
    ASSERT_TRUE(Returned(npc.Owner()));

    auto& again = Lend(Vec3(10, 0, 0));
    ASSERT_EQ(&again, &npc) << "the pool of one lends the same body";
    EXPECT_EQ(status.CurrentRagdoll(), nullptr) << "the old corpse is not the new loan's";
    EXPECT_EQ(status.CurrentWakeUper(), nullptr);
    EXPECT_FALSE(status.Dead);

    status.ReplaceOnRagdoll(true);
    engine::SceneObject* fallen = status.CurrentRagdoll();
    ASSERT_NE(fallen, nullptr) << "the body can fall again";
    // The old corpse is still lying about, so the new fall needs another ragdoll copy; sharing one
    // would pull the corpse away.
    EXPECT_NE(fallen, corpse);
    auto* wakeUper = status.CurrentWakeUper();
    ASSERT_NE(wakeUper, nullptr);
    EXPECT_EQ(wakeUper->MainObject(), &npc.Owner());

    // The old corpse goes back while the same body lies in a new ragdoll. Its return must not be
    // taken for the end of the present fall, or the status would lose track of a ragdoll that
    // still lies there.
    pool->ReturnToPool(corpse);
    EXPECT_EQ(status.CurrentRagdoll(), fallen) << "clearing the old corpse leaves the new ragdoll";

    // Dying while down makes no second ragdoll: the one already lying becomes the corpse and gets
    // the mark on its hips, while the wake-upper lets go of the body and returns to its pool, so
    // nothing can raise the dead.
    status.Die();
    EXPECT_TRUE(status.Dead);
    EXPECT_TRUE(Returned(npc.Owner()));
    EXPECT_EQ(wakeUper->MainObject(), nullptr) << "the death ended this episode";
    EXPECT_TRUE(Returned(wakeUper->Owner()));
    EXPECT_NE(fallen->Find("metarig/hips")->Get<game::character::ragdoll::RagdollMark>(), nullptr);
}

TEST_F(NpcStatusTest, AKnockDownWithAHealthLiesWithItAndHandsItBack) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto& status = StatusOf(npc);
    engine::SceneObject* ragdoll = nullptr;
    status.ReplaceOnRagdoll(40.0f, ragdoll);
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_NE(status.CurrentWakeUper(), nullptr);
    // Waits at most 20 x 0.5 = 10 s and stops as soon as the person is up, so the health is read
    // soon after it was handed back.
    for (int i = 0; i < 20 && status.CurrentRagdoll(); ++i) Seconds(0.5f);
    EXPECT_EQ(status.CurrentRagdoll(), nullptr) << "the person got up";
    EXPECT_FLOAT_EQ(status.Health.Current, 40);

    engine::SceneObject* none = nullptr;
    // The same body falls a second time, now with no health to hand back.
    status.ReplaceOnRagdoll(0.0f, none);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(status.CurrentWakeUper(), nullptr) << "no health: a ragdoll that lies";
}

TEST_F(NpcStatusTest, TheDropFollowsThePlayersHealth) {
    auto& player = world.CreateObject("Player").Add<HitEntity>();
    std::vector<std::pair<Vec3, int>> packs;
    std::vector<Vec3> money;
    auto& ports = game::character::body::Ports();
    ports.Player = [&player] { return &player; };
    // The hooks write into locals of this test and run inside Die, so the lists can be checked
    // directly after each death.
    ports.GenerateHealthPackOnPoint = [&packs](Vec3 at, int size) { packs.emplace_back(at, size); };
    ports.GenerateMoneyOnPoint = [&money](Vec3 at) { money.push_back(at); };

    player.Health.Setup(20, 100);
    StatusOf(Lend(Vec3(0, 0, 0))).Die();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].second, -1) << "a pack of random size";
    EXPECT_NEAR(packs[0].first.x, 1, 1e-3f) << "one metre to the person's right";
    EXPECT_TRUE(money.empty());

    // 20 of 100 brought a health pack and 26 brings money, so the choice turns between these two.
    // The pack count of 1 below is the one from the first death.
    player.Health.Setup(26, 100);
    StatusOf(Lend(Vec3(5, 0, 0))).Die();
    EXPECT_EQ(packs.size(), 1u);
    EXPECT_EQ(money.size(), 1u);
}

TEST_F(NpcStatusTest, ABodyPartPassesBlowsInFullAndOtherHitsByItsFactor) {
    auto& target = world.CreateObject("Target").Add<HitEntity>();
    auto& part = world.CreateObject("Head").Add<game::city::people::BodyPartDamageReciever>();
    part.RerouteEntity = engine::Ref<HitEntity>(target);
    part.DamageCounter = 2;
    struct Case {
        DamageType Type;
        float Expected;
    };
    for (const Case c :
         {Case{DamageType::MeleeHit, 10}, Case{DamageType::Bullet, 20}, Case{DamageType::Explosion, 20}}) {
        // Health is refilled for each case, so the difference is that hit alone: a blow takes 10,
        // a bullet or an explosion 10 x 2 = 20.
        target.Health.Setup(100, 100);
        part.OnHit(c.Type, nullptr, 10, Vec3(0), Vec3(0), 0);
        EXPECT_FLOAT_EQ(100 - target.Health.Current, c.Expected) << static_cast<int>(c.Type);
    }
}

}  // namespace
}  // namespace npc_test
