// Ragdolls of people that are not humanoid bodies (the city's NPC statuses): an episode started with
// a health of its own, and drowning, which floats the body at the surface while the player sees it.

#include <gtest/gtest.h>

#include "content/people/ragdoll/ragdoll_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/ragdoll/ragdoll_drowning.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "tests/game/character/body/body_fixture.h"

namespace body_test {
namespace {

using game::character::damage::HitEntity;
using game::character::ragdoll::NpcRagdollSource;
using game::character::ragdoll::RagdollDrowning;
using game::character::ragdoll::RagdollWakeUper;

/// An NPC status as the city's people have it: it stands a pooled ragdoll in for its body with the
/// health it is given.
class TestNpc final : public HitEntity, public NpcRagdollSource {
public:
    float RagdollDestroyTime() const override { return 0; }
    engine::SceneObject* ReplaceOnRagdoll(float health) {
        auto& pool = game::core::PoolManager::Instance();
        auto& ragdoll =
            pool.GetFromPool(content::people::ragdoll::NpcRagdoll(), Owner().Position(), Owner().Rotation());
        auto& part = pool.GetFromPool(content::people::ragdoll::WakeUpObject());
        part.SetParent(ragdoll.Find("metarig/hips"), false);
        part.SetLocalPose(Vec3(0), engine::IdentityQuat());
        Owner().SetActive(false);
        part.Get<RagdollWakeUper>()->Init(Owner(), Health.Max, health, Defence, Faction);
        return &ragdoll;
    }
};

class NpcRagdollTest : public BodyWorld {
protected:
    TestNpc& MakeNpc(Vec3 at) {
        auto& object = world.CreateObject("Npc");
        object.SetPosition(at);
        auto& npc = object.Add<TestNpc>();
        npc.Initialization(true);
        return npc;
    }
};

TEST_F(NpcRagdollTest, AnEpisodeStartedWithAHealthHandsThatHealthBack) {
    // A kick of 40 that the NPC survives: its ragdoll starts at 60 and so does the NPC once it
    // stands again.
    TestNpc& npc = MakeNpc(Vec3(0, 0, 0));
    engine::SceneObject* ragdoll = npc.ReplaceOnRagdoll(60);
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FLOAT_EQ(npc.Health.Current, 100.0f);
    for (int i = 0; i < 600 && !npc.Owner().ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(npc.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(npc.Health.Current, 60.0f);
    EXPECT_FALSE(ragdoll->ActiveSelf());  // back in its pool
}

TEST_F(NpcRagdollTest, ADrownedNpcFloatsWhileThePlayerSeesItAndIsClearedOnceNot) {
    MakeSea(3);
    bool seen = true;
    game::character::body::Ports().PlayerSeesPoint = [&](Vec3) { return seen; };
    TestNpc& npc = MakeNpc(Vec3(0, 0, 0));
    engine::SceneObject* ragdoll = npc.ReplaceOnRagdoll(100);
    Seconds(1.0f);
    EXPECT_TRUE(npc.IsDead());
    auto* hips = ragdoll->Find("metarig/hips");
    auto* floating = hips->Get<RagdollDrowning>();
    ASSERT_NE(floating, nullptr);
    EXPECT_FLOAT_EQ(floating->WaterHeight(), 3 - 1.6f);
    Seconds(4.0f);
    // Lifted off the bottom toward the float height (the hips carry the whole body, which hangs
    // below them).
    EXPECT_GT(hips->Position().y, 0.4f);
    EXPECT_LT(hips->Position().y, 1.45f);
    EXPECT_TRUE(ragdoll->ActiveSelf());
    seen = false;
    Frames(2);
    EXPECT_FALSE(ragdoll->ActiveSelf());
}

}  // namespace
}  // namespace body_test
