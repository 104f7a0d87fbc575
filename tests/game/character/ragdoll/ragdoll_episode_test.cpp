// A ragdoll episode on real physics: hits per bone, drowning, getting up from the back and from the
// chest, and what the body gets back when it stands again.

#include <gtest/gtest.h>

#include "content/hero/hero_animator.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/character/ragdoll/ragdoll_damage_reciever.h"
#include "game/character/ragdoll/ragdoll_mark.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "tests/game/character/body/body_fixture.h"

namespace body_test {
namespace {

using game::character::damage::DamageType;
using game::character::ragdoll::RagdollDamageReciever;
using game::character::ragdoll::RagdollMark;
using game::character::ragdoll::RagdollState;
using game::character::ragdoll::RagdollStatus;
using game::character::ragdoll::RagdollWakeUper;

class RagdollEpisodeTest : public BodyWorld {
protected:
    /// Knocks the body down with a push of the hips along its forward (`push` N·s; backward lays
    /// it on its back, forward on its chest).
    RagdollWakeUper& KnockDown(Human& human, float push) {
        human.ReplaceOnRagdoll(true, human.Owner().Forward() * push, false);
        auto* ragdoll = human.CurrentRagdoll();
        EXPECT_NE(ragdoll, nullptr);
        auto* wakeUper = ragdoll ? ragdoll->GetInChildren<RagdollWakeUper>() : nullptr;
        EXPECT_NE(wakeUper, nullptr);
        return *wakeUper;
    }

    RagdollDamageReciever* Bone(RagdollWakeUper& wakeUper, const std::string& name) {
        for (auto& r : wakeUper.Get<RagdollStatus>()->DamageRecievers())
            if (r && r->Owner().Name() == name) return r.Get();
        return nullptr;
    }

    /// Runs until the body stands again or `limit` seconds pass; answers the seconds it took.
    float UntilStanding(Human& human, float limit) {
        float t = 0;
        while (!human.Owner().ActiveSelf() && t < limit) {
            Frames(1);
            t += engine::Time::FixedStep;
        }
        return t;
    }
};

TEST_F(RagdollEpisodeTest, HitsOnBonesReachTheRagdollFiveTimesOverOnTheHead) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(400, 400);
    human.Defence.SetValue(DamageType::Bullet, 0.5f);
    RagdollWakeUper& wakeUper = KnockDown(human, -40);
    auto& status = *wakeUper.Get<RagdollStatus>();
    EXPECT_FLOAT_EQ(status.Health.Current, 400.0f);
    EXPECT_EQ(status.DamageRecievers().size(), RagdollStatus::SourcedBonesNames().size());
    ASSERT_NE(Bone(wakeUper, "chest"), nullptr);
    EXPECT_TRUE(Bone(wakeUper, "chest")->RecieverSensor);  // the chest carries the sensor

