#pragma once
// DriverStatus: the hit-box at a driver's seat, standing in for a seated driver whose own body has
// no collider. It takes over the driver's health, defence and side; hits on the player's seat go
// on to the player's body unchanged (its defence applies there), hits on a traffic driver's seat
// are taken here. An armoured vehicle shields its driver from everything but scripted kills,
// except a player in the transforming robot. Its death kills the driver, and the hit-box goes back
// to its pool.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class SceneObject;
}

namespace game::vehicles {
class DummyDriver;
}

namespace game::character::driver {

class DriverStatus final : public damage::HitEntity {
public:
    /// The driver is the player.
    bool IsPlayer = false;
    /// The vehicle protects its driver (the inverse of the vehicle's DriverIsVulnerable).
    bool InArmoredVehicle = false;

    /// Alive for one driver: a traffic driver's seated figure, or the player's body.
    void Init(engine::SceneObject& driver, bool Vulnerable);

    void OnHit(damage::DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override;
    /// The driver's own table, shared (a buff or an upgrade bought while seated applies at once);
    /// the seat's own while it stands for nobody.
    const damage::Defence& DefenceTable() const override;

private:
    engine::Ref<vehicles::DummyDriver> dummyDriver;
    /// The player's body, none for a traffic driver.
    engine::Ref<HitEntity> playerScript;
    /// The status whose defence table this seat uses.
    engine::Ref<HitEntity> defenceSource;
};

}  // namespace game::character::driver
