/*
 * Answers which slots may be used, what they hold and which comes first for a type. A slot counts
 * as empty by its WeaponPrefab alone, whatever its WeaponInstance. Searches run in index order, so
 * the order of Slots decides between several matches.
 */
#include "game/weapons/core/weapon_slot.h"

#include "game/weapons/core/weapons_ports.h"

namespace game::weapons {

bool WeaponSlot::Available() const {
    if (BuyToUnlock == 0) return true;
    // With no ItemOwned port set, a slot that has a price counts as unlocked.
    return !Ports().ItemOwned || Ports().ItemOwned(BuyToUnlock);
}

// An index outside the slots also reads as empty, because WeaponInSlot gives null for it.
bool WeaponSet::SlotIsEmpty(int slotIndex) const { return WeaponInSlot(slotIndex) == nullptr; }

const engine::Template* WeaponSet::WeaponInSlot(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(Slots.size())) return nullptr;
    return Slots[static_cast<std::size_t>(slotIndex)].WeaponPrefab;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    for (std::size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].WeaponSlotType == type) return static_cast<int>(i);
    return -1;
}

// The pointer leads into Slots and dangles once that vector reallocates.
WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return index < 0 ? nullptr : &Slots[static_cast<std::size_t>(index)];
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    for (auto& slot : Slots)
        if (slot.WeaponSlotType == type && !slot.WeaponPrefab) return &slot;
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const auto& slot = Slots[i];
        // Universal has no lower priority: a free Universal slot at 0 wins over a free exact match
        // at 2.
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        if (fits && slot.Available() && !slot.WeaponPrefab) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game::weapons
