#pragma once
// Loadout: what the hero has equipped: the item in each weapon slot ("WeaponSlot" + index), the
// wearable in each of the 26 body and attachment slots, and the 3 active and 5 passive
// superpowers (0 = empty everywhere). Stored whole as one value under "Loadout" on every change.

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/character/setup/stuff_helper.h"

namespace game::progression::loadout {

using character::setup::SkinSlot;

struct Loadout {
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static constexpr const char* loadoutSavingKey = "Loadout";

    std::map<std::string, int> Weapons;
    std::map<std::string, int> Skin;
    std::vector<int> ActiveSuperpowers = std::vector<int>(3, 0);
    std::vector<int> PasiveSuperpowers = std::vector<int>(5, 0);

    /// A fresh loadout: no weapons, every skin key at 0.
    static Loadout New();
    static const std::string& KeyFromSkinSlot(SkinSlot slot);
    /// The skin keys in the order a fresh loadout lists them.
    static const std::vector<SkinSlot>& SkinSlots();
    static std::string KeyFromWeaponSlot(int slotIndex) { return WeaponsKeyPrefix + std::to_string(slotIndex); }

    /// The distinct non-zero skin ids, in key order.
    std::vector<int> GetEquipedSkinIDs() const;
    int IdInSkinSlot(SkinSlot slot) const;

    bool operator==(const Loadout&) const = default;
};
BOOST_DESCRIBE_STRUCT(Loadout, (), (Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers))

/// The current loadout (read from the save on first use) and its storing.
struct PlayerStoreProfile {
    static Loadout& CurrentLoadout();
    static void SaveLoadout();
    /// Reads the stored loadout; a missing or unreadable one gives a fresh loadout (nothing stored).
    static void LoadLoadout();
    static void ClearLoadout();
};

}  // namespace game::progression::loadout
