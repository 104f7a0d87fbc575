#pragma once
// The calls that the player's control makes to folders above the character: the danger banner,
// the weapons' crosshair, the traffic and the vehicle entry. Each owning
// folder fills its entries when the game starts; an empty entry does what its comment says.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

namespace engine {
class SceneObject;
}

namespace game::character::player {

class Player;

struct PlayerPorts {
    /// The on-screen danger banner with the text; empty: no banner.
    std::function<void(const char* message)> ShowDanger;
    std::function<void()> HideDanger;
    /// The auto-aim crosshair: `attack` is this step's fire request; empty: no auto-aim.
    std::function<void(bool attack)> UpdateCrosshair;
    /// Wakes the physics of the vehicles near the player while it aims or ropes; empty: nothing.
    std::function<void()> SetVehiclesPhysicsActive;
    /// The player sits in a vehicle (the vehicle entry); empty: never.
    std::function<bool()> InVehicle;
    /// The walk to a vehicle door arrived or timed out: get in (the vehicle entry); empty: the walk
    /// just ends.
    std::function<void(Player& player)> InteractionWithVehicle;
    /// The vehicle walked to (the vehicle entry's last one): its object, its signed speed along its
    /// forward in km/h, whether the player may get in now, whether its door is blocked for the
    /// body, and whether it is a helicopter. Empty: no vehicle, 0, true, false, false.
    std::function<engine::SceneObject*()> LastVehicle;
    std::function<float()> VehicleSpeed;
    std::function<bool()> IsAbleToInteractWithVehicle;
    std::function<bool(Player& player)> IsDoorBlocked;
    std::function<bool()> VehicleIsCopter;
    /// The energy weapon's ammunition is stamina: its label follows it; empty: nothing to show.
    std::function<void(Player& player)> UpdateEnergyAmmoText;
    /// The stamina bar blinks while stamina is low; empty: no bar.
    std::function<void(Player& player)> BlinkStaminaBar;
};

PlayerPorts& Ports();

}  // namespace game::character::player