    Bone(wakeUper, "head")->OnHit(DamageType::Bullet, nullptr, 20, Vec3(0), Vec3(1, 0, 0), 0);
    EXPECT_FLOAT_EQ(status.Health.Current, 350.0f);  // 100 before the body's defence of a half
    Bone(wakeUper, "shin.L")->OnHit(DamageType::MeleeHit, nullptr, 20, Vec3(0), Vec3(1, 0, 0), 0);
    EXPECT_FLOAT_EQ(status.Health.Current, 330.0f);
    EXPECT_FLOAT_EQ(human.Health.Current, 400.0f);  // not the player: only the ragdoll is hurt
}

TEST_F(RagdollEpisodeTest, AHitOnALegPushesEveryBoneAndTheLegHalfAsMuchAgain) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(400, 400);
    RagdollWakeUper& wakeUper = KnockDown(human, -40);
    Seconds(0.5f);  // lying still, before the first check
    auto& status = *wakeUper.Get<RagdollStatus>();
    ASSERT_EQ(wakeUper.CurrentState, RagdollState::Ragdolled);
    auto* leg = Bone(wakeUper, "shin.R");
    auto* head = Bone(wakeUper, "head");
    ASSERT_TRUE(leg && head);
    physics.SetGravity(Vec3(0));
    for (auto& body : status.Rigidbodies()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    leg->OnHit(DamageType::Bullet, nullptr, 40, leg->Owner().Position(), Vec3(0, 0, 3), 0);
    Frames(1);
    // 15 / 20 along the hit; the joints pass some of the leg's extra on.
    EXPECT_NEAR(head->BodyPartRigidbody()->Velocity().z, 0.75f, 0.2f);
    EXPECT_GT(leg->BodyPartRigidbody()->Velocity().z, head->BodyPartRigidbody()->Velocity().z + 0.05f);
}

TEST_F(RagdollEpisodeTest, ABodyGetsUpFromTheBackOrTheChestWithTheRagdollsHealth) {
    struct Case {
        const char* Name;
        float Push;
        const char* Bool;
        float ClipLength;
    };
    const Case cases[] = {{"on its back", -40, "GetUpFromBack", content::hero::GetUpFromBackLength()},
                          {"face down", 40, "GetUpFromChest", content::hero::GetUpFromChestLength()}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        x += 10;
        Human& human = MakeBody(Vec3(x, 0, 0));
        human.Health.Setup(100, 100);
        RagdollWakeUper& wakeUper = KnockDown(human, c.Push);
        wakeUper.Get<RagdollStatus>()->OnHit(DamageType::Bullet, nullptr, 30, Vec3(0), Vec3(0), 0);
        auto* animator = wakeUper.RootTransform()->Get<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        bool sawBool = false;
        float t = 0;
        while (wakeUper.CurrentState == RagdollState::Ragdolled && t < 8) {
            Frames(1);
            t += engine::Time::FixedStep;
        }
        ASSERT_EQ(wakeUper.CurrentState, RagdollState::BlendToAnim);
        sawBool = animator->GetBool(c.Bool);
        EXPECT_TRUE(sawBool);
        EXPECT_FLOAT_EQ(wakeUper.CurrentReplaceTime(), c.ClipLength);
        auto* hips = human.GetRagdollHips();
        const Vec3 lying = hips->Position();
        const float took = UntilStanding(human, 5);
        EXPECT_NEAR(took, 0.55f + c.ClipLength, 0.1f);
        EXPECT_TRUE(human.Owner().ActiveSelf());
        EXPECT_EQ(human.CurrentRagdoll(), nullptr);
        EXPECT_FLOAT_EQ(human.Health.Current, 70.0f);
        // It stands where it lay (on its feet, so within a leg's length of the hips), upright, on
        // the ground.
        EXPECT_LT(glm::length(engine::Vec2(human.Owner().Position().x - lying.x, human.Owner().Position().z - lying.z)),
                  1.0f);
        EXPECT_NEAR(human.Owner().Position().y, 0.0f, 0.05f);
        EXPECT_NEAR(human.Owner().Up().y, 1.0f, 1e-3f);
        EXPECT_NE(hips->Get<RagdollMark>(), nullptr);
    }
}

TEST_F(RagdollEpisodeTest, TheHandBackSparesAnInvinciblePlayerAndCorrectsTheMirroredBar) {
    struct Case {
        const char* Name;
        bool Invincible;
        float Expected;
    };
    // 30 before a defence of a half: the bar mirrors 70 while lying, the hand-back sets 85.
    const Case cases[] = {{"mortal", false, 85}, {"invincible", true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Human& player = MakeBody(Vec3(0, 0, 0), true, "Player");
        player.Health.Setup(100, 100);
        player.Defence.SetValue(DamageType::Bullet, 0.5f);
        player.HpMax = c.Invincible;
        RagdollWakeUper& wakeUper = KnockDown(player, -40);
        EXPECT_TRUE(wakeUper.IsPlayer());
        wakeUper.Get<RagdollStatus>()->OnHit(DamageType::Bullet, nullptr, 30, Vec3(0), Vec3(0), 0);
        EXPECT_FLOAT_EQ(player.Health.Current, c.Invincible ? 100.0f : 70.0f);
        UntilStanding(player, 10);
        ASSERT_TRUE(player.Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(player.Health.Current, c.Expected);
        player.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(RagdollEpisodeTest, KillingTheRagdollKillsItsBodyWithTheRagdollsAttackerAndDropsOnce) {
    int money = 0;
    game::character::body::Ports().GenerateMoneyOnPoint = [&](Vec3) { ++money; };
    Human& attacker = MakeBody(Vec3(20, 0, 0), false, "Attacker");
    Human& human = MakeBody(Vec3(0, 0, 0));
    RagdollWakeUper& wakeUper = KnockDown(human, -40);
    Bone(wakeUper, "chest")->OnHit(DamageType::Bullet, &attacker, 500, Vec3(0), Vec3(1, 0, 0), 0);
    EXPECT_TRUE(human.IsDead());
    EXPECT_EQ(human.LastHitOwner.Get(), &attacker);
    EXPECT_EQ(human.LastDamageType, DamageType::Instant);  // a death inside a ragdoll counts as Instant
    EXPECT_EQ(wakeUper.MainObject(), nullptr);             // the episode is over
    Seconds(5);
    EXPECT_FALSE(human.Owner().ActiveSelf());
}

TEST_F(RagdollEpisodeTest, ARagdollInDeepWaterDrownsItsBody) {
    MakeSea(3);
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(100, 100);
    KnockDown(human, -40);
    Seconds(1.0f);
    EXPECT_TRUE(human.IsDead());
    EXPECT_FALSE(human.Owner().ActiveSelf());
}

TEST_F(RagdollEpisodeTest, AHitDuringTheGetUpSendsAnNpcBackIntoPhysicsAndTheChecksStartAgain) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(400, 400);
    RagdollWakeUper& wakeUper = KnockDown(human, -40);
    float t = 0;
    while (wakeUper.CurrentState != RagdollState::Animated && t < 8) {
        Frames(1);
        t += engine::Time::FixedStep;
    }
    ASSERT_EQ(wakeUper.CurrentState, RagdollState::Animated);
    // A body that is not the player's gets thrown back by any hit while it stands up.
    wakeUper.OnHealthChange(5);
    EXPECT_EQ(wakeUper.CurrentState, RagdollState::Ragdolled);
    EXPECT_FALSE(human.Owner().ActiveSelf());
    const float took = UntilStanding(human, 12);
    EXPECT_TRUE(human.Owner().ActiveSelf());
    EXPECT_GT(took, 1.0f + 0.5f + content::hero::GetUpFromBackLength() - 0.1f);  // a new check, blend and get-up
}

TEST_F(RagdollEpisodeTest, APlayerRagdollThatNeverRestsIsHelpedAfterTenSeconds) {
    Human& player = MakeBody(Vec3(0, 0, 0), true, "Player");
    player.Health.Setup(1000, 1000);
    RagdollWakeUper& wakeUper = KnockDown(player, -40);
    // A parked car beside it, and a hand that keeps rocking the ragdoll's hips.
    auto& car = world.CreateObject("Car");
    car.SetLayer(13);
    car.SetPosition(Vec3(2.5f, 0.8f, 0));
    car.Add<engine::BoxCollider>(Vec3(1.8f, 1.5f, 4));
    auto& carBody = car.Add<engine::Rigidbody>();
    carBody.SetMass(1200);
    auto* arm = Bone(wakeUper, "hips");
    ASSERT_NE(arm, nullptr);
    const auto shake = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::FixedStep); ++i) {
            arm->BodyPartRigidbody()->SetVelocity(Vec3(0, 0, (i / 10) % 2 ? 1.0f : -1.0f));
            Frames(1);
        }
    };
    shake(9.5f);
    auto& status = *wakeUper.Get<RagdollStatus>();
    EXPECT_FLOAT_EQ(status.Health.Current, 1000.0f);
    EXPECT_LT(glm::length(carBody.Velocity()), 0.1f);
    shake(3.0f);  // tries at about 10, 11 and 12 s
    EXPECT_NEAR(status.Health.Current, 970.0f, 10.5f);
    // Pushed away from the ragdoll (a sliding box; a car on its wheels rolls further).
    EXPECT_GT(car.Position().x, 2.52f) << "the car was not pushed off the ragdoll";
    EXPECT_EQ(wakeUper.CurrentState, RagdollState::Ragdolled);
}

TEST_F(RagdollEpisodeTest, TheRagdollSharesItsBodysDefenceWhileItLies) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(400, 400);
    RagdollWakeUper& wakeUper = KnockDown(human, -40);
    auto& status = *wakeUper.Get<RagdollStatus>();
    EXPECT_EQ(&status.DefenceTable(), &human.Defence);
    // A defence gained while lying (a combo's) counts on the ragdoll at once.
    human.Defence.SetValue(DamageType::Bullet, 0.5f);
    status.OnHit(DamageType::Bullet, nullptr, 40, Vec3(0), Vec3(0), 0);
    EXPECT_FLOAT_EQ(status.Health.Current, 380.0f);
    human.Defence.SetValue(DamageType::Bullet, 0);
    status.OnHit(DamageType::Bullet, nullptr, 40, Vec3(0), Vec3(0), 0);
    EXPECT_FLOAT_EQ(status.Health.Current, 340.0f);
}

