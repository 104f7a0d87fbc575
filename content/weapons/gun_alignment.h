#pragma once
// GunAlignment: on a ranged weapon's "Hold", after the animation has posed the hand: the barrel
// points where its owner looks (the player: along the camera's view, never backwards; others:
// their forward), the grip staying in the hand. The aim clips of the families hold the hand
// differently; the barrel follows the look in all of them.

#include "engine/scene/component.h"

namespace content::weapons {

class GunAlignment final : public engine::Component {
private:
    void OnAfterFrame() override;
};

}  // namespace content::weapons
