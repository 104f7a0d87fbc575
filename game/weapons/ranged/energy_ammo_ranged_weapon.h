#pragma once
// EnergyAmmoRangedWeapon: a beam weapon paid with the player's stamina. In the player's hands its
// magazine is the number of shots the stamina pays for and it never reloads; in other hands it
// shoots from its magazine for free. Putting it away changes nothing.
//
// The player's damage bonus is applied to the authored damage, taken at the weapon's first draw,
// so drawing it again never raises the damage further.

#include <string>

#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    /// Stamina a shot of the player costs.
    float EnergyPerShot = 1;

    void DeInit() override {}
    int AmmoInCartridgeCount() const override;
    void SetAmmoInCartridgeCount(int count) override { ammoInCartridgeCount = count; }
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
};

}  // namespace game::weapons
