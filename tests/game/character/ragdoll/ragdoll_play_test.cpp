// A knock-down in the real Game scene: a crate thrown at a body on the street leaves the game's
// player ragdoll lying on the sidewalk, which gets up and hands the body back where it lay.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as ragdoll-*.png.

#include <string>

#include "content/people/figure.h"
#include "content/people/ragdoll/ragdoll_templates.h"
#include "content/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/character/body/human.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "play/playtest.h"
#include "tests/game/character/body/body_fixture.h"

namespace {
using engine::Vec3;
using game::character::body::Human;
using game::character::ragdoll::RagdollState;
using game::character::ragdoll::RagdollWakeUper;

class RagdollPlay : public play::Playtest {
protected:
    Human& MakeBody(Vec3 at, engine::Quat facing) {
        // Tagged as the player's, so the camera follows its ragdoll.
        Human& human = body_test::BuildBody(World(), at, true, "Pedestrian", [](engine::SceneObject& o) {
            content::people::BuildFigure(*o.FindChild("Model"), content::people::HeroLook());
        });
        human.Owner().SetRotation(facing);
        return human;
    }
};

TEST_F(RagdollPlay, ACrateKnocksABodyDownOnTheStreetAndItGetsUpWhereItLay) {
    Boot("Game", true);
    Seconds(1.5);
    auto* walker = World().Find("Player");
    ASSERT_NE(walker, nullptr);
    auto* kept = World().Find("GameServices/PlayerRagdoll(Clone)");
    ASSERT_NE(kept, nullptr) << "the game scene keeps no ragdoll for the player";
    const Vec3 forward = walker->Forward();
    const Vec3 at = walker->Position() + forward * 4.0f;
    Human& human = MakeBody(at, walker->Rotation());
    Seconds(0.5);

    auto& crate = World().CreateObject("Crate");
    crate.SetLayer(12);
    crate.SetPosition(at + Vec3(0, 1.1f, 0) - forward * 2.5f);
    crate.Add<engine::BoxCollider>(Vec3(0.8f));
    auto& thrown = crate.Add<engine::Rigidbody>();
    thrown.SetMass(300);
    thrown.SetVelocity(forward * 12.0f);
    Seconds(0.6);
    ASSERT_NE(human.CurrentRagdoll(), nullptr) << "the crate did not knock the body down";
    EXPECT_EQ(human.CurrentRagdoll(), kept);
    Seconds(1.4);
    SavePicture("ragdoll-lying");

    auto* wakeUper = kept->GetInChildren<RagdollWakeUper>();
    ASSERT_NE(wakeUper, nullptr);
    for (int i = 0; i < 600 && wakeUper->CurrentState != RagdollState::Animated; ++i) Frames(1);
    ASSERT_EQ(wakeUper->CurrentState, RagdollState::Animated);
    Seconds(0.4);  // on the way up
    SavePicture("ragdoll-get-up");
    const Vec3 lying = human.GetRagdollHips()->Position();
    for (int i = 0; i < 300 && !human.Owner().ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(human.Owner().ActiveSelf());
    EXPECT_LT(glm::length(engine::Vec2(human.Owner().Position().x - lying.x, human.Owner().Position().z - lying.z)),
              1.0f);
    // It stands still: the speed the crate gave the body did not outlast the knock-down.
    const Vec3 stood = human.Owner().Position();
    Seconds(1.0);
    EXPECT_LT(glm::length(human.Owner().Position() - stood), 0.1f);
    SavePicture("ragdoll-stood");

    // A blast kills a passer-by ahead of it: the sooty death ragdoll of an explosion lies there.
    Human& passerBy = body_test::BuildBody(
        World(), human.Owner().Position() + human.Owner().Forward() * 3.0f - human.Owner().Right() * 1.5f, false,
        "PasserBy");
    Seconds(0.3);
    passerBy.OnHit(game::character::damage::DamageType::Explosion, nullptr, 500, passerBy.Owner().Position(),
                   human.Owner().Forward() * 0.3f, 0);
    ASSERT_TRUE(passerBy.IsDead());
    ASSERT_NE(passerBy.CurrentRagdoll(), nullptr);
    EXPECT_EQ(passerBy.CurrentRagdoll()->Name(), "DeathRagdollExplosion(Clone)");
    Seconds(2.0);
    SavePicture("ragdoll-death-explosion");
}

}  // namespace
