/*
 * Keeps the list of reserves, finds them by kind or by item id, and moves counts between them and
 * the shop. The public operations on reserves run Init first, directly or through GetContainer, so
 * the authored reserves are in the list before anything is searched or added. A count changed in
 * memory reaches the shop only through SaveAmmo, and UpdateAmmo goes the other way.
 */
#include "game/weapons/ammo/ammo_manager.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/registered_instance.h"
#include "game/progression/shop/shop_manager.h"
#include "game/weapons/ammo/ammo_names.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons::ammo {

using progression::shop::ShopManager;

// The scene is searched only while nothing is registered; a store found that way is registered, so
// later calls return at once.
AmmoManager* AmmoManager::Instance() {
    auto& registered = core::RegisteredInstance<AmmoManager>();
    if (registered) return registered.Get();
    auto* world = engine::World::CurrentOrNull();
    auto* found = world ? world->FindComponent<AmmoManager>(true) : nullptr;
    if (found) registered = engine::Ref<AmmoManager>(*found);
    return found;
}

void AmmoManager::OnCreate() { core::RegisteredInstance<AmmoManager>() = engine::Ref<AmmoManager>(*this); }

void AmmoManager::Init() {
    if (inited) return;
    // Set before the loop, because UpdateAmmo below refreshes the weapon label, and a call back
    // into the store from there must not collect the reserves twice.
    inited = true;
    for (auto* container : Owner().GetAllInChildren<JointAmmoContainer>(true)) {
        ammoContainers.emplace_back(*container);
        container->UpdateAmmo();
    }
}

void AmmoManager::CreateContainer(const AmmoItem& item) {
    Init();
    // One reserve per kind: a further item of a kind already held changes nothing.
    if (GetContainer(item.AmmoType)) return;
    auto& container = Owner().AddChild(std::string(AmmoTypeName(item.AmmoType))).Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    // The reserve starts from what the shop has stored for the item, so the next store of its
    // count keeps the saved cartridges; one stack only for an item the shop has never held.
    const bool stored = ShopManager::HasBIValue(item.ID, false);
    container.SetAmmoCount(stored ? ShopManager::GetBIValue(item.ID, false) : item.PerStackAmount);
    ammoContainers.emplace_back(container);
}

void AmmoManager::AddContainer(const AmmoItem& item) {
    Init();
    for (const auto& container : ammoContainers)
        if (container && container->GameItemAmmo.ID == item.ID) {
            container->SetAmmoCount(container->AmmoCount() + container->GameItemAmmo.PerStackAmount);
            return;
        }
    CreateContainer(item);
}

JointAmmoContainer* AmmoManager::GetContainer(AmmoTypes neededType) {
    Init();
    for (const auto& container : ammoContainers)
        if (container && container->GameItemAmmo.AmmoType == neededType) return container.Get();
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes neededType) { AddAmmoAmount(neededType, 0, true); }

void AmmoManager::AddAmmo(AmmoTypes neededType, int count) { AddAmmoAmount(neededType, count, false); }

// With 30 held and a stack of 12, a one-stack call gives 42 and ignores count; a call with count 5
// gives 35.
void AmmoManager::AddAmmoAmount(AmmoTypes neededType, int count, bool oneStack) {
    // None must stop here, since the label refresh would take it to mean any ranged weapon.
    if (neededType == AmmoTypes::None) return;
    JointAmmoContainer* container = GetContainer(neededType);
    if (container)
        container->SetAmmoCount(container->AmmoCount() + (oneStack ? container->GameItemAmmo.PerStackAmount : count));
    RefreshPlayerAmmoText(neededType);
    // Saved last, so the stored number already includes the addition.
    if (container) container->SaveAmmo();
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType) {
    if (auto* container = GetContainer(neededType)) container->UpdateAmmo();
}

// ---- Reserves ---------------------------------------------------------------------------------------

void JointAmmoContainer::SaveAmmo() const { ShopManager::SetBIValue(GameItemAmmo.ID, GetAmmoCount()); }

void JointAmmoContainer::UpdateAmmo() {
    // The shop's number replaces the one in memory, so a change that was not saved before this
    // call is lost.
    ammoCount = ShopManager::GetBIValue(GameItemAmmo.ID, false);
    RefreshPlayerAmmoText(GameItemAmmo.AmmoType);
}

void RefreshPlayerAmmoText(AmmoTypes type) {
    HitEntity* player = Ports().Player ? Ports().Player() : nullptr;
    auto* holder = player ? player->Owner().Get<WeaponController>() : nullptr;
    auto* weapon = holder ? dynamic_cast<RangedWeapon*>(holder->CurrentWeapon()) : nullptr;
    // A non-null weapon implies a holder, so holder needs no test of its own.
    if (weapon && (type == AmmoTypes::None || weapon->AmmoType == type)) holder->UpdateAmmoText();
}

}  // namespace game::weapons::ammo
