/*
 * Gives the quest tasks their vehicle test, their pooled trigger points and their search objects,
 * reaching the game through the director, the pool and the ports. Where one of these is absent,
 * the helpers answer with null, false or an empty ref. A point's life is a pair of calls:
 * LendPoint ties it to a task and installs the cleanup, and ReturnPoint sends it back, which sets
 * the cleanup off.
 */
#include "game/missions/tasks/task_kit.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/objects/pool_manager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/points/qwest_points.h"
#include "game/missions/quests/base_task.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::missions::tasks {
using director::GameEventManager;

VehicleList ModelOf(const DrivableVehicle& vehicle) {
    const vehicles::VehicleSpecific* specific = vehicle.SpecificPrototype();
    return specific ? specific->Name : VehicleList::None;
}

bool VehicleMatches(const DrivableVehicle* vehicle, VehicleList model, VehicleType type) {
    if (!vehicle) return false;
    // A named model rejects a vehicle that has no prototype, because ModelOf gives None for it.
    // With None and Any, a non-null vehicle passes.
    if (model != VehicleList::None && ModelOf(*vehicle) != model) return false;
    return type == VehicleType::Any || vehicle->GetVehicleType() == type;
}

bool PlayerIsDriving() {
    auto& driving = GameMissionsPorts().PlayerIsDriving;
    return driving && driving();
}

const engine::Template* WalkingPointPrefab() {
    auto* director = GameEventManager::InstanceOrNull();
    return director ? director->QwestPointPrefab : nullptr;
}

const engine::Template* VehiclePointPrefab() {
    auto* director = GameEventManager::InstanceOrNull();
    return director ? director->QwestVehiclePointPrefab : nullptr;
}

engine::SceneObject* LendPoint(const engine::Template* (*prefab)(), quests::BaseTask& task, engine::Vec3 at,
                               std::function<void()> onReturn) {
    auto* director = GameEventManager::InstanceOrNull();
    auto* pool = core::PoolManager::InstanceOrNull();
    const engine::Template* from = prefab();
    if (!director || !pool || !from) return nullptr;
    engine::SceneObject& point = pool->GetFromPool(*from);
    // The template may carry either trigger kind, so both are tried.
    if (auto* walking = point.Get<points::QwestPoint>()) walking->Task = &task;
    if (auto* driving = point.Get<points::QwestVehiclePoint>()) driving->Task = &task;
    // On the way back to the pool the trigger is untied from the task first, then the task is
    // told. The closure holds its own copy of onReturn, since it has to outlive this call.
    pool->AddBeforeReturnEvent(
        &point, core::PoolEventProcessor::PoolEvent{engine::Ref<engine::Object>(*director), &task,
                                                    [onReturn](engine::SceneObject& returning) {
                                                        if (auto* walking = returning.Get<points::QwestPoint>())
                                                            walking->Task = nullptr;
                                                        if (auto* driving = returning.Get<points::QwestVehiclePoint>())
                                                            driving->Task = nullptr;
                                                        onReturn();
                                                    }});
    point.SetParent(&director->Owner(), false);
    point.SetPosition(at);
    return &point;
}

void ReturnPoint(engine::Ref<engine::SceneObject>& point) {
    if (engine::SceneObject* out = point.Get()) {
        // Emptied first: the return runs the callback, which may reset the same ref, so the raw
        // pointer carries the object through.
        point.Reset();
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(out);
    }
}

engine::Ref<engine::SceneObject> StartSearch(const quests::BaseTask& task, const SearchRequest& request) {
    auto& start = GameMissionsPorts().StartSearch;
    engine::SceneObject* search = start ? start(request) : nullptr;
    // Without the port, or when it gives no object, the task gets an empty ref, which StopSearch
    // skips.
    if (!search) return {};
    search->SetName(std::string("SearchProcessing_") + task.KindName());
    return engine::Ref<engine::SceneObject>(*search);
}

void StopSearch(engine::Ref<engine::SceneObject>& search) {
    if (engine::SceneObject* object = search.Get()) {
        // The caller's ref is cleared before the object goes, so a second stop does nothing.
        search.Reset();
        object->TheWorld().Destroy(*object);
    }
}

}  // namespace game::missions::tasks
