/*
 * Hands every caller the same DriverPorts object by reference, so an entry filled once serves all.
 */
#include "game/character/driver/driver_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::character::driver {

DriverPorts& GameDriverPorts() { return core::ProcessInstance<DriverPorts>(); }

}  // namespace game::character::driver
