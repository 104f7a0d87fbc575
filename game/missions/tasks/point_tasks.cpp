/*
 * Runs the quest tasks that end at a place. A start borrows a pooled trigger point through
 * LendPoint and keeps it as both point and Target; the reached events then check that the report
 * is for this task before they act on it. Finished returns the point, and the return callback
 * clears both refs, so neither keeps hold of an object that is back in the pool.
 */
#include "game/missions/tasks/point_tasks.h"

#include <glm/geometric.hpp>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/objects/pool_manager.h"
#include "game/missions/points/qwest_points.h"
#include "game/missions/tasks/task_kit.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game::missions::tasks {

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    engine::SceneObject* lent = LendPoint(&WalkingPointPrefab, *this, PointPosition, [this] {
        Target.Reset();
        point.Reset();
    });
    if (!lent) return;
    // An extra radius of 0 keeps scale 1, and 2.5 gives 3.5 on the three axes.
    lent->SetLocalScale(engine::Vec3(AdditionalPointRadius + 1));
    point = engine::Ref<engine::SceneObject>(*lent);
    Target = point;
}

void ReachPointTask::Finished() {
    ReturnPoint(point);
    BaseTask::Finished();
}

void ReachPointTask::PointReachedEvent(engine::Vec3, BaseTask* task) {
    if (task != this) return;
    // The point has gone back to the pool by itself.
    point.Reset();
    MoveTo(NextTask);
}

void DriveToPointTask::LendVehiclePoint() {
    engine::SceneObject* lent = LendPoint(&VehiclePointPrefab, *this, PointPosition, [this] {
        Target.Reset();
        point.Reset();
    });
    if (!lent) return;
    if (auto* trigger = lent->Get<points::QwestVehiclePoint>()) trigger->SetRadius(PointRadius);
    point = engine::Ref<engine::SceneObject>(*lent);
    Target = point;
}

void DriveToPointTask::TaskStart() {
    // Tested before the base start, so a hero on foot is sent back without that start having run.
    if (!PlayerIsDriving()) return MoveTo(PrevTask);
    BaseTask::TaskStart();
    LendVehiclePoint();
}

void DriveToPointTask::Finished() {
    ReturnPoint(point);
    BaseTask::Finished();
}

void DriveToPointTask::PointReachedByVehicleEvent(engine::Vec3, BaseTask* task, quests::DrivableVehicle* vehicle) {
    if (task != this || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) return;
    // Returned before the move; a later ReturnPoint in Finished finds the ref empty and does
    // nothing.
    ReturnPoint(point);
    MoveTo(NextTask);
}

void DriveToPointTask::PlayerDeadEvent(quests::DethType) { MoveTo(PrevTask); }

void DriveToPointTask::GetOutVehicleEvent(quests::DrivableVehicle*) { MoveTo(PrevTask); }

void LeaveACarAtPointTask::TaskStart() {
    // The task's own start first (its dialog plays even when the hero is on foot), then the test
    // that the drive-to-point start makes before it.
    BaseTask::TaskStart();  // NOLINT(bugprone-parent-virtual-call)
    if (!PlayerIsDriving()) return MoveTo(PrevTask);
    LendVehiclePoint();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(engine::Vec3, BaseTask* task, quests::DrivableVehicle* vehicle) {
    // The vehicle's kind is left open here, where a match just starts the dialog;
    // GetOutVehicleEvent tests it.
    if (task != this || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType::Any)) return;
    StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(quests::DrivableVehicle* vehicle) {
    if (!vehicle) return MoveTo(PrevTask);
    const engine::Rigidbody* body = vehicle->MainRigidbody();
    const engine::Vec3 at = body ? body->Owner().Position() : vehicle->Owner().Position();
    // The limit itself is outside: with Range 10, getting out at 9.9 can count, while 10 sends the
    // quest back.
    if (glm::distance(at, PointPosition) >= Range || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType))
        return MoveTo(PrevTask);
    auto& ports = GameMissionsPorts();
    const bool transformer = ports.PlayerIsTransformer && ports.PlayerIsTransformer();
    // A transformer player's vehicle is left alone. Otherwise the port removes it if set; failing
    // that it goes to the pool, and it is destroyed when there is no pool or the pool does not
    // take it.
    if (!transformer) {
        if (ports.RemoveVehicle) {
            ports.RemoveVehicle(*vehicle);
        } else {
            auto* pool = core::PoolManager::InstanceOrNull();
            if (!pool || !pool->ReturnToPool(*vehicle)) vehicle->Owner().TheWorld().Destroy(vehicle->Owner());
        }
    }
    MoveTo(NextTask);
}

}  // namespace game::missions::tasks
