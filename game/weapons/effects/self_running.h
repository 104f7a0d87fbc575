#pragma once
// Small components that effect templates carry and that act on their own: an object that switches
// itself off after a delay, one that spins about its up axis, one that keeps facing the camera.

#include "engine/scene/component.h"

namespace game::weapons::effects {

/// Deactivates its object Delay seconds after each enabling.
class DelayedDisableObject final : public engine::Component {
public:
    float Delay = 1;

private:
    void OnEnable() override;
    void OnFrame() override;
    float delayTimer = 0;
};

/// Turns its object by degreesPerSecond about its own up axis.
class BetterRotationScript final : public engine::Component {
public:
    float degreesPerSecond = 120;

private:
    void OnFrame() override;
};

/// Turns its object to face the main camera, easing in on the unscaled frame time.
class FaceCamera final : public engine::Component {
private:
    void OnFrame() override;
};

}  // namespace game::weapons::effects
