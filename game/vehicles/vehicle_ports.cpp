/*
 * Hands every caller the same ports object, so filled entries are shared.
 */
#include "game/vehicles/vehicle_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::vehicles {

VehiclePorts& GameVehiclePorts() { return core::ProcessInstance<VehiclePorts>(); }

}  // namespace game::vehicles
