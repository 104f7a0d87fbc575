#pragma once
// The car models: a body lofted through 18 sections of 10 points from its shape (the cabin tapers,
// the floor lifts round each wheel for the arches), with a paint part that the car's paint
// material colours and a part for glass and livery; trim, lamps, wheels, door panels, brake
// lights and the burnt-out wreck. The car stands on y = 0 with its nose toward +z.

#include "content/vehicles/vehicle_table.h"
#include "engine/math/mesh_data.h"

namespace content::vehicles {

struct CarMeshes {
    engine::MeshData Paint;  ///< white, the paint comes from the material
    engine::MeshData Glass;  ///< glass, livery and painted marks
    engine::MeshData Trim;   ///< bumpers, arches, plates, mirrors, grille
    engine::MeshData Lamps;  ///< head and tail lamps, roof sign or light bar
};

CarMeshes BuildCarMeshes(const VehicleSpec& spec);
/// One wheel: tyre and rim about the x axis through the origin.
engine::MeshData BuildWheelMesh(float radius, bool rightSide);
/// The front door of one side (-1 left, +1 right), in the hinge's space: the hinge is the origin,
/// the door runs toward −z. `paint` white (material colour) for the panel; trim stays dark.
engine::MeshData BuildDoorPanel(const VehicleSpec& spec, float side);
/// The colour a door panel is painted: the paint, or the livery's lower colour.
std::uint32_t DoorColour(const VehicleSpec& spec);
/// Where the door's hinge is (car space).
engine::Vec3 DoorHinge(const VehicleSpec& spec, float side);
/// The bright brake lamps at the tail.
engine::MeshData BuildBrakeLights(const VehicleSpec& spec);
/// The burnt shell: the body's shape, black and rust, no glass.
engine::MeshData BuildWreckMesh(const VehicleSpec& spec);
/// The body's height at a length position (roof line), for placing things on it.
float RoofHeightAt(const VehicleSpec& spec, float z);

}  // namespace content::vehicles
