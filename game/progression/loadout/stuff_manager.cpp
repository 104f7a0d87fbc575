/*
 * Equips and removes items, and brings the hero's look and stats in line with the loadout.
 * EquipItem picks the handling by item type; wearables and abilities then pull each other in or
 * out through their related ids, with flags that stop the mutual calls from looping. Skin changes
 * are written to the loadout first, and the bodies are redrawn and bonuses summed from it
 * afterwards. Init reads the save and then EquipAll replays it onto the hero, so the hero's helper
 * has to exist by then for anything to be equipped.
 */
#include "game/progression/loadout/stuff_manager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/setup/stuff_helper.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_ammo.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/loadout/loadout.h"
#include "game/progression/loadout/outfit_paint.h"
#include "game/progression/loadout/player_ability_manager.h"
#include "game/progression/powerups/game_item_power_up.h"
#include "game/progression/shop/shop_manager.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapon_enums.h"
#include "game/weapons/core/weapon_table.h"

namespace game::progression::loadout {

using namespace catalogue;
using character::setup::StuffHelper;

// Process-wide hooks that the equip code tests before calling. An unset dialog hook makes
// EquipItem choose the ability slot itself; an unset template hook means the weapon or vehicle is
// not equipped.
StuffPorts& Ports() {
    static StuffPorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = StuffPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

namespace {

Loadout& Current() { return PlayerStoreProfile::CurrentLoadout(); }

// Id 0 marks an empty slot and gives nullptr without a lookup. Callers pass the result straight to
// dynamic_cast, which keeps a null pointer null, so one check covers empty, unknown and wrong-kind
// ids.
GameItem* Item(int id) {
    auto* catalogue = ItemsManager::Instance();
    return catalogue && id != 0 ? catalogue->GetItem(id) : nullptr;
}

character::owner::PlayerManager* Players() { return character::owner::PlayerManager::Instance(); }

weapons::WeaponController* Holder() {
    auto* players = Players();
    return players ? dynamic_cast<weapons::WeaponController*>(players->DefaultWeaponController()) : nullptr;
}

StuffHelper* HeroHelper() {
    auto* players = Players();
    return players ? dynamic_cast<StuffHelper*>(players->DefaultStuffHelper()) : nullptr;
}

StuffHelper* RagdollHelper() {
    auto* players = Players();
    return players ? dynamic_cast<StuffHelper*>(players->DefaultRagdollStuffHelper()) : nullptr;
}

// The weapon slot whose loadout entry holds the id, or -1.
int WeaponSlotOf(int id) {
    for (const auto& [key, value] : Current().Weapons)
        if (value == id && key.starts_with(Loadout::WeaponsKeyPrefix))
            return std::atoi(key.c_str() + std::char_traits<char>::length(Loadout::WeaponsKeyPrefix));
    return -1;
}

// The slot type follows from the weapon's class in the weapon table. Without a holder or a table
// entry the result is -1, the same as for no usable slot to callers, which test for >= 0.
int EmptySlotFor(const GameItemWeapon& weapon) {
    auto* holder = Holder();
    const auto* entry = weapons::WeaponTable::Game().Find(weapon.Weapon);
    if (!holder || !entry) return -1;
    return holder->WeaponSet.GetEmptySlotOfTypeInt(weapons::SlotTypeOf(entry->Class));
}

void ApplyBonus(GameItemBonus& bonus) {
    auto* counters = core::PlayerInfoManager::Instance();
    if (!counters) return;
    using core::PlayerInfoType;
    switch (bonus.BonusType) {
        case BonusTypes::Money:
            // The sum is made in long long because it can leave the int range: 2000000000 plus
            // 500000000 would overflow. The cap is applied before the value is narrowed back.
            counters->SetInfoValue(
                PlayerInfoType::Money,
                static_cast<int>(std::min<long long>(
                    static_cast<long long>(counters->GetInfoValue(PlayerInfoType::Money)) + bonus.BonusValue,
                    core::PlayerInfoManager::MoneyMaxValue)));
            break;
        case BonusTypes::VIP:
            // A VIP bonus only raises the level: at level 3 a bonus of 2 changes nothing.
            if (bonus.BonusValue > counters->GetInfoValue(PlayerInfoType::VipLvL))
                counters->SetInfoValue(PlayerInfoType::VipLvL, bonus.BonusValue);
            break;
        case BonusTypes::WeaponSlot:
            break;
    }
}

}  // namespace

void StuffManager::Init() {
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

// Acts as a toggle for most wearable and switchable items: using one that is on takes it off.
// equipOnly suppresses this for weapons, clothes and accessories; abilities and power-ups do not
// consult it.
void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    if (!item) return;
    switch (item->Type) {
        case ItemsTypes::Weapon:
            if (auto* weapon = dynamic_cast<GameItemWeapon*>(item))
                EquipWeaponItem(*weapon, equipOnly);
            else
                engine::log::Warn("Trying to proceed unknown item as weapon.");
            break;
        case ItemsTypes::PatronContainer:
            if (auto* ammo = weapons::ammo::AmmoManager::Instance())
                if (const auto* container = dynamic_cast<const catalogue::GameItemAmmo*>(item))
                    ammo->UpdateAmmo(container->AmmoType);
            break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            if (auto* skin = dynamic_cast<GameItemSkin*>(item)) {
                // With equipOnly a worn item is equipped again instead of removed, which is how
                // EquipAll replays the saved outfit.
                if (AlredyEquiped(*skin) && !equipOnly)
                    UnequipSkin(*skin, true, false);
                else
                    EquipSkin(*skin, false);
            } else {
                engine::log::Warn("Trying to proceed unknown item as skin.");
            }
            break;
        case ItemsTypes::Ability:
            if (auto* ability = dynamic_cast<GameItemAbility*>(item)) {
                if (PlayerAbilityManager::IsAbilityAdded(*ability))
                    UnequipAbility(*ability, true);
                else if (Ports().OpenAbilityDialog)
                    Ports().OpenAbilityDialog(*ability);
                else
                    EquipAbility(*ability, -1);
            } else {
                engine::log::Warn("Trying to proceed unknown item as ability.");
            }
            // Leaves before the shared tail; AddAbility and RemoveAbility have stored the loadout
            // themselves, and an opened dialog has changed nothing yet.
            return;
        case ItemsTypes::Pack:
            if (auto* pack = dynamic_cast<GameItemPack*>(item)) {
                // Packed ids that the catalogue does not know are skipped, and the rest are still
                // given.
                for (int id : pack->PackedItems)
                    if (auto* packed = Item(id)) shop::ShopManager::Give(*packed, false);
            } else {
                engine::log::Warn("Trying to proceed unknown item as ItemPack.");
            }
            break;
        case ItemsTypes::Bonus:
            if (auto* bonus = dynamic_cast<GameItemBonus*>(item))
                ApplyBonus(*bonus);
            else
                engine::log::Warn("Trying to proceed unknown item as bonus.");
            break;
        case ItemsTypes::PowerUp:
            if (auto* powerUp = dynamic_cast<powerups::GameItemPowerUp*>(item)) {
                if (powerUp->isActive)
                    powerUp->Deactivate();
                else
                    powerUp->Activate();
            } else {
                engine::log::Warn("Trying to proceed unknown item as PowerUp.");
            }
            break;
        case ItemsTypes::Vehicle:
            if (auto* vehicle = dynamic_cast<GameItemVehicle*>(item)) {
                auto* garage = vehicles::GarageManager::Instance();
                const auto* prefab =
                    Ports().VehicleTemplate ? Ports().VehicleTemplate(vehicle->VehiclePrefab) : nullptr;
                if (garage && prefab) garage->SetVehicle(vehicle->ID, *prefab);
            } else {
                engine::log::Warn("Trying to proceed unknown item as vehicle.");
            }
            break;
        default:
            engine::log::Error("Unknown item type");
            return;
    }
    // Runs after the change, because the bonuses are summed from what the loadout now holds.
    CalculateBonusStats();
    PlayerStoreProfile::SaveLoadout();
}

// A weapon already in the loadout is taken out, or left as it is with equipOnly. A new one goes in
// only when a slot of its type is free and the shop is closed; no other weapon is pushed out here.
void StuffManager::EquipWeaponItem(GameItemWeapon& weapon, bool equipOnly) {
    const int slot = WeaponSlotOf(weapon.ID);
    if (slot >= 0) {
        if (!equipOnly)
            if (auto* holder = Holder()) holder->UnEquipWeapon(slot);
        return;
    }
    if (!CanEquipInstantly(weapon, false) || shop::ShopManager::IsOpen()) return;
    const int empty = EmptySlotFor(weapon);
    // Passing true skips the save inside EquipWeapon, since EquipItem saves once at its end.
    if (empty >= 0) EquipWeapon(&weapon, empty, true);
}

// Without equipOnly this handles a choice of slot. For a weapon in slot 2, choosing 2 only takes
// it out, while choosing 4 takes it out of 2 and equips it in 4. With equipOnly the removal and
// the save are both skipped.
void StuffManager::EquipWeapon(GameItemWeapon* weaponItem, int slotIndex, bool equipOnly) {
    if (!weaponItem) return;
    auto* holder = Holder();
    if (!holder) return;
    const int slot = WeaponSlotOf(weaponItem->ID);
    if (slot >= 0 && !equipOnly) {
        holder->UnEquipWeapon(slot);
        if (slot == slotIndex) return;
    }
    const auto* prefab = Ports().WeaponTemplate ? Ports().WeaponTemplate(weaponItem->Weapon) : nullptr;
    if (!prefab) return;
    holder->EquipWeapon(weaponItem->ID, *prefab, slotIndex, false);
    if (!equipOnly) PlayerStoreProfile::SaveLoadout();
}

void StuffManager::EquipSkin(GameItemSkin& skin, bool withoutUpdate) {
    auto& current = Current();
    for (SkinSlot slot : skin.OccupiedSlots) {
        // Displaced items are removed completely before the new ids are written. If coat 12 fills
        // Body and Arms and vest 20 needs only Body, both slots drop to 0 and then Body becomes
        // 20. Writing first would let the removal zero the slot just taken.
        auto* other = dynamic_cast<GameItemSkin*>(Item(current.IdInSkinSlot(slot)));
        if (other && other != &skin) UnequipSkin(*other, true, true);
    }
    for (SkinSlot slot : skin.OccupiedSlots) current.Skin[Loadout::KeyFromSkinSlot(slot)] = skin.ID;
    // Related accessories go through the same displacement, but with redrawing held back so that
    // the outermost call redraws once for the whole set.
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin))
        for (int id : clothes->RelatedAccesories)
            if (auto* accessory = dynamic_cast<GameItemSkin*>(Item(id))) EquipSkin(*accessory, true);
    if (!withoutUpdate) RedrawBodies();
    PlayerStoreProfile::SaveLoadout();
}

