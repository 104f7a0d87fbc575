/*
 * Connects the progression code to the rest of the game scene. InstallProgression first fills the
 * ports and hooks through which entities, combos, the interface and weapons reach experience and
 * the loadout, then adds one object with the level manager, the start-up step and the development
 * keys. Experience comes in through GrantExperience and goes to LevelManager, whose level-up
 * action leads back to the interface's hook and a toast.
 */
#include "content/progression/progression_setup.h"

#include <string>
#include <vector>

#include "content/vehicles/car_templates.h"
#include "content/vehicles/vehicle_table.h"
#include "content/weapons/weapon_templates.h"
#include "engine/input/input_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/progression/catalogue/game_item_kinds.h"
#include "game/progression/catalogue/game_item_skin.h"
#include "game/progression/catalogue/items_manager.h"
#include "game/progression/experience/level_manager.h"
#include "game/progression/loadout/loadout.h"
#include "game/progression/loadout/player_ability_manager.h"
#include "game/progression/loadout/stuff_manager.h"
#include "game/progression/shop/sales_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "game/weapons/core/weapons_ports.h"

namespace content::progression {

namespace {

namespace cat = game::progression::catalogue;
namespace lo = game::progression::loadout;
using game::progression::experience::LevelManager;
using game::progression::shop::ShopManager;

/// The catalogue's plain power-up.
constexpr int FocusPowerUp = -192368;

// Other code calls this through its ports and cannot know whether a level manager exists; without
// one the experience is dropped.
void GrantExperience(int experience, bool useVipMultiplier) {
    if (auto* levels = LevelManager::Instance()) levels->AddExperience(experience, useVipMultiplier);
}

// Searches the vehicle table and takes the first entry with this model. A model without an entry
// gives null, which the port's users have to expect.
const engine::Template* VehicleTemplate(game::vehicles::VehicleList model) {
    for (const auto& spec : vehicles::VehicleTable())
        if (spec.Model == model) return &vehicles::CarTemplate(spec.Name);
    return nullptr;
}

// The functions stored here capture nothing and look up the managers at each call, so they hold no
// pointer into a scene, and filling the ports again just replaces them.
void FillPorts() {
    game::city::entities::EntityManager::Ports().AddExperience = GrantExperience;
    game::character::combos::Ports().AddExperience = GrantExperience;
    auto& hooks = game::interface::Hooks();
    // The level passed in is ignored: the answer is the manager's current figure, or 0 when there
    // is no manager.
    hooks.ExpForNextLevel = [](int) {
        auto* levels = LevelManager::Instance();
        return levels ? levels->ExpForNextLevel : 0;
    };
    auto& stuff = lo::Ports();
    stuff.WeaponTemplate = [](game::character::damage::WeaponNameList model) {
        return &weapons::WeaponTemplate(model);
    };
    stuff.VehicleTemplate = VehicleTemplate;
    auto& holder = game::weapons::Ports();
    holder.LoadoutValue = [](const std::string& key) {
        const auto& slots = lo::PlayerStoreProfile::CurrentLoadout().Weapons;
        // Uses find, not indexing, so that asking for an empty slot gives 0 without adding that
        // slot to the loadout.
        const auto found = slots.find(key);
        return found == slots.end() ? 0 : found->second;
    };
    // Changes the current loadout only; writing it to the store is left to the SaveLoadout port,
    // which must be called separately.
    holder.SetLoadoutValue = [](const std::string& key, int itemId) {
        lo::PlayerStoreProfile::CurrentLoadout().Weapons[key] = itemId;
    };
    holder.SaveLoadout = [] { lo::PlayerStoreProfile::SaveLoadout(); };
}

/// Puts the stored loadout and superpowers on the hero once every object of the scene is in place,
/// and tells the interface of each level-up.
class ProgressionStart final : public engine::Component {
    void OnStart() override {
        // The catalogue is set up before the sales, the equipment and the abilities, and abilities
        // are loaded before they are enabled; keep this order when adding a step.
        auto* catalogue = cat::ItemsManager::Instance();
        if (catalogue) catalogue->Init();
        game::progression::shop::SalesManager::Init();
        lo::StuffManager::Init();
        lo::PlayerAbilityManager::LoadAbilities();
        lo::PlayerAbilityManager::EnableEbilities();
        // Finds the manager because both components sit on the same object. Subscribing comes
        // last, so a level-up raised during the steps above would show no toast.
        if (auto* levels = Get<LevelManager>()) levels->OnLevelUpAction.Add(*this, [] { LevelUpShown(); });
    }

