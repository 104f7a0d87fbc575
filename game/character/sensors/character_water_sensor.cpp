#include "game/character/sensors/character_water_sensor.h"

#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"

namespace game::character::sensors {

void CharacterWaterSensor::OnCreate() {
    WaterSensor::OnCreate();
    slowUpdateProc.emplace([this] { SlowUpdate(); }, slowUpdateTime);
}

void CharacterWaterSensor::Init(damage::HitEntity& entity) {
    WaterSensor::Init();
    currentHitEntity = entity;
}

void CharacterWaterSensor::OnEnable() {
    WaterSensor::OnEnable();
    // A body lent from its pool starts dry: it was deactivated, which raises no trigger exit, and
    // the volumes it is in now report themselves again at the next step.
    Reset();
}

void CharacterWaterSensor::OnTriggerExit(engine::Collider& other) {
    WaterSensor::OnTriggerExit(other);
    // Out of all water, no surface is over the body any more (the base keeps the last one).
    if (waterTriggersCount == 0) waterHeight = defaultSurfaceHeight;
}

void CharacterWaterSensor::OnStep() {
    CheckSurface();
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    damage::HitEntity* entity = currentHitEntity.Get();
    if (!entity) return;
    if (waterHeight < entity->Owner().Position().y + DepthForDrowning)
        entity->IsInWater = false;
    else
        entity->Drowning(waterHeight - DepthForDrowning, 1);
}

}  // namespace game::character::sensors
