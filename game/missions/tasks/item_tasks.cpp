/*
 * Implements stealing a vehicle and collecting dropped items. Both start marked searches in
 * TaskStart and stop them in Finished, so the searches last as long as the task is current. For
 * collecting, a kill in the target faction drops an item, and picking it up raises the count until
 * the task moves on.
 */
#include "game/missions/tasks/item_tasks.h"

#include "engine/scene/random.h"
#include "game/core/events/messager.h"
#include "game/missions/tasks/task_kit.h"

namespace game::missions::tasks {
using core::GameEvent;
using core::Messager;

void StealAVehicleTask::TaskStart() {
    SearchRequest request;
    request.What = SearchRequest::Kind::Vehicles;
    request.Model = SpecificVehicleName;
    request.Type = VehicleType;
    request.Marks = countVisualMarks;
    request.MarkType = markVisualType;
    searchGo = StartSearch(*this, request);
    BaseTask::TaskStart();
}

void StealAVehicleTask::Finished() {
    StopSearch(searchGo);
    BaseTask::Finished();
}

void StealAVehicleTask::GetIntoVehicleEvent(quests::DrivableVehicle* vehicle) {
    if (VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) MoveTo(NextTask);
}

void CollectItemsTask::TaskStart() {
    SearchRequest pickups;
    pickups.What = SearchRequest::Kind::QuestPickups;
    pickups.Pickup = PickupType;
    pickups.Marks = MarksCount;
    pickups.MarkType = MarksTypePickUp;
    // Two searches run side by side, one for items already dropped and one for faction members who
    // can still drop some; each handle is kept so that Finished can stop both.
    pickupSearch = StartSearch(*this, pickups);
    SearchRequest members;
    members.What = SearchRequest::Kind::FactionMembers;
    members.TargetFaction = TargetFaction;
    members.Marks = MarksCount;
    members.MarkType = MarksTypeNPC;
    searchGo = StartSearch(*this, members);
    BaseTask::TaskStart();
    itemsCollected = 0;
    Messager::Broadcast(GameEvent::RemainNum, InitialCountToCollect);
}

void CollectItemsTask::Finished() {
    // The label goes with the task: on success, failure, cancel or a step back alike.
    Messager::Broadcast(GameEvent::HideTxt);
    StopSearch(searchGo);
    StopSearch(pickupSearch);
    BaseTask::Finished();
}

void CollectItemsTask::NpcKilledEvent(engine::Vec3 at, quests::Faction faction, quests::HitEntity*,
                                      quests::HitEntity*) {
    if (faction != TargetFaction) return;
    auto& drop = GameMissionsPorts().DropQuestItem;
    if (!drop) return;
    // The item lands at a random spot within one unit of the victim on the ground plane, and one
    // unit up.
    const engine::Vec2 offset = engine::Random::InsideUnitCircle();
    drop(PickupType, at + engine::Vec3(offset.x, 1, offset.y), *this);
}

void CollectItemsTask::PickedQwestItemEvent(engine::Vec3, quests::QwestPickupType type, BaseTask* task) {
    // Pickups dropped for another task do not count, even when they are of the same kind.
    if (task != this || type != PickupType) return;
    ++itemsCollected;
    // With 3 items to collect, the label gets 2 and then 1; the third pickup sends no number and
    // moves the quest on.
    if (itemsCollected < InitialCountToCollect)
        Messager::Broadcast(GameEvent::RemainNum, InitialCountToCollect - itemsCollected);
    else
        MoveTo(NextTask);
}

void CollectItemsTask::PlayerDeadEvent(quests::DethType) {
    // Death discards the collected count before the quest steps back to the previous task.
    itemsCollected = 0;
    MoveTo(PrevTask);
}

std::string CollectItemsTask::TaskStatus() const {
    return TaskText + "\n已完成 " + std::to_string(itemsCollected) + "/" + std::to_string(InitialCountToCollect);
}

}  // namespace game::missions::tasks
