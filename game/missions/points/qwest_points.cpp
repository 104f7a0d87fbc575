/*
 * Turns the player's contact with trigger colliders into quest progress. The trigger handlers
 * filter out foreign colliders and pass on to Enter or Take, which look up the director and either
 * start a quest or raise an event through its dispatcher. One-shot triggers return to the pool;
 * the vehicle point stays in place and can report again.
 */
#include "game/missions/points/qwest_points.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/character/sensors/character_sensor.h"
#include "game/core/objects/pool_manager.h"
#include "game/missions/director/game_event_manager.h"
#include "game/missions/missions_ports.h"
#include "game/missions/quests/base_task.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game::missions::points {
namespace {
using director::GameEventManager;

// Without a pool manager, or when the pool does not take the object, it is only deactivated, so
// the trigger leaves play either way.
void BackToPool(engine::Component& self) {
    if (auto* pool = core::PoolManager::InstanceOrNull(); pool && pool->ReturnToPool(self)) return;
    self.Owner().SetActive(false);
}

/// A countdown runs for a quest other than the task's.
bool OtherQuestCounted(const GameEventManager& director, const quests::BaseTask* task) {
    // With no countdown this is false for any task; during one, a missing task counts as foreign.
    return director.CurrentTimeQwest && (!task || task->CurrentQwest() != director.CurrentTimeQwest);
}
}  // namespace

bool IsPlayerSensor(engine::Collider& other) {
    return other.Owner().Get<character::sensors::CharacterSensor>() != nullptr;
}

bool IsPlayerSource(engine::Collider& other) {
    return other.Owner().Get<character::sensors::CharacterSource>() != nullptr;
}

void QwestStart::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerSensor(other)) Enter();
}

void QwestStart::Enter() {
    auto* director = GameEventManager::InstanceOrNull();
    // No quest can be started from a marker while a timed one is active.
    if (!director || !Qwest || director->TimeQwestActive()) return;
    if (director->StartQwest(*Qwest)) BackToPool(*this);
}

void QwestPoint::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerSensor(other)) Enter();
}

void QwestPoint::Enter() {
    auto* director = GameEventManager::InstanceOrNull();
    if (!director || !Task || OtherQuestCounted(*director, Task)) return;
    // Task and position are saved before the object goes back to the pool, and the event comes
    // last, because its handlers may move the quest on. Clearing Task makes a second contact do
    // nothing.
    quests::BaseTask* task = Task;
    Task = nullptr;
    const engine::Vec3 at = Owner().Position();
    BackToPool(*this);
    director->Event().PointReachedEvent(at, task);
}

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    if (auto* sphere = Owner().Get<engine::SphereCollider>()) sphere->SetRadius(triggerRadius);
}

void QwestVehiclePoint::OnTriggerEnter(engine::Collider& other) {
    // The player's marker, the player's sensor, or the body of the vehicle the player drives.
    auto& last = GameMissionsPorts().LastVehicle;
    quests::DrivableVehicle* driven = last ? last() : nullptr;
    // The null test matters: on foot, a collider outside any vehicle would otherwise compare null
    // with null and match.
    const bool ofDriven = driven && other.Owner().GetInParent<vehicles::DrivableVehicle>() == driven;
    if (IsPlayerSource(other) || IsPlayerSensor(other) || ofDriven) Enter();
}

void QwestVehiclePoint::Enter() {
    auto& ports = GameMissionsPorts();
    auto* director = GameEventManager::InstanceOrNull();
    if (!director || !Task || !ports.PlayerIsDriving || !ports.PlayerIsDriving()) return;
    if (OtherQuestCounted(*director, Task)) return;
    director->Event().PointReachedByVehicleEvent(Owner().Position(), Task,
                                                 ports.LastVehicle ? ports.LastVehicle() : nullptr);
}

void QuestItemPickup::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerSensor(other)) Take();
}

void QuestItemPickup::Take() {
    auto* director = GameEventManager::InstanceOrNull();
    if (!director) return;
    quests::BaseTask* task = RelatedTask;
    RelatedTask = nullptr;
    const engine::Vec3 at = Owner().Position();
    BackToPool(*this);
    director->Event().PickedQwestItemEvent(at, Type, task);
}

}  // namespace game::missions::points
