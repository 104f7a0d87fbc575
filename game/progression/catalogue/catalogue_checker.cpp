/*
 * Walks a built catalogue and returns a text for each broken rule, leaving the items untouched.
 * Run takes the ids in catalogue order and sends each item to Common, which applies the shared
 * shop rules, then those of its type, and hands bonuses and wearables on to Bonus and Skin. A
 * failed check adds its text through Fault and mostly lets the rest go on, so one item can give
 * several. Links between items are looked up in the same catalogue, so it must be complete before
 * this runs.
 */
#include "game/progression/catalogue/catalogue_checker.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "game/progression/catalogue/game_item_ability.h"
#include "game/progression/catalogue/game_item_ammo.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/powerups/game_item_power_up.h"

namespace game::progression::catalogue {

namespace {

// Good for one Run, which moves the fault list out. It holds the catalogue by reference, so the
// catalogue must outlive it.
class Checker {
public:
    explicit Checker(const ItemsManager& catalogue) : catalogue(catalogue) {}

    std::vector<std::string> Run() {
        // Ammunition kinds seen so far. The first item of a kind passes and later ones are
        // faulted, so catalogue order decides which one is named.
        std::set<weapons::AmmoTypes> ammoKinds;
        for (int id : catalogue.Order()) {
            const GameItem* item = catalogue.GetItem(id);
            if (!item) continue;
            Common(*item);
            if (const auto* ammo = dynamic_cast<const GameItemAmmo*>(item))
                if (!ammoKinds.insert(ammo->AmmoType).second) Fault(*item, "a second item of its ammunition kind");
        }
        // faults is a member, so without the move this return would copy the list.
        return std::move(faults);
    }

private:
    void Fault(const GameItem& item, const std::string& what) {
        faults.push_back(fmt::format("item {} \"{}\": {}", item.ID, item.Owner().Name(), what));
    }

    bool Exists(int id) const { return catalogue.GetItem(id) != nullptr; }

    void Common(const GameItem& item) {
        const auto& shop = item.ShopVariables;
        if (item.ID == 0 || item.ID == -1) Fault(item, "the id 0 or -1 is reserved");
        // Divisions skip the rest, which also guards the pack cast below: the table loader makes a
        // division as a plain GameItem whose Type is read from its category.
        if (shop.isDivision) return;
        if (shop.Name.empty()) Fault(item, "no name");
        if (shop.Description.empty()) Fault(item, "no description");
        if (shop.ItemIcon.empty()) Fault(item, "no icon");
        if (item.Type == ItemsTypes::Money && !shop.HideInShop) Fault(item, "a money item on sale");
        if (item.bVideoItem && shop.price <= 0) Fault(item, "a video item needs a price");
        switch (item.Type) {
            case ItemsTypes::PatronContainer:
                if (!shop.InstantEquip) Fault(item, "ammunition needs InstantEquip");
                if (shop.gemPrice) Fault(item, "ammunition is priced in coins");
                // A cap of 0 or of 2 and more passes; just 1 is refused.
                if (shop.MaxAmount == 1) Fault(item, "ammunition cannot be a single possession");
                break;
            case ItemsTypes::Weapon:
            case ItemsTypes::Vehicle:
            case ItemsTypes::Ability:
            case ItemsTypes::Clothes:
            case ItemsTypes::Accessory:
                if (shop.MaxAmount != 1) Fault(item, "MaxAmount must be 1");
                if (shop.InstantEquip) Fault(item, "cannot be InstantEquip");
                break;
            case ItemsTypes::Pack:
                if (!shop.InstantEquip) Fault(item, "a pack needs InstantEquip");
                // The cast relies on Type being Pack for GameItemPack objects alone, once
                // divisions are out.
                for (int id : static_cast<const GameItemPack&>(item).PackedItems)
                    if (!Exists(id)) Fault(item, fmt::format("packs the unknown item {}", id));
                break;
            case ItemsTypes::PowerUp:
                if (shop.InstantEquip) Fault(item, "a power-up cannot be InstantEquip");
                // MaxAmount 1 passes at either price. A cap of 5 passes in coins and faults in
                // gems, and 0 faults in both.
                if (shop.MaxAmount != 1 && (shop.gemPrice || shop.MaxAmount == 0))
                    Fault(item, "a power-up needs MaxAmount 1 or a coin price with a cap");
                break;
            default:
                break;
        }
        // These go by class and not by Type, so they run in addition to the switch.
        if (const auto* bonus = dynamic_cast<const GameItemBonus*>(&item)) Bonus(*bonus);
        if (const auto* skin = dynamic_cast<const GameItemSkin*>(&item)) Skin(*skin);
        // The cast gives null for an unknown id as well as for an item of another class, so one
        // message covers both.
        if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
            for (int id : ability->RelatedSkins)
                if (!dynamic_cast<const GameItemSkin*>(catalogue.GetItem(id)))
                    Fault(item, fmt::format("the related wearable {} is no wearable", id));
    }

    void Bonus(const GameItemBonus& bonus) {
        const auto& shop = bonus.ShopVariables;
        if (!shop.InstantEquip) Fault(bonus, "a bonus needs InstantEquip");
        const std::string& name = bonus.Owner().Name();
        // One of the three words is enough, and case counts: "BigMoney" passes, "bigmoney" does
        // not.
        const bool named = name.find("Money") != std::string::npos || name.find("VIP") != std::string::npos ||
                           name.find("Slot") != std::string::npos;
        if (!named) Fault(bonus, "a bonus object's name holds Money, VIP or Slot");
        if (bonus.BonusType == BonusTypes::Money && shop.MaxAmount != 0) Fault(bonus, "a money bonus has no cap");
        if (bonus.BonusType == BonusTypes::WeaponSlot && (!shop.gemPrice || shop.MaxAmount != 1))
            Fault(bonus, "a weapon-slot bonus is gem-priced with MaxAmount 1");
    }

    void Skin(const GameItemSkin& skin) {
        if (skin.ID >= 0) Fault(skin, "a wearable's id is negative");
        // Leaving here also keeps front() below from being called on an empty list.
        if (skin.OccupiedSlots.empty()) {
            Fault(skin, "a wearable takes at least one slot");
            return;
        }
        if (dynamic_cast<const GameItemClothes*>(&skin)) {
            // Clothes have all their slots tested, while an accessory is judged by its first. A
            // slot value of 10 passes and 11 faults.
            if (std::ranges::any_of(skin.OccupiedSlots, [](SkinSlot slot) { return static_cast<int>(slot) > 10; }))
                Fault(skin, "clothes use the slots Head to ExternalFoots");
            for (int id : static_cast<const GameItemClothes&>(skin).RelatedAccesories)
                if (!dynamic_cast<const GameItemAccessory*>(catalogue.GetItem(id)))
                    Fault(skin, fmt::format("the related accessory {} is no accessory", id));
        } else if (static_cast<int>(skin.OccupiedSlots.front()) < 100) {
            Fault(skin, "an accessory's first slot is an attachment point");
        }
        for (int id : skin.RelatedAbilitys)
            if (!dynamic_cast<const GameItemAbility*>(catalogue.GetItem(id)))
                Fault(skin, fmt::format("the related ability {} is no ability", id));
    }

    const ItemsManager& catalogue;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> CheckCatalogue(const ItemsManager& catalogue) { return Checker(catalogue).Run(); }

}  // namespace game::progression::catalogue
