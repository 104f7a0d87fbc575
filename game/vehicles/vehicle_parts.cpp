/*
 * Finds a body box and its vehicle on first request and keeps the references.
 */
#include "game/vehicles/vehicle_parts.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game::vehicles {

engine::BoxCollider* VehicleSource::SourceCollider() {
    // A failed search leaves the reference unset, so the next call searches again.
    if (!sourceCollider) sourceCollider = Owner().Get<engine::BoxCollider>();
    return sourceCollider.Get();
}

DrivableVehicle* VehicleSource::RootVehicle() {
    if (!owner) owner = Owner().GetInParent<DrivableVehicle>();
    return owner.Get();
}

}  // namespace game::vehicles
