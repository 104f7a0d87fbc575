/*
 * Chooses the skeletons shown for the player, and paints a lent car part or resets its doors.
 */
#include "game/vehicles/vehicle_specific.h"

#include "engine/scene/scene_object.h"
#include "game/vehicles/car_door_animator.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles {

engine::SceneObject* VehicleSpecific::PlayerSkeleton() const {
    // The player-only skeleton is optional; the common one stands in for it.
    return PlayerOnlySkeleton ? PlayerOnlySkeleton.Get() : Skeleton.Get();
}

engine::SceneObject* VehicleSpecific::PlayerDeadSkeleton() const {
    return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton.Get() : SkeletonDead.Get();
}

void CarSpecific::Init() {
    if (BodyRenderers.empty()) return;
    // The lender comes first, because the car whose door moves need not be the player's last
    // vehicle.
    if (DoorLender) {
        DoorLender->ChangeBodyColor(BodyRenderers);
        return;
    }
    auto& last = GameVehiclePorts().LastDrivableVehicle;
    if (DrivableVehicle* vehicle = last ? last() : nullptr) vehicle->ChangeBodyColor(BodyRenderers);
}

void CarSpecific::DeInit() {
    if (CarAnimator) CarAnimator->ResetDoors();
}

}  // namespace game::vehicles
