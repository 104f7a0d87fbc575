#pragma once
// CharacterWaterSensor: the water sensor of people and ragdolls. Four times a second it reports
// drowning to its entity once the surface is more than DepthForDrowning above the entity's origin.

#include <optional>

#include "engine/base/ref.h"
#include "game/character/sensors/water_sensor.h"
#include "game/core/timing/slow_update_proc.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::character::sensors {

class CharacterWaterSensor final : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25F;

    bool CWS_DebugLog = false;
    /// Metres of water above the origin at which drowning starts.
    float DepthForDrowning = 1.6F;
    int DrowningDamageMult = 1;

    using WaterSensor::Init;
    void Init(damage::HitEntity& entity);
    void SlowUpdate();
    void WaterEffects() {}

private:
    void OnCreate() override;
    void OnStep() override;

    engine::Ref<damage::HitEntity> currentHitEntity;
    std::optional<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::character::sensors