// withAbility also takes out the abilities tied to this item. They are removed with withSkin
// false, and UnequipAbility in turn calls back here with withAbility false, so neither direction
// can bounce back to the other.
void StuffManager::UnequipSkin(GameItemSkin& skin, bool withAbility, bool withoutUpdate) {
    auto& current = Current();
    for (SkinSlot slot : skin.OccupiedSlots) current.Skin[Loadout::KeyFromSkinSlot(slot)] = 0;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin))
        for (int id : clothes->RelatedAccesories)
            if (auto* accessory = dynamic_cast<GameItemSkin*>(Item(id))) UnequipSkin(*accessory, true, true);
    if (!withoutUpdate) RedrawBodies();
    if (withAbility)
        for (int id : skin.RelatedAbilitys)
            if (auto* ability = dynamic_cast<GameItemAbility*>(Item(id))) UnequipAbility(*ability, false);
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::EquipAbility(GameItemAbility& ability, int slotIndex) {
    if (slotIndex < 0) {
        // No dialog to choose from: the first free slot of its row, else the first.
        slotIndex = 0;
        const int count = ability.IsActive ? PlayerAbilityManager::ActiveSlots : PlayerAbilityManager::PassiveSlots;
        // With passive slots 0 and 1 taken this picks 2. If the row is full the index stays 0, and
        // AddAbility switches off the ability it replaces there.
        for (int i = 0; i < count; ++i) {
            const bool taken = ability.IsActive ? static_cast<bool>(PlayerAbilityManager::ActiveAbilities()[i])
                                                : static_cast<bool>(PlayerAbilityManager::PasiveAbilities()[i]);
            if (!taken) {
                slotIndex = i;
                break;
            }
        }
    }
    PlayerAbilityManager::AddAbility(ability, slotIndex);
    for (int id : ability.RelatedSkins)
        if (auto* skin = dynamic_cast<GameItemSkin*>(Item(id))) EquipSkin(*skin, false);
}

