/*
 * Returns the process-wide ports, where owners fill entries and the sensors call them.
 */
#include "game/character/sensors/sensor_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::character::sensors {

SensorPorts& GameSensorPorts() { return core::ProcessInstance<SensorPorts>(); }

}  // namespace game::character::sensors
