#pragma once
// What the vehicles ask of the folders above them: the player's vehicle entry, the traffic, the
// factions, the quests and the HUD. The owner fills its entry when its scene starts; an empty entry
// does what it says, so a vehicle runs alone in a test.
//
// Process state: a fresh game starts with empty ports.

#include <functional>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game::character::damage {
class HitEntity;
}
namespace game::character::player {
class Player;
}

namespace game::vehicles {

class DrivableVehicle;

/// The quest events a vehicle raises.
enum class VehicleEvent { GetIntoVehicle, GetOutVehicle, VehicleDrawing };

struct VehiclePorts {
    /// The vehicle the player drives or drove last. Empty: none.
    std::function<DrivableVehicle*()> LastDrivableVehicle;
    /// The player is in a vehicle (seated or getting in). Empty: never.
    std::function<bool()> PlayerInVehicle;
    /// The player sits and drives. Empty: while a controller of the player drives any vehicle.
    std::function<bool()> PlayerSitInVehicle;
    /// The player's active body, or none. Empty: none.
    std::function<character::player::Player*()> Player;
    /// The player's body is the transforming robot. Empty: never.
    std::function<bool()> PlayerIsTransformer;
    /// The player leaves the vehicle (as a ragdoll when asked). Empty: nothing.
    std::function<void(bool asRagdoll)> GetOutFromVehicle;
    /// After the player's vehicle blew up: the get-in button back, the player no longer inside.
    std::function<void()> ResetGetInOutButtons;
    /// One step of the driver's stamina and health regeneration while driving. Empty: nothing.
    std::function<void(character::player::Player& player)> RegenerateWhileDriving;
    /// The value of an upgradeable stat of the player (by its number). Empty: 0.
    std::function<float(int stat)> PlayerStat;
    /// Keeps the traffic around the player physical. Empty: nothing.
    std::function<void()> SetVehiclesPhysicsActive;
    /// Height of the sea; none without traffic. Empty: none.
    std::function<std::optional<float>()> SeaLevel;
    /// The danger banner: a text shows it, an empty text hides it. Empty: nothing.
    std::function<void(const std::string& text)> DangerBanner;
    /// The player attacked the driver of a vehicle (relations). Empty: nothing.
    std::function<void(character::damage::HitEntity& driver)> PlayerAttackHuman;
    /// The player killed a driver with a vehicle (a crime). Empty: nothing.
    std::function<void()> CommitedACrime;
    /// Quest events. Empty: nothing.
    std::function<void(VehicleEvent event, DrivableVehicle& vehicle)> RaiseEvent;
};

VehiclePorts& GameVehiclePorts();

}  // namespace game::vehicles
