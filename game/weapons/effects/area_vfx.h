#pragma once
// AreaVFX: the look of a damage area. It scales its particle systems with the area's radius: each
// axis by ScaleMultiplier times the radius (a zero multiplier keeps 1 on that axis). It follows a
// sample sphere collider when it has one, otherwise it grows between MinRadius and MaxRadius as a
// growing area does.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/weapons/effects/base_fx.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace game::weapons::effects {

class AreaVFX : public BaseFX {
public:
    static constexpr int ParticleSystemsCapacity = 10;

    bool DebugLog_AreaVFX = false;
    /// The objects whose particle systems it scales.
    std::vector<engine::Ref<engine::SceneObject>> EffectObjects;
    engine::Vec3 ScaleMultiplier{1, 1, 1};
    engine::Ref<engine::SphereCollider> SampleCollider;
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

    void SetAreaRadius(float radius);
    /// Starting and stopping also show and put away the particles.
    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
    float CurrentRadius() const { return currRadius; }

private:
    void OnStart() override;
    void OnStep() override;

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    float defaultRadius = 1;
    float currRadius = 1;
};

}  // namespace game::weapons::effects
