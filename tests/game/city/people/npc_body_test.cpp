// A person's body and calm controllers: the controller exchange, the calm walker's reaction to a
// hit, the sidewalk walk and the turn back when blocked, and the voice's cooldowns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/city/people/pedestrian_humanoid_controller.h"
#include "game/city/people/simple_humanoid_controller.h"
#include "game/city/people/talking_object.h"
#include "game/core/objects/sector_manager.h"
#include "tests/game/city/people/npc_fixture.h"

namespace npc_test {
namespace {

using game::city::people::BaseControllerNPC;
using game::city::people::NPCControllerType;
using game::city::people::PedestrianHumanoidController;
using game::city::people::SimpleHumanoidController;
using game::city::people::TalkingObject;

using NpcBodyTest = NpcWorld;

// Lends civilians from the pool and checks how their controllers, sector lease and voice behave as
// simulated time runs. A test takes a person with Lend, changes or drives it, lets time pass with
// Seconds or Frames, and reads the state back from the person, its status or its controller. Order
// matters: an exchanged controller goes back to its pool, so a pointer kept from before no longer
// names the person's current one, and whatever is to act on a person must stand in the world
// before the seconds that should show its effect.
TEST_F(NpcBodyTest, ChangingToTheCurrentTypeKeepsTheControllerAndAMissingTypeThrows) {
    auto& npc = Lend(Vec3(0, 0, 0));
    ASSERT_EQ(npc.CurrentControllerType(), NPCControllerType::Simple) << "lent with its quiet controller";
    auto* calm = dynamic_cast<SimpleHumanoidController*>(npc.CurrentController());
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(calm->Owner().Parent(), &npc.Owner());
    // The move point serves as a marker: asking for the type already in use must hand back this
    // very controller with the point still set.
    calm->SetMovePoint(Vec3(4, 0, 0));

    BaseControllerNPC* same = nullptr;
    npc.ChangeController(NPCControllerType::Simple, same);
    EXPECT_EQ(same, calm);
    EXPECT_EQ(calm->MovePoint, Vec3(4, 0, 0)) << "not initialised again";

    npc.ChangeController(NPCControllerType::Pedestrian);
    EXPECT_NE(dynamic_cast<PedestrianHumanoidController*>(npc.CurrentController()), nullptr);
    EXPECT_TRUE(Returned(calm->Owner())) << "the calm controller went back to its pool";

    try {
        npc.ChangeController(NPCControllerType::Smart);
        FAIL() << "no template serves Smart";
    } catch (const engine::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Controller type 'Smart' for NPC '" + npc.Owner().Name() + "' not assigned!");
    }
    // A failed exchange does not fall back to the walker: by the time of the throw the old
    // controller is already given up, so callers are left with null and None.
    EXPECT_EQ(npc.CurrentController(), nullptr);
    EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::None);
}

TEST_F(NpcBodyTest, AHitOrAnAlarmLeavesAPersonWithoutAFighterAsItIs) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto& status = StatusOf(npc);
    auto* calm = npc.CurrentController();
    status.OnHit(game::character::damage::DamageType::MeleeHit, nullptr, 10, Vec3(0, 1, 0), Vec3(0, 0, 1), 0);
    status.OnStatusAlarm(&status);
    EXPECT_EQ(npc.CurrentController(), calm);
    EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::Simple);
    EXPECT_FLOAT_EQ(status.Health.Current, 90) << "the hit counts";
}

