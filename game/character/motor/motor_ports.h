#pragma once
// The motor's calls to folders above the character: where the rope's crosshair is, the quest's
// guidance arrows, and what a pulled prop, person or vehicle does. The owner fills its entry when
// its scene starts; an empty entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game::character::player {
class Player;
}

namespace game::character::motor {

struct MotorPorts {
    /// The rope crosshair's screen point in pixels. Empty: the middle of the screen.
    std::function<engine::Vec2()> RopeAimPosition;

    /// The quest's ground arrow and floating arrow, and whether a quest runs. Empty: no arrows.
    std::function<bool()> GroundArrowShown;
    std::function<bool()> FloatingArrowShown;
    std::function<bool()> QuestRuns;
    std::function<void(bool shown)> ShowGroundArrow;
    std::function<void(bool shown)> ShowFloatingArrow;

    /// A prop that is static until disturbed turns dynamic: its rigid body, or nullptr when the
    /// object is no such prop. Empty: none is.
    std::function<engine::Rigidbody*(engine::SceneObject& hit)> ReplaceOnDynamic;
    /// A person of the city pulled by the rope: when it can fall, it turns on the player, falls as a
    /// ragdoll and its hips' rigid body is returned; nullptr when the object is no person or it
    /// cannot fall. `isPerson` tells the two apart. Empty: no person is pulled.
    std::function<engine::Rigidbody*(engine::SceneObject& hit, player::Player& player, bool& isPerson)> PullPerson;
    /// A vehicle pulled by the rope: a car lets its brakes go, a motorcycle drops its driver.
    /// Empty: nothing.
    std::function<void(engine::Rigidbody& vehicleBody, player::Player& player)> ReleaseVehicle;
};

MotorPorts& GameMotorPorts();

}  // namespace game::character::motor
