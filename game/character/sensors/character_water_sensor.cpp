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
        entity->Drowning(waterHeight - DepthForDrowning, static_cast<float>(DrowningDamageMult));
}

}  // namespace game::character::sensors
