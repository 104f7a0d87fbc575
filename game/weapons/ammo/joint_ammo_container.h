#pragma once
// JointAmmoContainer: the player's reserve of one ammunition kind, tied to the catalogue item that
// sells it. The count is the shop's: it is read from and written back to the shop's coin table
// under the item's id, so bought, picked-up and rewarded cartridges and those left after a reload
// all end in one stored number. EnergyAmmoContainer counts the player's stamina instead.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/weapons/core/weapon_enums.h"

namespace game::character::player {
class Player;
}

namespace game::weapons::ammo {

/// What a reserve needs of its catalogue item.
struct AmmoItem {
    int ID = 0;
    AmmoTypes AmmoType = AmmoTypes::None;
    int PerStackAmount = 1;
};

class JointAmmoContainer : public engine::Component {
public:
    AmmoItem GameItemAmmo;

    virtual int GetAmmoCount() const { return ammoCount; }
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    /// Writes the count into the shop's coin table under the item's id.
    void SaveAmmo() const;
    /// Reads the count from the shop's coin table and refreshes the player's ammunition label
    /// when the weapon in hand uses this reserve.
    void UpdateAmmo();

protected:
    int ammoCount = 0;
};

class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    bool IsPlayer = false;

    /// The player's stamina, whole units, when `IsPlayer`; the stored count otherwise.
    int GetAmmoCount() const override;

private:
    void OnCreate() override;
    /// The player's body, looked up again while there is none (a container set up after its
    /// creation, a body made later).
    character::player::Player* ThePlayer() const;

    mutable engine::Ref<character::player::Player> player;
};

}  // namespace game::weapons::ammo
