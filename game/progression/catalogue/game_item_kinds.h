#pragma once
// The plain kinds of the catalogue: weapons, vehicles, packs and bonuses. Wearables, abilities and
// power-ups have headers of their own.

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/ref.h"
#include "game/character/damage/weapon_name_list.h"
#include "game/progression/catalogue/game_item.h"
#include "game/vehicles/vehicle_kinds.h"

namespace game::progression::catalogue {

class GameItemWeapon final : public GameItem {
public:
    /// The strongest damage any weapon item reached, at most DamageLimit, and the shortest attack
    /// delay; both for the shop's comparison bars. They grow over the whole process.
    static constexpr float DamageLimit = 300;
    static float maxDamage;
    static float minAttackDelay;

    GameItemWeapon() { Type = ItemsTypes::Weapon; }

    character::damage::WeaponNameList Weapon = character::damage::WeaponNameList::None;
    /// The weapon's damage and attack delay, as its template has them.
    float Damage = 0;
    float AttackDelay = 0;

    void Init() override;
};

class GameItemVehicle final : public GameItem {
public:
    static float maxSpeed;
    static float maxAcceleration;

    GameItemVehicle() { Type = ItemsTypes::Vehicle; }

    vehicles::VehicleList VehiclePrefab = vehicles::VehicleList::None;
    float MaxSpeed = 0;
    float Acceleration = 0;

    void Init() override;
};

/// Equipping a pack gives every packed item.
class GameItemPack final : public GameItem {
public:
    GameItemPack() { Type = ItemsTypes::Pack; }

    std::vector<int> PackedItems;
};

enum class BonusTypes { VIP = 0, Money = 1, WeaponSlot = 2 };
BOOST_DESCRIBE_ENUM(BonusTypes, VIP, Money, WeaponSlot)

class GameItemBonus final : public GameItem {
public:
    GameItemBonus() { Type = ItemsTypes::Bonus; }

    BonusTypes BonusType = BonusTypes::Money;
    int BonusValue = 1;

    /// Money: not past the money maximum; VIP: only a higher level than the player has.
    bool CanBeBought() const override;
};

}  // namespace game::progression::catalogue
