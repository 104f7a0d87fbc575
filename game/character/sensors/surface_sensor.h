#pragma once
// SurfaceSensor: a water sensor with a short ray straight down for ground and water below. The ray
// should end just below the feet: a longer one reports ground under a body that is still in the
// air.

#include <array>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "game/character/sensors/water_sensor.h"

namespace game::character::sensors {

class SurfaceSensor : public WaterSensor {
public:
    bool PSS_DebugLog = false;
    /// Layers that count as ground or water below.
    engine::LayerMask SurfaceLayerMask = engine::Layers::Surface();
    /// From the object's origin to the ray's start.
    engine::Vec3 TransformPositionOffset{0};
    float CheckingRayLenght = 3;

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool on) { currSurfaceStatePack.AboveGround = on; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }

    void CheckSurface() override;

protected:
    void OnCreate() override;
    void OnStep() override;

    std::vector<engine::RaycastHit> surfaceRaycastHits;
    std::array<engine::RaycastHit, 10> currentHits{};  // reused every step: the check allocates nothing
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace game::character::sensors