    // The hook is raised even when there is no dialog manager to show the toast. The level is read
    // at this moment, so at level 7 the text ends in "7 级".
    static void LevelUpShown() {
        game::interface::Hooks().LevelUp.Raise();
        if (auto* toast = game::interface::DialogMgr::Instance())
            toast->ShowDialog("升级！现在是 " + std::to_string(game::core::PlayerInfoManager::Level()) + " 级");
    }
};

/// Development keys to meet the progression without the shop screens.
class ProgressionKeys final : public engine::Component {
    void OnFrame() override {
        auto* input = TheWorld().Service<engine::InputSystem>();
        if (!input) return;
        if (input->DeveloperKeyDown("M+I")) GrantExperience(1100, false);
        // The upgrade manager is a temporary made for this one press, so nothing stored in it
        // carries over to the next.
        if (input->DeveloperKeyDown("M+J"))
            game::progression::upgrades::UpgradeManager{}.Press(game::character::stats::StatsList::RunSpeed);
        if (input->DeveloperKeyDown("M+Y")) WearNextJacket();
        if (input->DeveloperKeyDown("M+8")) SwitchFocus();
    }

    void WearNextJacket() {
        auto* catalogue = cat::ItemsManager::Instance();
        if (!catalogue) return;
        // The list is gathered afresh at each press, in catalogue order, so no item pointer is
        // kept between presses. The cast drops items that are not clothes, and the name's prefix
        // picks the jackets among them.
        std::vector<cat::GameItemClothes*> jackets;
        for (int id : catalogue->Order())
            if (auto* clothes = dynamic_cast<cat::GameItemClothes*>(catalogue->GetItem(id)))
                if (clothes->Owner().Name().starts_with("Clothes_Jacket")) jackets.push_back(clothes);
        if (jackets.empty()) return;
        // The counter only grows and the remainder wraps it: with three jackets the presses take
        // 0, 1, 2 and then 0 again. The empty list was turned away above, as a remainder by zero
        // is undefined.
        auto* jacket = jackets[static_cast<std::size_t>(next++) % jackets.size()];
        // A jacket not yet owned is given first, so the step below deals with an owned item; one
        // already worn is left alone.
        if (!ShopManager::BoughtAlredy(*jacket)) ShopManager::Give(*jacket, false);
        if (!lo::StuffManager::AlredyEquiped(*jacket)) ShopManager::Equip(*jacket, true);
    }

    /// Gives the plain power-up when it is not owned, and starts or stops it.
    static void SwitchFocus() {
        auto* catalogue = cat::ItemsManager::Instance();
        auto* focus = catalogue ? catalogue->GetItem(FocusPowerUp) : nullptr;
        // Covers both a missing catalogue and a catalogue without this item.
        if (!focus) return;
        if (!ShopManager::BoughtAlredy(*focus)) ShopManager::Give(*focus, false);
        if (focus->CanBeEquiped()) ShopManager::Equip(*focus, false);
    }

    // Belongs to the component, so a newly installed scene begins again at the first jacket.
    int next = 0;
};

}  // namespace

void InstallProgression(engine::SceneObject& services) {
    FillPorts();
    auto& levels = services.AddChild("LevelManager");
    levels.Add<LevelManager>();
    // ProgressionStart looks for LevelManager on its own object, so the two must stay together
    // here or level-ups would no longer reach the interface.
    levels.Add<ProgressionStart>();
    levels.Add<ProgressionKeys>();
}

}  // namespace content::progression
