#pragma once
// What the traffic driver's figure asks of the city: the NPC that replaces it (its water sensor,
// controllers, in-car animation, ragdoll and targets), the population's pedestrian slots, and the
// traffic driver and autopilot of its vehicle. The city fills these when its scene starts; an empty
// entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

#include "engine/math/types.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class SceneObject;
}
namespace game::character::damage {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;

struct DriverFigurePorts {
    /// Takes a pedestrian slot of the population director; true when one was taken. Empty: none.
    std::function<bool()> TakePedestrianSlot;
    /// Gives a taken slot back (the director's pedestrian count goes down). Empty: nothing.
    std::function<void()> ReleasePedestrianSlot;
    /// The NPC's water sensor forgets its water. Empty: nothing.
    std::function<void(engine::SceneObject& npc)> ResetWaterSensor;
    /// The NPC's smart controller takes over and turns back to its quiet logic later; `quiet` sets
    /// its quiet controller to the pedestrian's first. Empty: nothing.
    std::function<void(engine::SceneObject& npc, bool quiet)> InitBackToDummyLogic;
    /// The NPC starts its in-car exit clip. Empty: nothing.
    std::function<void(engine::SceneObject& npc, VehicleType type, bool force, bool dead)> StartInCar;
    /// While carried out of the car: the model's colliders are triggers, the body kinematic and the
    /// weapon and controller hidden. Empty: nothing.
    std::function<void(engine::SceneObject& npc, bool carried)> SetCarried;
    /// The NPC falls as a ragdoll (`canWakeUp`), pushed by `force` at its hips. Empty: nothing.
    std::function<void(engine::SceneObject& npc, bool canWakeUp, engine::Vec3 force)> ReplaceOnRagdoll;
    /// The NPC is alarmed by the disturber, who becomes its personal target. Empty: nothing.
    std::function<void(engine::SceneObject& npc, character::damage::HitEntity& disturber)> TurnOn;
    /// The traffic driver among the vehicle's children back to its pool. Empty: nothing.
    std::function<void(DrivableVehicle& vehicle)> DeInitTrafficDriver;
    /// A police car's autopilot lets its passengers out. Empty: nothing.
    std::function<void(DrivableVehicle& vehicle)> DropPassangers;
};

DriverFigurePorts& GameDriverFigurePorts();

}  // namespace game::vehicles
