#include "game/character/driver/driver_ports.h"

#include "engine/base/process_state.h"

namespace game::character::driver {

DriverPorts& GameDriverPorts() {
    static DriverPorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = DriverPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

}  // namespace game::character::driver
