#pragma once
// TrafficLight: a light at a crossing of the car graph. It walks red, yellow, green, yellow, red
// and switches the objects of the shown colour on: the lamps that glow and the invisible stop
// boxes on the layer "TrafficPseudoObstacles" that the traffic drivers treat as obstacles. Every
// light runs from the game clock, so all lights in the city are in step: a RedFirst light shows red
// while one without it shows green, and a crossing is built from pairs of the two.
//
// The entries are ordered Red, Yellow, Green (the colour's value is its entry's index). At creation
// the first and the last entry's times are halved: one half-cycle is R/2 + Y + G/2, and the end
// colours show their full time across the turn. Disabling freezes a light; enabling puts it back
// in step with the clock.
//
// Mended: at the turn of a half-cycle the end colour shows for its whole halved time, so a light
// enabled part-way through it stays in step with the clock.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::city::traffic {

class TrafficLight final : public engine::Component {
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;  ///< Seconds.
        std::vector<engine::Ref<engine::SceneObject>> Objects;
    };

    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    static inline bool IsDebug = false;

    bool RedFirst = false;
    std::vector<LightObjects> LightAndObjects;

    /// Shows `trafficLightType` from `now` (game seconds) for its entry's time.
    void ActivateLight(TrafficLightColor trafficLightType, float now);
    /// Switches the objects of the first entry of that colour; gives its time (0 without one).
    float SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    /// The next colour of the walk, or the turn of the half-cycle at its end.
    void NextSignal(float now);
    int CalculateNextLightIndex() const;
    /// The colour shown `phaseTime` seconds into a half-cycle, its remaining time and the walk.
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& localRedPhase) const;

    /// Puts the light in step with the clock at `now` (what enabling does).
    void Synchronise(float now);
    /// The physics step's check at `now`.
    void Advance(float now);

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    float CurrentSignalLength() const { return currentSignalLength; }
    float CycleTime() const { return cycleTime; }
    bool RedPhase() const { return redPhase; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0;
    bool redPhase = true;
    float cycleTime = 0;
    bool shown = false;
};

}  // namespace game::city::traffic
