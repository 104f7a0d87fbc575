#pragma once
// The cars of the vehicle table on the seafront, three to a sheet, as the game draws them: body
// with its paint, glass and livery, trim, lamps, doors and wheels.

#include <string>
#include <vector>

#include "street_scene.h"

namespace engine {
class World;
}

namespace gallery {

struct VehicleSheet {
    std::string Name;  ///< "vehicles-1", ...
    std::vector<std::string> Cars;
};

/// The table's cars in sheets of three, in table order.
std::vector<VehicleSheet> VehicleSheets();
StreetCounts BuildVehicleLineUp(engine::World& world, const VehicleSheet& sheet);

}  // namespace gallery
