#pragma once
// The calls that the player's owner and its death sequence make to folders above the character or
// beside it: the vehicle entry, the body set-up, the transforming robot, the weapons, the city's
// factions and enemies, the quests. Each owning folder fills its entries when the game starts (the
// game's content: the hero's owner fills the set-up and the weapons' set-up, the factions service
// the city's, the combat the rest of the weapons'); an empty entry does what its comment says.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

#include "engine/math/types.h"
#include "game/character/owner/deth_type.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}
namespace game::character::player {
class Player;
}

namespace game::character::owner {

struct OwnerPorts {
    // The vehicle entry.
    /// The player sits in a vehicle (seated or getting in or out). Empty: never.
    std::function<bool()> InVehicle;
    /// Out of the vehicle at once, without the exit's animation. Empty: nothing.
    std::function<void(bool withAnimation)> InstantExitVehicle;
    /// The death at the wheel: out of the vehicle, then the death sequence. Empty: the sequence at
    /// once, counted as a car accident.
    std::function<void()> DieInCar;
    /// Hides the get-in and get-out buttons. Empty: nothing.
    std::function<void()> HideVehicleButtons;
    /// The driver's hit-box that enemies aim at while the player drives. Empty: none (they aim at
    /// the body).
    std::function<damage::HitEntity*()> VehicleDriver;

    // The body set-up.
    /// The outfit anchors of a body (or of its ragdoll). Empty: none.
    std::function<engine::Component*(engine::SceneObject& body)> StuffHelperOf;
    /// Dresses a ragdoll in the body's default clothes. Empty: nothing.
    std::function<void(engine::SceneObject& body, engine::SceneObject& ragdoll)> DressRagdoll;
    /// Points the scene's services and the interface at a new body. Empty: nothing.
    std::function<void(engine::SceneObject& body)> SetUpManagers;
    std::function<void(engine::SceneObject& body, engine::SceneObject& defaultBody)> SetUpUI;
    /// The weapon holder's own set-up. Empty: nothing.
    std::function<void(engine::SceneObject& body)> InitializeWeapons;

    // The transforming robot.
    /// Back to the robot's form when it is a car. Empty: nothing.
    std::function<void(player::Player& body)> ResetToRobotForm;
    /// The robot's transformation off (its death) and back on in robot form (its respawn).
    std::function<void(player::Player& body)> DeInitTransformer;
    std::function<void(player::Player& body)> InitTransformerRobot;

    // The weapons.
    /// Stops the shooting sounds of the current body. Empty: nothing.
    std::function<void()> ResetShootSFX;
    /// The held weapon is a ranged one that reloads. Empty: never.
    std::function<bool(player::Player& body)> WeaponIsRecharging;

    // The city.
    /// The police and their friends stop hunting the player. Empty: nothing.
    std::function<void()> ForgivePlayerByPolice;
    /// Every hostile person within `radius` of `point` goes back to the pool. Empty: nothing.
    std::function<void(engine::Vec3 point, float radius)> ReturnToPoolAllEnemiesAroundPoint;
    /// The robots' spawn timer starts again. Empty: nothing.
    std::function<void()> ResetTransformersSpawnTime;

    // The quests.
    /// How the player died, for the quests and achievements. Empty: nothing.
    std::function<void(DethType type)> PlayerDeadEvent;
    /// The quest guidance re-points at its goal (after a body switch). Empty: nothing.
    std::function<void()> RefreshQwestArrow;
};

OwnerPorts& Ports();

}  // namespace game::character::owner
