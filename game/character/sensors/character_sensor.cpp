/*
 * Passes what the trigger touches on to the sensor ports, testing each entry before the call so
 * that an unset one skips only its own step. Entering leads to a greeting; staying looks up a
 * vehicle and a metro station afresh on each call, one independently of the other.
 */
#include "game/character/sensors/character_sensor.h"

#include "game/character/sensors/sensor_ports.h"

namespace game::character::sensors {

void CharacterSensor::OnTriggerEnter(engine::Collider& other) {
    const auto& ports = GameSensorPorts();
    if (ports.GreetIfCalm) ports.GreetIfCalm(other);
}

void CharacterSensor::OnTriggerStay(engine::Collider& other) {
    const auto& ports = GameSensorPorts();
    if (engine::Component* vehicle = ports.VehicleOf ? ports.VehicleOf(other) : nullptr) {
        // An unset PlayerMovesToCar counts as not walking, so the vehicle is offered as the
        // nearest one.
        if (ports.PlayerMovesToCar && ports.PlayerMovesToCar()) {
            if (ports.AddObstacle) ports.AddObstacle(*vehicle);
        } else if (ports.NewNearestVehicle) {
            ports.NewNearestVehicle(*vehicle);
        }
    }
    if (engine::Component* metro = ports.MetroOf ? ports.MetroOf(other) : nullptr) {
        const bool flying = ports.PlayerFlying && ports.PlayerFlying();
        if (!flying && ports.OfferMetro) ports.OfferMetro(*metro);
    }
}

}  // namespace game::character::sensors
