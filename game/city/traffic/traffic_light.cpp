/*
 * Runs a light as a small state machine on game time. Creation halves the end times and sums the
 * half-cycle, and until that sum is positive Synchronise and Advance do nothing. Enabling works
 * out colour, direction of walk and remaining time from the clock alone. After that each step
 * compares the clock with lastSignalChangeTime plus currentSignalLength, and NextSignal moves one
 * entry on or turns the walk round.
 */
#include "game/city/traffic/traffic_light.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::city::traffic {

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }
// A step lands on the switching time up to rounding.
constexpr float SwitchTolerance = 1e-4f;
}  // namespace

void TrafficLight::OnCreate() {
    if (!LightAndObjects.empty()) {
        // Times of 30, 4 and 20 become 15, 4 and 10, a half-cycle of 29 seconds. A lone entry is
        // first and last at once and is halved just once.
        LightAndObjects.front().ActiveTime *= 0.5f;
        if (LightAndObjects.size() > 1) LightAndObjects.back().ActiveTime *= 0.5f;
    }
    cycleTime = 0;
    for (LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (auto& object : entry.Objects)
            if (object) object->SetActive(false);
    }
}

void TrafficLight::OnEnable() { Synchronise(Now()); }

void TrafficLight::OnStep() { Advance(Now()); }

void TrafficLight::Synchronise(float now) {
    if (cycleTime <= 0 || LightAndObjects.empty()) return;
    // With times 15, 4 and 10, now = 40 gives phase 11 in cycle 1, an odd one. A RedFirst light
    // then walks from green, so yellow holds 10 to 14 and has 3 seconds left.
    const float phase = std::fmod(now, cycleTime);
    const bool evenCycle = static_cast<long long>(std::floor(now / cycleTime)) % 2 == 0;
    float remaining = 0;
    bool localRedPhase = true;
    const TrafficLightColor colour = CalculateCurrentColor(phase, evenCycle, remaining, localRedPhase);
    redPhase = localRedPhase;
    ActivateLight(colour, now);
    // Has to follow ActivateLight, which stores the entry's whole time: 4 instead of the 3 left
    // would put the light behind the clock.
    currentSignalLength = remaining;
}

void TrafficLight::Advance(float now) {
    if (cycleTime <= 0) return;
    if (now + SwitchTolerance >= lastSignalChangeTime + currentSignalLength) NextSignal(now);
}

TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle,
                                                                    float& signalLength, bool& localRedPhase) const {
    localRedPhase = RedFirst == evenCycle;
    signalLength = 0;
    const int count = static_cast<int>(LightAndObjects.size());
    if (count == 0) return TrafficLightColor::None;
    // Lay the entries' times end to end from 0, upward while red comes first, else downward; the
    // entry whose interval holds the phase is shown, for what is left of its interval.
    float start = 0;
    int index = localRedPhase ? 0 : count - 1;
    const int step = localRedPhase ? 1 : -1;
    for (int visited = 0; visited < count; ++visited, index += step) {
        const LightObjects& entry = LightAndObjects[static_cast<std::size_t>(index)];
        const bool last = visited == count - 1;
        // Rounding can leave the phase at or past the end of the summed times; the last entry then
        // takes it, with a length held at 0 or above.
        if (phaseTime < start + entry.ActiveTime || last) {
            signalLength = std::max(0.0f, entry.ActiveTime - (phaseTime - start));
            return entry.TrafficLight;
        }
        start += entry.ActiveTime;
    }
    return TrafficLightColor::None;
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType, float now) {
    // Off before on, so showing the same colour again leaves its objects lit. Before the first
    // activation currentTrafficLight is just its default, with nothing to switch off.
    if (shown && currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(trafficLightType, true);
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = now;
    shown = true;
}

float TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    for (LightObjects& entry : LightAndObjects) {
        if (entry.TrafficLight != trafficLightType) continue;
        for (auto& object : entry.Objects)
            if (object) object->SetActive(activate);
        return entry.ActiveTime;
    }
    return 0;
}

int TrafficLight::CalculateNextLightIndex() const {
    // Relies on the colour's value being its entry's index. A result of -1 or the entry count
    // tells NextSignal that the half-cycle is over.
    const int current = static_cast<int>(currentTrafficLight);
    return redPhase ? current + 1 : current - 1;
}

void TrafficLight::NextSignal(float now) {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < static_cast<int>(LightAndObjects.size())) {
        ActivateLight(LightAndObjects[static_cast<std::size_t>(next)].TrafficLight, now);
        return;
    }
    // The turn of the half-cycle: the end colour stays for its whole halved time.
    redPhase = !redPhase;
    lastSignalChangeTime = now;
    const int current = static_cast<int>(currentTrafficLight);
    if (current >= 0 && current < static_cast<int>(LightAndObjects.size()))
        currentSignalLength = LightAndObjects[static_cast<std::size_t>(current)].ActiveTime;
}

}  // namespace game::city::traffic