TEST_F(NpcBodyTest, AWalkerFollowsItsLaneAndTurnsBackAfterFourSecondsBlocked) {
    const auto map = Sidewalk(3);
    auto& npc = Lend((*map)[0].Point);
    npc.ChangeController(NPCControllerType::Pedestrian);
    auto* walker = dynamic_cast<PedestrianHumanoidController*>(npc.CurrentController());
    ASSERT_NE(walker, nullptr);
    walker->InitPedestrianPath(*map, (*map)[0], (*map)[1], 1);
    // Three seconds take the walker past z = 2.5 but not to the second point at z = 10, so it is
    // still on its first link when the way is blocked.
    Seconds(3);
    EXPECT_GT(npc.Owner().Position().z, 2.5f) << "walking toward the next point";
    EXPECT_TRUE(walker->IsMoving());

    // Somebody stands in the way.
    auto& wall = world.CreateObject("Somebody");
    wall.SetLayer(engine::Layers::NameToLayer("Character"));
    wall.SetPosition(npc.Owner().Position() + Vec3(0, 0, 1.2f));
    // The box is 0.4 thick and centred 1.2 m ahead, so its near face stands 1 m from the walker.
    // Raising its centre by 1 puts the 2 m high box on the ground.
    wall.Add<engine::BoxCollider>(Vec3(2, 2, 0.4f)).SetCenter(Vec3(0, 1, 0));
    // Kinematic, so the walker cannot shove the obstacle along and free its own way.
    wall.Add<engine::Rigidbody>().SetKinematic(true);
    Seconds(1);
    EXPECT_FALSE(walker->IsMoving()) << "stopped in front of it";
    const auto* from = walker->CurrentFromPoint();
    const auto* to = walker->CurrentToPoint();
    EXPECT_EQ(from, &(*map)[0]) << "on its first link";
    EXPECT_EQ(to, &(*map)[1]);
    // The walker stopped at some moment within the last second, so it has now stood for 2.5 to 3.5
    // s, still under four. Two more seconds make it at least 4.5.
    Seconds(2.5f);
    EXPECT_EQ(walker->CurrentToPoint(), to) << "still waiting";
    Seconds(2);
    EXPECT_EQ(walker->CurrentToPoint(), from) << "turned back after standing four seconds";
    EXPECT_EQ(walker->CurrentFromPoint(), to);
    const float z = npc.Owner().Position().z;
    Seconds(3);
    EXPECT_LT(npc.Owner().Position().z, z - 1) << "walking back";
}

TEST_F(NpcBodyTest, APersonLentOutsideTheActiveSectorsGoesBackAfterItsGraceSecond) {
    auto& eye = world.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    auto& sectors = world.CreateObject("Sectors").Add<game::core::SectorManager>();
    sectors.SectorSize = 100;
    sectors.SectorLineCount = 10;
    Frames(2);
    auto& near = Lend(Vec3(20, 0, 20));
    // With sectors of 100 this place lies four sectors out along both axes, while the near person
    // stands inside the first.
    auto& far = Lend(Vec3(400, 0, 400));
    ASSERT_FALSE(sectors.IsInActiveSector(far.Owner().Position()));
    Seconds(0.9f);
    EXPECT_FALSE(Returned(far.Owner())) << "safe for its first second";
    // 0.9 + 1.2 makes 2.1 s since the loan, just over the two seconds allowed.
    Seconds(1.2f);
    EXPECT_TRUE(Returned(far.Owner())) << "gone within two seconds";
    EXPECT_FALSE(Returned(near.Owner()));
}

TEST_F(NpcBodyTest, AMissedLineBlocksTheVoiceForOneLengthAHeardOneForTwo) {
    auto& npc = Lend(Vec3(0, 0, 0));
    auto* voice = npc.NPCPhrases.Get();
    ASSERT_NE(voice, nullptr);
    const std::vector<float> silence(1000, 0.0f);
    const auto clip = engine::AudioClip::FromSamples("Hey", silence, 1, 1000);  // 1 s
    // Chances of 0 and 1 take the luck out: the first line is surely missed, the second surely
    // spoken.
    for (const float chance : {0.0f, 1.0f}) {
        voice->Phrases = {{TalkingObject::PhraseType::Greeting, {clip}, chance}};
        // 2.5 s outlasts the longer block of 2 s, so the voice is free again when each round
        // starts.
        Seconds(2.5f);
        const float now = static_cast<float>(engine::Time::GameTime());
        voice->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
        EXPECT_NEAR(voice->NextAvaibleTalkTime() - now, chance > 0 ? 2 : 1, 1e-3f) << "chance " << chance;
        const float blocked = voice->NextAvaibleTalkTime();
        voice->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
        EXPECT_FLOAT_EQ(voice->NextAvaibleTalkTime(), blocked) << "a blocked voice tries nothing";
    }
    // No time has passed since the heard line, so the voice is still blocked here; the greeting's
    // availability does not wait for that cooldown.
    EXPECT_TRUE(voice->IsGreetingAvaible()) << "a calm person greets";
}

}  // namespace
}  // namespace npc_test
