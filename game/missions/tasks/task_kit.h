#pragma once
// What the task kinds share: the vehicle match, lending and returning their trigger points, and
// the screen-mark search objects.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/missions/missions_ports.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::missions::quests {
class BaseTask;
}

namespace game::missions::tasks {

using quests::DrivableVehicle;
using vehicles::VehicleList;
using vehicles::VehicleType;

/// The model of a vehicle (None when it has no model).
VehicleList ModelOf(const DrivableVehicle& vehicle);
/// The vehicle is of the model (None: any) and of the kind (Any: any).
bool VehicleMatches(const DrivableVehicle* vehicle, VehicleList model, VehicleType type);
bool PlayerIsDriving();

/// Lends a trigger point for a task from the director's template and places it; when it goes
/// back to the pool, `onReturn` runs. Nullptr without a director, template or pool.
engine::SceneObject* LendPoint(const engine::Template* (*prefab)(), quests::BaseTask& task, engine::Vec3 at,
                               std::function<void()> onReturn);
const engine::Template* WalkingPointPrefab();
const engine::Template* VehiclePointPrefab();
/// Sends a lent point back (its return callback runs).
void ReturnPoint(engine::Ref<engine::SceneObject>& point);

/// The screen-mark search of a task, named "SearchProcessing_" + the task's kind.
engine::Ref<engine::SceneObject> StartSearch(const quests::BaseTask& task, const SearchRequest& request);
void StopSearch(engine::Ref<engine::SceneObject>& search);

}  // namespace game::missions::tasks
