#include "game/character/sensors/sensor_ports.h"

#include "engine/base/process_state.h"

namespace game::character::sensors {

SensorPorts& GameSensorPorts() {
    static SensorPorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = SensorPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

}  // namespace game::character::sensors
