/*
 * Trigger entries and exits on the water layer keep a count and the last entered volume with its
 * height. The events do not touch the InWater flag: it follows from the count at the next
 * CheckSurface. Reset clears count, volume, flags and height together, so that none of them
 * outlives the others.
 */
#include "game/character/sensors/water_sensor.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"

namespace game::character::sensors {

int WaterSensor::WaterLayerNumber() {
    static const int layer = engine::Layers::NameToLayer("Water");
    return layer;
}

void WaterSensor::OnCreate() {
    (void)WaterLayerNumber();
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider = Get<engine::Collider>();
}

void WaterSensor::OnStart() { gameIsStarted = true; }

void WaterSensor::OnEnable() {
    if (DebugLog && core::GameManager::ShowDebugs) engine::log::Info("Сенсор воды проснулся.");
}

void WaterSensor::Init() { CheckSurface(); }

void WaterSensor::Reset() {
    waterTriggersCount = 0;
    lastEnteredTrigger.Reset();
    currSurfaceStatePack.SetTypePack(false, false, false);
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::OnStep() { CheckSurface(); }

void WaterSensor::CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

void WaterSensor::OnTriggerEnter(engine::Collider& other) {
    // A repeated entry into the volume last entered is dropped, so it does not raise the count
    // twice.
    if (other.Owner().Layer() != WaterLayerNumber() || lastEnteredTrigger.Get() == &other) return;
    // The surface is the height of the volume's object, so its origin has to lie at the water's
    // surface.
    waterHeight = other.Owner().Position().y;
    lastEnteredTrigger = other;
    ++waterTriggersCount;
    if (DebugLog) engine::log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Owner().Name());
}

void WaterSensor::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Layer() != WaterLayerNumber()) return;
    // Without this, entering the same volume again would be taken for a repeat and not counted.
    if (lastEnteredTrigger.Get() == &other) lastEnteredTrigger.Reset();
    // An exit that arrives after Reset finds the count at 0 and leaves it there, so the next entry
    // still counts as 1.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && core::GameManager::ShowDebugs) engine::log::Info("Вышел из триггера: {}", waterTriggersCount);
}

}  // namespace game::character::sensors
