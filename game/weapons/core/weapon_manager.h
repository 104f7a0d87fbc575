#pragma once
// WeaponManager: one per game scene. It lights the muzzle flash under the muzzle of each shot for
// FlashDuration seconds, emits the shot's muzzle effect by its kind and the bullet or laser trace,
// and closes the weapon-choice panel.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/weapons/core/weapon_enums.h"

namespace engine {
class Light;
class SceneObject;
}  // namespace engine

namespace game::weapons {

class ShotEffect;

class WeaponManager final : public engine::Component {
public:
    static constexpr float TracerDestroyTime = 1;

    engine::Ref<engine::Light> FlashLight;
    /// Components that implement ShotEffect.
    engine::Ref<engine::Component> GunShotSfx;
    engine::Ref<engine::Component> LaserShotSfx;
    engine::Ref<engine::Component> AlternativeLaserShotSfx;
    /// The bullet and laser traces (ShotEffect components).
    engine::Ref<engine::Component> TraceSfx;
    engine::Ref<engine::Component> LaserTraceSfx;
    /// Gates only the countdown that puts the light out: off, the light burns until the next reset.
    bool DoFlash = true;
    float FlashDuration = 0.1f;
    engine::Ref<engine::SceneObject> chooseWeaponPanel;

    static WeaponManager* Instance();

    void StartShootSFX(engine::SceneObject& parent, ShotSFXType type);
    void StopShootSFX();
    void ResetShootSFX();
    ShotEffect* GetShotSFX(ShotSFXType type) const;
    void StartTraceSfx(engine::SceneObject& parent, engine::Vec3 shootDirection, float traceLength, bool energy);
    void CloseWeaponPanel();

    bool IsFlashing() const { return isFlashing; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace game::weapons
