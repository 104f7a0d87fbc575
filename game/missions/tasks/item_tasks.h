#pragma once
// Steal a matching vehicle (get into one), and collect quest items that members of a faction drop
// when they die. The collect task shows the remaining count on the HUD label; that label goes
// whenever the task ends, however it ends.

#include <string>

#include "engine/base/ref.h"
#include "game/missions/quests/base_task.h"
#include "game/vehicles/vehicle_kinds.h"

namespace game::missions::tasks {

class StealAVehicleTask : public quests::BaseTask {
public:
    vehicles::VehicleList SpecificVehicleName = vehicles::VehicleList::None;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Any;
    int countVisualMarks = 0;
    std::string markVisualType;

    const char* KindName() const override { return "StealAVehicleTask"; }
    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(quests::DrivableVehicle* vehicle) override;

private:
    engine::Ref<engine::SceneObject> searchGo;
};

class CollectItemsTask : public quests::BaseTask {
public:
    int InitialCountToCollect = 1;
    quests::QwestPickupType PickupType = quests::QwestPickupType::Phone;
    quests::Faction TargetFaction = quests::Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill", MarksTypePickUp = "Pickup";

    const char* KindName() const override { return "CollectItemsTask"; }
    void TaskStart() override;
    void Finished() override;
    void NpcKilledEvent(engine::Vec3 at, quests::Faction faction, quests::HitEntity* victim,
                        quests::HitEntity* killer) override;
    void PickedQwestItemEvent(engine::Vec3 at, quests::QwestPickupType type, BaseTask* task) override;
    void PlayerDeadEvent(quests::DethType type) override;
    std::string TaskStatus() const override;
    int Collected() const { return itemsCollected; }

private:
    int itemsCollected = 0;
    engine::Ref<engine::SceneObject> searchGo, pickupSearch;
};

}  // namespace game::missions::tasks
