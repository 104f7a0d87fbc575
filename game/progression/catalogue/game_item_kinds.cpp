/*
 * Folds weapon and vehicle values into shared static extremes as each item's Init runs, and checks
 * bonuses against the player's current counters.
 */
#include "game/progression/catalogue/game_item_kinds.h"

#include <algorithm>

#include "game/core/profile/player_info_manager.h"
#include "game/weapons/core/weapon_table.h"

namespace game::progression::catalogue {

float GameItemWeapon::maxDamage = 0;
float GameItemWeapon::minAttackDelay = 0;
float GameItemVehicle::maxSpeed = 0;
float GameItemVehicle::maxAcceleration = 0;

void GameItemWeapon::Init() {
    if (const auto* entry = weapons::WeaponTable::Game().Find(Weapon)) {
        // Zero means not set: the weapon table fills it, while a value given on the item stays.
        if (Damage == 0) Damage = entry->Damage;
        if (AttackDelay == 0) AttackDelay = entry->AttackDelay;
    }
    // An item with damage 450 raises the maximum only to 300.
    maxDamage = std::min(std::max(maxDamage, Damage), DamageLimit);
    // Zero marks that no delay is recorded yet; taking the minimum with it would keep the result
    // at 0.
    if (minAttackDelay == 0)
        minAttackDelay = AttackDelay;
    else
        minAttackDelay = std::min(minAttackDelay, AttackDelay);
}

void GameItemVehicle::Init() {
    maxSpeed = std::max(maxSpeed, MaxSpeed);
    maxAcceleration = std::max(maxAcceleration, Acceleration);
}

bool GameItemBonus::CanBeBought() const {
    using core::PlayerInfoManager;
    const auto* counters = PlayerInfoManager::Instance();
    if (!counters) return false;
    switch (BonusType) {
        case BonusTypes::Money:
            // Widened before adding, so the sum cannot overflow int.
            return static_cast<long long>(counters->GetInfoValue(core::PlayerInfoType::Money)) + BonusValue <=
                   PlayerInfoManager::MoneyMaxValue;
        case BonusTypes::VIP:
            return counters->GetInfoValue(core::PlayerInfoType::VipLvL) < BonusValue;
        case BonusTypes::WeaponSlot:
            return true;
    }
    return true;
}

}  // namespace game::progression::catalogue
