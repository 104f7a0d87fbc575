#pragma once
// The slots of a body's weapon holder, and the record of its pending attack request.
//
// By convention slot 1 holds the melee weapon whose stats the player's upgrades refresh, and the
// bare hands sit in the first slot of type None.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/core/weapon_enums.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::weapons {

using character::damage::HitEntity;
class Weapon;

struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    /// The weapon template equipped here; none: the slot is empty.
    const engine::Template* WeaponPrefab = nullptr;
    /// The pooled instance made from it, under the placeholder (or an authored one, like the fists).
    engine::Ref<Weapon> WeaponInstance;
    /// Usually a hand bone.
    engine::Ref<engine::SceneObject> Placeholder;
    /// The catalogue item that must be owned before the slot can be used; 0: always available.
    int BuyToUnlock = 0;

    /// True without BuyToUnlock, else whether the shop owns that item.
    bool Available() const;
};

struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    /// While set no slot change, equip or unequip takes effect.
    bool Locked = false;

    bool SlotIsEmpty(int slotIndex) const;
    /// The slot's template; none for an index outside the slots.
    const engine::Template* WeaponInSlot(int slotIndex) const;
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    /// The first slot of exactly that type without a template.
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// The first available slot of that type or Universal without a template; -1 for none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

/// The last recorded attack request; never cleared, so every animation callback repeats it.
struct AttackTargetParameters {
    AttackMethod Method = AttackMethod::None;
    engine::Ref<character::damage::HitEntity> Victim;
    engine::Vec3 Direction{0};
};

}  // namespace game::weapons
