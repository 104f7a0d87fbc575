/*
 * Refreshes the surface state each step, then passes it on through the ports: a drowning check
 * while seated and the water height for the fog. An unset port or player skips its call.
 */
#include "game/character/sensors/player_surface_sensor.h"

#include "game/character/damage/hit_entity.h"
#include "game/character/sensors/sensor_ports.h"

namespace game::character::sensors {

void PlayerSurfaceSensor::OnCreate() {
    SurfaceSensor::OnCreate();
    groundHeight = waterHeight;
}

void PlayerSurfaceSensor::Init() {
    CheckSurface();
    const auto& ports = GameSensorPorts();
    if (player && ports.SetPlayerResurrectEvent) ports.SetPlayerResurrectEvent(*this);
}

void PlayerSurfaceSensor::OnStep() {
    CheckSurface();
    const auto& ports = GameSensorPorts();
    if (ports.PlayerInVehicle && ports.PlayerInVehicle() && ports.CheckDrowning && player) ports.CheckDrowning(*player);
    // With no water around or below, waterHeight may be left from an earlier place, so it is not
    // sent.
    if ((AboveWater() || InWater()) && ports.SetUnderwaterDepth) ports.SetUnderwaterDepth(waterHeight);
}

}  // namespace game::character::sensors
