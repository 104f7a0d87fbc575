#pragma once
// PickupHover: lifts its object gently up and down (a pickup's model and glow), each pickup at its
// own phase so a row of them does not bob in step.

#include "engine/scene/component.h"

namespace content::pickups {

class PickupHover final : public engine::Component {
public:
    float Height = 0.08f;  ///< Metres above and below the rest height.
    float Period = 2.4f;   ///< Seconds for one rise and fall.

private:
    void OnEnable() override;
    void OnFrame() override;

    float restHeight = 0;
    float phase = 0;
    bool rested = false;
};

}  // namespace content::pickups