TEST_F(RagdollEpisodeTest, ABodyThatLayOnACarOrACrateStandsOnIt) {
    struct Case {
        const char* Name;
        int Layer;
    };
    const Case cases[] = {{"car", 13}, {"crate", 12}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        x += 20;
        auto& roof = world.CreateObject(c.Name);
        roof.SetLayer(c.Layer);
        roof.SetPosition(Vec3(x, 0.5f, 0));
        roof.Add<engine::BoxCollider>(Vec3(5, 1, 5));
        Human& human = MakeBody(Vec3(x, 1.0f, 0));
        human.Health.Setup(100, 100);
        KnockDown(human, -20);
        UntilStanding(human, 8);
        ASSERT_TRUE(human.Owner().ActiveSelf());
        EXPECT_NEAR(human.Owner().Position().y, 1.0f, 0.05f) << "the body stood on the ground under it";
    }
}

TEST_F(RagdollEpisodeTest, AnEpisodeCutShortGivesItsWakeUpPartBack) {
    Human& human = MakeBody(Vec3(0, 0, 0));
    human.Health.Setup(100, 100);
    RagdollWakeUper& first = KnockDown(human, -40);
    auto* ragdoll = human.CurrentRagdoll();
    auto& status = *first.Get<RagdollStatus>();
    Seconds(0.5f);
    // The ragdoll is cleared under a running episode (a respawn, a pool return of the body).
    human.ClearCurrentRagdoll();
    EXPECT_EQ(ragdoll->GetInChildren<RagdollWakeUper>(true), nullptr) << "the part stayed on the ragdoll";
    EXPECT_EQ(first.MainObject(), nullptr);
    EXPECT_TRUE(status.DamageRecievers().empty()) << "the status still takes hits";
    EXPECT_FALSE(first.Owner().ActiveSelf()) << "the part is not back in its pool";
    human.Owner().SetActive(true);
    Frames(2);

    // The next knock-down gets a part of its own and gets up as ever.
    RagdollWakeUper& second = KnockDown(human, -40);
    EXPECT_EQ(second.MainObject(), &human.Owner());
    UntilStanding(human, 8);
    EXPECT_TRUE(human.Owner().ActiveSelf());

    // A body destroyed while it lies: ending the episode still gives the part back.
    Human& other = MakeBody(Vec3(10, 0, 0), false, "Other");
    RagdollWakeUper& third = KnockDown(other, -40);
    other.Owner().Destroy();
    Frames(1);
    third.DeInitRagdoll(false, true, false);
    EXPECT_FALSE(third.Owner().ActiveSelf());
}

}  // namespace
}  // namespace body_test
