// WeaponController: the slots, equipping, and the weapon list of NPC bodies.
#include <algorithm>
#include <map>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

namespace {

// The loadout in memory when no shop fills the ports (tests, a scene without progression).
std::map<std::string, int>& OwnLoadout() {
    static std::map<std::string, int> table;
    return table;
}

int LoadoutValue(const std::string& key) {
    if (Ports().LoadoutValue) return Ports().LoadoutValue(key);
    auto found = OwnLoadout().find(key);
    // A key that was never written reads as 0, the same as an empty slot, and the lookup adds no
    // entry.
    return found == OwnLoadout().end() ? 0 : found->second;
}

void SetLoadoutValue(const std::string& key, int itemId) {
    if (Ports().SetLoadoutValue)
        Ports().SetLoadoutValue(key, itemId);
    else
        OwnLoadout()[key] = itemId;
}

void ReturnInstance(WeaponSlot& slot) {
    if (!slot.WeaponInstance) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    // Without a pool, or when ReturnToPool gives false, the object is destroyed instead. The
    // reference is reset last because both ways still need it.
    if (!pool || !pool->ReturnToPool(*slot.WeaponInstance)) slot.WeaponInstance->Owner().Destroy();
    slot.WeaponInstance.Reset();
}

}  // namespace

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& incWeapon) { return SlotTypeOf(incWeapon.Type); }

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    // Both refusals come before anything is put away, so a refused choice leaves the weapon in
    // hand untouched.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    // The old weapon must be put away before currentWeapon changes, or the new one would be
    // unwired and the old one left active.
    DeInitWeapon(CurrentWeapon());
    // An empty slot is a valid choice: InitWeapon then returns at once, the hands are empty and
    // the index still moves.
    currentWeapon = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
}

void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) {
        auto* weapon = CurrentWeapon();
        // A locked set allows no change of weapon; the one in hand is only wired again, with its
        // picture, when the HUD shows another sprite.
        if (weapon && WeaponImage && WeaponImage->GetSprite() != weapon->image) InitWeapon();
        return;
    }
    DeInitWeapon(CurrentWeapon());
    const int fists = WeaponSet.FirstSlotOfType(WeaponSlotTypes::None);
    // A negative index means the set has no slot of this type, and the hands stay empty.
    // currentSlotIndex keeps the last slot picked through ChooseSlot.
    currentWeapon = fists < 0 ? engine::Ref<Weapon>() : WeaponSet.Slots[static_cast<std::size_t>(fists)].WeaponInstance;
    InitWeapon();
}

int WeaponController::EquipWeapon(int itemId, const engine::Template& weaponTemplate, int slotIndex, bool temporary) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return -1;
    const std::string key = KeyFromWeaponSlot(slotIndex);
    // The slot's instance is about to be returned to the pool, so the holder first lets go of it
    // and takes the fists.
    if (slotIndex == currentSlotIndex) ActivateFists();
    // Read before the overwrite, since it is the result: putting item 30 in a slot that held item
    // 12 returns 12.
    const int previous = LoadoutValue(key);
    SetLoadoutValue(key, itemId);
    // Only the address is kept, so the template must outlive its stay in the slot.
    WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponPrefab = &weaponTemplate;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // Looked up after UpdateWeaponSlotPlaceholder, because that call replaced the instance.
    if (auto* ranged =
            dynamic_cast<RangedWeapon*>(WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponInstance.Get()))
        ranged->IsFiniteAmmo = !temporary;
    UpdatePlayerStats();
    // A temporary weapon changes the loadout value but does not ask for a save here.
    if (!temporary && Ports().SaveLoadout) Ports().SaveLoadout();
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    SetLoadoutValue(KeyFromWeaponSlot(slotIndex), 0);
    auto& slot = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)];
    // With the template cleared as well, a later UpdateWeaponSlotPlaceholder leaves the slot empty
    // instead of making the weapon again.
    slot.WeaponPrefab = nullptr;
    ReturnInstance(slot);
    if (Ports().SaveLoadout) Ports().SaveLoadout();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    auto& slot = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)];
    // The old instance goes back even when there is no template to make a new one from.
    ReturnInstance(slot);
    if (!slot.WeaponPrefab) return;
    engine::SceneObject* made = nullptr;
    if (auto* pool = core::PoolManager::InstanceOrNull())
        made = &pool->GetFromPool(*slot.WeaponPrefab);
    else
        made = &TheWorld().Instantiate(*slot.WeaponPrefab);
    made->SetParent(slot.Placeholder ? slot.Placeholder.Get() : &Owner(), false);
    // A pooled copy can carry the transform of its last use, so position, rotation and scale are
    // reset under the new parent.
    made->SetLocalPosition(engine::Vec3(0));
    made->SetLocalRotation(engine::IdentityQuat());
    made->SetLocalScale(engine::Vec3(1));
    // A template without a Weapon on its root object leaves the slot's reference empty.
    if (auto* weapon = made->Get<Weapon>()) slot.WeaponInstance = engine::Ref<Weapon>(*weapon);
    // The copy waits inactive until InitWeapon takes it in hand.
    made->SetActive(false);
}

