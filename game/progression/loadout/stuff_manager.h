#pragma once
// StuffManager: puts catalogue items on the hero. One entry, EquipItem, dispatches by kind:
// weapons go into the weapon holder's slots, wearables onto the body and its ragdoll (taking off
// whatever shared their slots), abilities into the superpower slots, packs hand out their items,
// bonuses pay out, power-ups start and stop, vehicles go to the garage. Worn items add their stat
// attributes to the hero's stats. Every change is stored in the loadout.

#include <functional>
#include <string>

#include "game/character/damage/weapon_name_list.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class Template;
}

namespace game::character::setup {
class StuffHelper;
}

namespace game::progression::catalogue {
class GameItem;
class GameItemAbility;
class GameItemSkin;
class GameItemWeapon;
}  // namespace game::progression::catalogue

namespace game::progression::loadout {

struct Loadout;

/// What equipping asks of content: the templates behind weapon and vehicle items, and the slot
/// dialog of the shop. Empty entries: no template (the item equips nothing), no dialog (an
/// ability takes the first free slot of its row, else the first).
struct StuffPorts {
    std::function<const engine::Template*(character::damage::WeaponNameList weapon)> WeaponTemplate;
    std::function<const engine::Template*(vehicles::VehicleList vehicle)> VehicleTemplate;
    std::function<void(catalogue::GameItemAbility& ability)> OpenAbilityDialog;
};
StuffPorts& Ports();

class StuffManager {
public:
    /// Reads the loadout and puts everything in it on the hero.
    static void Init();
    /// `equipOnly`: put on, never take off. None does nothing.
    static void EquipItem(catalogue::GameItem* item, bool equipOnly);
    static void EquipWeapon(catalogue::GameItemWeapon* weaponItem, int slotIndex, bool equipOnly);
    static void EquipSkin(catalogue::GameItemSkin& skin, bool withoutUpdate);
    static void UnequipSkin(catalogue::GameItemSkin& skin, bool withAbility, bool withoutUpdate);
    static void EquipAbility(catalogue::GameItemAbility& ability, int slotIndex);
    static void UnequipAbility(catalogue::GameItemAbility& ability, bool withSkin);
    /// Wearables and vehicles always; weapons when bought or when a slot of their kind is free.
    static bool CanEquipInstantly(const catalogue::GameItem& item, bool onBuy);
    static bool AlredyEquiped(const catalogue::GameItem& item);
    static bool AlredyEquiped(const catalogue::GameItem& item, std::string& key);
    /// Resets the stat bonuses and adds those of every worn wearable.
    static void CalculateBonusStats();
    /// Redraws a body's clothes and accessories from a loadout (none: the hero and the current one).
    static void UpdateClothes(character::setup::StuffHelper* helper, const Loadout* loadout);
    static void UpdateAllAccesories(character::setup::StuffHelper* helper, const Loadout* loadout);
    /// Puts the whole loadout on (start-up).
    static void EquipAll();

private:
    static void RedrawBodies();
    static void EquipWeaponItem(catalogue::GameItemWeapon& weapon, bool equipOnly);
};

}  // namespace game::progression::loadout
