// The hero's super kick in the real Game scene: with a parked car or a passer-by in front of him
// the kick button shows; R winds the kick up (no getting into the car meanwhile), and half a second
// later the car's brakes are off and it is shoved away, or the person lies in a ragdoll, hurt. The
// kick costs 50 stamina and hides its button for the cool-down. Pictures as kick-*.png.

#include <limits>

#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/player/player.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/core/events/messager.h"
#include "game/vehicles/cars/drivable_car.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::character::abilities::SuperKick;
using game::character::player::Player;

class SuperKickPlay : public play::Playtest {
protected:
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        player = hero->Get<Player>();
        kick = hero->GetInChildren<SuperKick>();
        ASSERT_NE(kick, nullptr);
        button = World().Find("UI/Canvas/Game/Controls/Character/OnGroundControls/Kick");
        ASSERT_NE(button, nullptr);
    }
    template <class T>
    T* Nearest() {
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto* candidate : World().FindComponents<T>(false)) {
            const float d = glm::distance(candidate->Owner().Position(), hero->Position());
            if (d < bestDistance) bestDistance = d, best = candidate;
        }
        return best;
    }
    /// Stands the hero `metres` from `target`'s position on the side `away`, facing it.
    void StandFacing(const engine::SceneObject& target, Vec3 away, float metres) {
        away.y = 0;
        away = glm::normalize(away);
        const Vec3 at = target.Position() + away * metres;
        hero->SetParent(nullptr);
        hero->SetPose(Vec3(at.x, target.Position().y, at.z), engine::LookRotation(-away));
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
    }
    bool ButtonShown() const { return button->ActiveInHierarchy(); }
    void WaitOutCooldown() {
        player->stats.stamina.Setup(player->stats.stamina.Max, player->stats.stamina.Max);
        // The body may lie in its ragdoll a while if the shoved car swung into it.
        for (int i = 0; i < 60 && (kick->KickTimer() >= 0 || !hero->ActiveInHierarchy()); ++i) Seconds(0.25);
    }

    engine::SceneObject* hero = nullptr;
    Player* player = nullptr;
    SuperKick* kick = nullptr;
    engine::SceneObject* button = nullptr;
};

TEST_F(SuperKickPlay, AKickShovesAParkedCarAndKnocksAPasserByDown) {
    BootGame();
    auto* car = Nearest<game::vehicles::DrivableCar>();
    ASSERT_NE(car, nullptr) << "no parked car by the hero's flat";
    auto* carBody = car->MainRigidbody();
    ASSERT_NE(carBody, nullptr);

    StandFacing(car->Owner(), -car->Owner().Right(), 1.9f);
    Seconds(1);
    EXPECT_NE(kick->LastTarget(), nullptr) << "the car in front is the kick's target";
    EXPECT_TRUE(ButtonShown());
    SavePicture("kick-car-before");

    const float stamina = player->stats.stamina.Current;
    const Vec3 carFrom = car->Owner().Position();
    Tap("R");
    Seconds(0.1);
    EXPECT_TRUE(SuperKick::isInKickState) << "wound up";
    EXPECT_FALSE(ButtonShown()) << "the cool-down hides the button";
    Seconds(1.2);
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_LE(player->stats.stamina.Current, stamina - 40) << "the kick costs 50 stamina";
    for (auto& wheel : car->wheels)
        if (wheel) EXPECT_EQ(wheel->BrakeTorque, 0.0f) << "the parking brake is released";
    const Vec3 shove = car->Owner().Position() - carFrom;
    EXPECT_GT(glm::length(Vec3(shove.x, 0, shove.z)), 0.3f) << "the car was shoved";
    EXPECT_GT(glm::dot(shove, car->Owner().Right()), 0.0f) << "away from the hero";
    SavePicture("kick-car-after");

    // A passer-by: down in a ragdoll and hurt.
    WaitOutCooldown();
    auto* person = Nearest<game::city::people::HumanoidStatusNPC>();
    ASSERT_NE(person, nullptr) << "nobody walks by the flat";
    const float health = person->Health.Current;
    StandFacing(person->Owner(), person->Owner().Forward(), 0.9f);
    Seconds(0.1);
    for (int i = 0; i < 10 && !ButtonShown(); ++i) Seconds(0.05);
    ASSERT_TRUE(ButtonShown());
    // Too tired: no button. Under the no-cost buff the kick takes nothing.
    auto& bar = player->stats.stamina;
    bar.Setup(40, bar.Max);
    Seconds(0.05);
    EXPECT_FALSE(ButtonShown());
    bar.Setup(bar.Max, bar.Max);
    Seconds(0.05);
    game::core::Messager::Broadcast(game::core::GameEvent::StaBuffState, true);
    Tap("R");
    EXPECT_GE(bar.Current, bar.Max - 1);
    game::core::Messager::Broadcast(game::core::GameEvent::StaBuffState, false);
    Seconds(0.8);
    EXPECT_NE(person->CurrentRagdoll(), nullptr) << "knocked over";
    EXPECT_LT(person->Health.Current, health) << "and hurt";
    Seconds(1);
    SavePicture("kick-person");
}

}  // namespace
