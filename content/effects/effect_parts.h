#pragma once
// Parts that the combat effects' objects carry: the camera's push near a blast, and the streak of a
// bullet's trace (a short bright line that races from the muzzle along the shot).

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/weapons/effects/burstable.h"

namespace engine {
class LineRenderer;
}

namespace content::effects {

/// Hands the scene's weapon manager the muzzle flashes and traces it has not been given, once the
/// scene has started (whichever of the two was built first).
class ShotEffectsWiring final : public engine::Component {
public:
    engine::Ref<engine::Component> GunShot, LaserShot, AlternativeLaserShot, Trace, LaserTrace;

private:
    void OnStart() override;
};

/// Forgets the particles of a lent look when it goes back to its pool, so nothing of its last
/// showing (or of its making, inside the pool) is drawn when it is lent again.
class ClearParticlesOnReturn final : public engine::Component {
private:
    void OnDisable() override;
};

/// Pushes and shakes the game camera once when its blast appears within Reach metres of it.
class BlastCameraPush final : public engine::Component {
public:
    float Reach = 45;

private:
    void OnEnable() override;
    void OnFrame() override;
    bool pending = false;
};

/// A streak Length metres long flying Speed metres a second along the object's forward axis from
/// where the effect was placed, for LifeTime seconds.
class TracerStreak final : public engine::Component, public game::weapons::effects::Burstable {
public:
    float Speed = 240;
    float Length = 5;
    float LifeTime = 0.12f;

    void Burst() override;

private:
    void OnFrame() override;
    void Place(float travelled);

    engine::Ref<engine::LineRenderer> line;
    engine::Vec3 start{0};
    engine::Vec3 direction{0, 0, 1};
    float age = -1;
};

}  // namespace content::effects
