#pragma once
// WaterSensor: counts the water volumes (triggers on the "Water" layer) that its collider is in and
// remembers the height of the surface last entered. Overlapping volumes count once each; leaving
// more often than entering never goes below none.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/sensors/surface_state_pack.h"

namespace engine {
class Collider;
}

namespace game::character::sensors {

class WaterSensor : public engine::Component {
public:
    /// The surface height while no water is known: every "surface above" test fails.
    static constexpr float defaultSurfaceHeight = -1000;

    bool DebugLog = false;
    /// The sensing collider; the object's own when none is set.
    engine::Ref<engine::Collider> sensorCollider;

    /// The "Water" layer, looked up once.
    static int WaterLayerNumber();

    virtual void Init();
    /// Back to no water.
    virtual void Reset();
    virtual void CheckSurface();
    void CheckWaterTriggers() {}

    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool InWater() const { return currSurfaceStatePack.InWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    engine::Ref<engine::Collider> lastEnteredTrigger;
    bool gameIsStarted = false;
};

}  // namespace game::character::sensors
