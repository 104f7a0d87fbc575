#pragma once
// The kinds of pickup and what taking each gives. Money and gems go through the player's counters
// with the VIP bonus; each take writes its line into the game screen's log.

#include <string>

#include "game/progression/pickups/pick_up.h"
#include "game/progression/pickups/pickup_types.h"
#include "game/weapons/core/weapon_enums.h"

namespace game::progression::pickups {

/// A random sum between the manager's MinMoney and MaxMoney.
class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
};

/// A fixed sum, paid on top of the random one of every money pickup.
class CustomMoneyPickup final : public MoneyPickup {
public:
    int MoneyAmount = 1000;
    void TakePickUp() override;
};

/// One shop stack of its ammunition.
class BulletsPickup final : public PickUp {
public:
    weapons::AmmoTypes BulletType = weapons::AmmoTypes::mm9;
    void TakePickUp() override;
};

/// A share of the player's maximum health; left lying while the player is unhurt.
class HealthPickup final : public PickUp {
public:
    HealthPackType HealthPackType = HealthPackType::Small;
    /// The share of the maximum health a pack of that size heals (0 for Random).
    static float Fraction(pickups::HealthPackType type);
    void TakePickUp() override;
};

/// Stamina for the player.
class EnergyPickup final : public PickUp {
public:
    float enegryCountInPickUp = 35;
    void TakePickUp() override;
};

/// One item of a collection, placed by a collectibles respawner; 300 money as well.
class CollectionPickup final : public PickUp {
public:
    static constexpr int CollectMoney = 300;
    CollectionTypes CollectionType = CollectionTypes::Pictures;
    void TakePickUp() override;
};

/// The log's name of an ammunition kind; empty for a kind outside the table.
std::string AmmoLogName(weapons::AmmoTypes type);

}  // namespace game::progression::pickups
