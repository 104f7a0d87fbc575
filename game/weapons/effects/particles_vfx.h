#pragma once
// The particle kinds of the timed effect: BaseParticlesVFX plays its particle systems while it
// runs; BaseComboVFX also fires one particle of each one-shot system at the start; TrailedComboVFX
// also shows its trails while it runs. BaseGameObjectsVFX shows a set of objects instead.

#include <vector>

#include "engine/base/ref.h"
#include "game/weapons/effects/base_fx.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
}  // namespace engine

namespace game::weapons::effects {

class BaseParticlesVFX : public BaseFX {
public:
    bool DebugLog_BaseParticlesVFX = false;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    bool DebugLog_BaseComboVFX = false;
    std::vector<engine::Ref<engine::ParticleSystem>> OneshotParticles;

    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
public:
    bool DebugLog_TrailedComboVFX = false;
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseGameObjectsVFX : public BaseFX {
public:
    bool DebugLog_BaseGameObjectsVFX = false;
    std::vector<engine::Ref<engine::SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

}  // namespace game::weapons::effects
