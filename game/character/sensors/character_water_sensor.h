#pragma once
// CharacterWaterSensor: the water sensor of people and ragdolls. Four times a second it reports
// drowning to its entity once the surface is more than DepthForDrowning above the entity's origin.
// Unlike the other sensors it forgets the surface when the body leaves the last water volume or is
// lent again, so that a body on dry ground below an old surface does not drown.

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
    /// Authored, but drowning is always reported with the multiplier 1.
    int DrowningDamageMult = 1;

    using WaterSensor::Init;
    void Init(damage::HitEntity& entity);
    void SlowUpdate();
    void WaterEffects() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<damage::HitEntity> currentHitEntity;
    std::optional<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::character::sensors