// The weapon list of NPC bodies.

Weapon* WeaponController::GetWeapon(int index) const {
    if (Weapons.empty()) return nullptr;
    const int size = static_cast<int>(Weapons.size());
    // Wraps any index into the list, negative ones too, as % keeps the sign: with 3 weapons, -1
    // gives (-1 + 3) % 3 = 2, and 4 gives 1.
    return Weapons[static_cast<std::size_t>(((index % size) + size) % size)].Get();
}

Weapon* WeaponController::GetWeapon(const std::string& name) const {
    for (const auto& weapon : Weapons)
        if (weapon && weapon->Owner().Name() == name) return weapon.Get();
    // An unknown name falls back to the first weapon, so a result does not prove that the name was
    // found.
    return Weapons.empty() ? nullptr : Weapons.front().Get();
}

void WeaponController::InitWeapon(int index) {
    DeInitWeapon(CurrentWeapon());
    auto* weapon = GetWeapon(index);
    currentWeapon = weapon ? engine::Ref<Weapon>(*weapon) : engine::Ref<Weapon>();
    InitWeapon();
}

void WeaponController::SwitchWeapon(bool right) {
    if (Weapons.size() < 2) return;
    currentWeaponIndex += right ? 1 : -1;
    // Only a negative index is corrected here; upwards it may pass the end, and GetWeapon wraps
    // it. With 3 weapons, a step right from 2 gives 3, which picks entry 0.
    if (currentWeaponIndex < 0) currentWeaponIndex += static_cast<int>(Weapons.size());
    InitWeapon(currentWeaponIndex);
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype weapArchetype) {
    // With fewer than two weapons there is nothing to switch to, so the answer is false even if
    // the only one matches.
    if (Weapons.size() < 2) return false;
    for (std::size_t i = 0; i < Weapons.size(); ++i) {
        auto* weapon = Weapons[i].Get();
        if (!weapon || weapon->Archetype != weapArchetype) continue;
        if (weapArchetype == WeaponArchetype::Ranged) {
            auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
            // A ranged weapon without ammunition is passed over, and the search goes on to the
            // next match.
            if (!ranged || ranged->AmmoCount() <= 0) continue;
        }
        // Kept in step so that the next SwitchWeapon counts from this weapon.
        currentWeaponIndex = static_cast<int>(i);
        InitWeapon(currentWeaponIndex);
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Weapon& newWeapon) {
    for (const auto& weapon : Weapons)
        if (weapon.Get() == &newWeapon) return;
    Weapons.emplace_back(newWeapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& oldWeapon) {
    ActivateWeaponByType(WeaponArchetype::Melee);
    // Drops every entry for this weapon; an authored list may hold it twice, though
    // AddWeaponInList adds no duplicates.
    std::erase_if(Weapons, [&](const engine::Ref<Weapon>& weapon) { return weapon.Get() == &oldWeapon; });
}

bool WeaponController::CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const {
    // The null test matters with empty hands, where null would otherwise equal the current weapon.
    return weapon && weapon == CurrentWeapon();
}

}  // namespace game::weapons