// A related wearable comes off only if no other slotted ability lists it, so two abilities sharing
// one item keep it on until the second is removed.
void StuffManager::UnequipAbility(GameItemAbility& ability, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(ability);
    if (!withSkin) return;
    for (int id : ability.RelatedSkins)
        if (auto* skin = dynamic_cast<GameItemSkin*>(Item(id)))
            if (PlayerAbilityManager::SkinCanBeRemoved(*skin, ability)) UnequipSkin(*skin, false, false);
}

// With onBuy a weapon is accepted without looking for a slot; otherwise it needs a free slot of
// its type. Types not listed are refused.
bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    switch (item.Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle:
            return true;
        case ItemsTypes::Weapon:
            if (onBuy) return true;
            if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item)) return EmptySlotFor(*weapon) >= 0;
            return false;
        default:
            return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem& item) {
    std::string key;
    return AlredyEquiped(item, key);
}

// Power-ups, vehicles and abilities are answered from their own state, before the loadout maps are
// searched. Only a weapon or wearable match fills key, for example "WeaponSlot2" or "HatID"; in
// other cases it comes back empty.
bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key) {
    key.clear();
    if (const auto* powerUp = dynamic_cast<const powerups::GameItemPowerUp*>(&item)) return powerUp->isActive;
    if (item.Type == ItemsTypes::Vehicle) {
        auto* garage = vehicles::GarageManager::Instance();
        return garage && core::BaseProfile::ResolveValue<int>(vehicles::GarageManager::VehicleKey, 0) == item.ID;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    for (const auto& [name, id] : Current().Weapons)
        if (id == item.ID) {
            key = name;
            return true;
        }
    for (const auto& [name, id] : Current().Skin)
        if (id == item.ID) {
            key = name;
            return true;
        }
    return false;
}

void StuffManager::CalculateBonusStats() {
    auto* players = Players();
    auto* player = players ? players->DefaulPlayer() : nullptr;
    if (!player) return;
    auto& table = player->stats.upgradeValues;
    // Clearing first makes the calculation repeatable: each run starts from zero bonuses instead
    // of adding to the last result.
    table.ResetBonusValues();
    // The ids are distinct, so an item covering two slots adds its bonus once. Items giving 5 and
    // 3 to the same stat add up to 8.
    for (int id : Current().GetEquipedSkinIDs())
        if (const auto* skin = dynamic_cast<const GameItemSkin*>(Item(id)))
            for (const auto& attribute : skin->StatAttributes)
                if (auto* row = table.GetStatMas(attribute.statType)) row->bonusvalue += attribute.value;
    player->UpdateStats(false);
    // Worn speed bonuses reach the legs at once, as the upgrade screen's refresh would.
    if (auto* motor = players->DefaulAnimationController()) motor->SetPlayerStats();
}

void StuffManager::RedrawBodies() {
    for (StuffHelper* helper : {HeroHelper(), RagdollHelper()}) {
        // The update functions take a null helper to mean the hero, so a missing ragdoll has to be
        // skipped here or the hero would be drawn twice.
        if (!helper) continue;
        UpdateAllAccesories(helper, nullptr);
        UpdateClothes(helper, nullptr);
    }
}

// A null helper means the hero's body and a null loadout the current one, so another body or
// outfit can be drawn with the same code.
void StuffManager::UpdateClothes(StuffHelper* helper, const Loadout* loadout) {
    if (!helper) helper = HeroHelper();
    if (!loadout) loadout = &Current();
    if (!helper) return;
    // Every clothing slot starts from the body's own look, then the worn clothes paint theirs.
    for (SkinSlot slot : Loadout::SkinSlots()) {
        // Slot values from 100 up are accessory anchors, handled by UpdateAllAccesories; lower
        // ones are clothing with a renderer to tint.
        if (static_cast<int>(slot) >= 100) continue;
        if (auto* renderer = helper->SlotRenderers.GetRenderer(slot)) PaintSlot(*renderer, nullptr);
    }
    for (int id : loadout->GetEquipedSkinIDs()) {
        const auto* clothes = dynamic_cast<const GameItemClothes*>(Item(id));
        if (!clothes || clothes->OccupiedSlots.empty()) continue;
        // Each item paints all its occupied slots, in the order of the skin key table, so where
        // two items list the same slot the later one shows.
        for (SkinSlot slot : clothes->OccupiedSlots)
            if (auto* renderer = helper->SlotRenderers.GetRenderer(slot)) PaintSlot(*renderer, &clothes->Tint);
    }
}

void StuffManager::UpdateAllAccesories(StuffHelper* helper, const Loadout* loadout) {
    if (!helper) helper = HeroHelper();
    if (!loadout) loadout = &Current();
    if (!helper) return;
    for (SkinSlot slot : Loadout::SkinSlots()) {
        if (static_cast<int>(slot) < 100) continue;
        auto* anchor = helper->GetPlaceholder(slot);
        if (!anchor) continue;
        // Hidden before the loadout is consulted, so an anchor whose slot is now empty does not
        // keep the old model.
        ClearAccessory(*anchor);
        const auto* accessory = dynamic_cast<const GameItemAccessory*>(Item(loadout->IdInSkinSlot(slot)));
        // An item that fills several slots gets a single model, on the first slot it lists. One
        // listing LeftBracelet and then RightBracelet appears on the left anchor only.
        if (!accessory || accessory->OccupiedSlots.empty() || accessory->OccupiedSlots.front() != slot) continue;
        HangAccessory(*anchor, accessory->ModelSize, accessory->Tint);
    }
}

void StuffManager::EquipAll() {
    if (!HeroHelper()) return;
    // Iterates over a copy, so changes to the loadout's weapon map during equipping cannot disturb
    // the loop.
    const auto weapons = Current().Weapons;
    for (const auto& [key, id] : weapons) {
        auto* weapon = dynamic_cast<GameItemWeapon*>(Item(id));
        if (!weapon || !key.starts_with(Loadout::WeaponsKeyPrefix)) continue;
        // equipOnly has to be true: the loadout already lists the weapon in this very slot, and
        // false would take it out and stop there.
        EquipWeapon(weapon, std::atoi(key.c_str() + std::char_traits<char>::length(Loadout::WeaponsKeyPrefix)), true);
    }
    for (int id : Current().GetEquipedSkinIDs()) EquipItem(Item(id), true);
    // Also covers a loadout with nothing worn, where the loop above draws nothing and the bodies
    // still need their own look.
    RedrawBodies();
}

}  // namespace game::progression::loadout
