#pragma once
// EffectAreaProjectile: a ballistic projectile that also leaves a damage area where it lands. The
// area goes back to its pool after its duration and ReturnToPoolDelay; a projectile returned
// without contact lends no area.

#include "engine/base/ref.h"
#include "game/weapons/projectiles/ballistic_projectile.h"

namespace game::weapons::explosions {
class EffectArea;
}

namespace game::weapons::projectiles {

class EffectAreaProjectile final : public BallisticProjectile {
public:
    const engine::Template* AreaEffectPrefab = nullptr;
    float ReturnToPoolDelay = 5;

    void DeInit() override;

private:
    void OnContact(const engine::Contact& contact) override;

    engine::Ref<engine::SceneObject> effectArea;
    engine::Ref<explosions::EffectArea> effectAreaScript;
};

}  // namespace game::weapons::projectiles
