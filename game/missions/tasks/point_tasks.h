#pragma once
// The task kinds of places: walk into a point, drive a matching vehicle into a point, and drive
// one to a place and get out there. The drive kinds need the player at the wheel: starting on
// foot, dying or getting out sends the quest back to the previous task.

#include "engine/base/ref.h"
#include "game/missions/quests/base_task.h"
#include "game/vehicles/vehicle_kinds.h"

namespace game::missions::tasks {

using vehicles::VehicleList;
using vehicles::VehicleType;

class ReachPointTask : public quests::BaseTask {
public:
    engine::Vec3 PointPosition{0};
    float AdditionalPointRadius = 0;

    const char* KindName() const override { return "ReachPointTask"; }
    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(engine::Vec3 at, BaseTask* task) override;

protected:
    engine::Ref<engine::SceneObject> point;
};

class DriveToPointTask : public quests::BaseTask {
public:
    engine::Vec3 PointPosition{0};
    VehicleList SpecificVehicleName = VehicleList::None;
    float PointRadius = 2;
    VehicleType VehicleType = VehicleType::Any;

    const char* KindName() const override { return "DriveToPointTask"; }
    void TaskStart() override;
    void Finished() override;
    void PointReachedByVehicleEvent(engine::Vec3 at, BaseTask* task, quests::DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(quests::DethType type) override;
    void GetOutVehicleEvent(quests::DrivableVehicle* vehicle) override;

protected:
    void LendVehiclePoint();
    engine::Ref<engine::SceneObject> point;
};

class LeaveACarAtPointTask : public DriveToPointTask {
public:
    float Range = 10;
    std::string AtPointDialog;

    const char* KindName() const override { return "LeaveACarAtPointTask"; }
    void TaskStart() override;
    void PointReachedByVehicleEvent(engine::Vec3 at, BaseTask* task, quests::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(quests::DrivableVehicle* vehicle) override;
};

}  // namespace game::missions::tasks
