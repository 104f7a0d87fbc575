/*
 * Puts a weapon controller on the hero's body and fills it. AddHeroWeapons makes six slots that
 * share one hand placeholder and builds the fists into slot 0. EquipStartingWeapons passes slot
 * numbers 1 to 4 to the same controller, so the slots have to exist first. HeroAttackHooks is
 * independent of both and supplies behaviours for animator states.
 */
#include "content/weapons/hero_weapons.h"

#include "content/people/skeleton.h"
#include "content/weapons/weapon_templates.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/weapons/core/attack_assistants.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapon_table.h"

namespace content::weapons {
namespace {

using game::weapons::WeaponController;
using game::weapons::WeaponNameList;
using game::weapons::WeaponSlot;
using game::weapons::WeaponSlotTypes;

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. `from` itself is not compared; null means no descendant has the name.
engine::SceneObject* FindDescendant(engine::SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

hero::HeroAnimatorHooks HeroAttackHooks() {
    hero::HeroAnimatorHooks hooks;
    hooks.ShootingState = [](engine::StateDefinition& state) {
        state.AddBehaviour<game::weapons::ShootingAssistant>();
    };
    hooks.MeleeState = [](engine::StateDefinition& state) { state.AddBehaviour<game::weapons::MeleeHitAssistant>(); };
    return hooks;
}

void AddHeroWeapons(engine::SceneObject& root) {
    auto& holder = root.Add<WeaponController>();
    holder.AudioSource = engine::Ref<engine::AudioSource>(root.Add<engine::AudioSource>());
    // Without the named hand the body itself becomes the placeholder, so the slots have one either
    // way.
    engine::SceneObject* hand = FindDescendant(root, people::WeaponsPlaceholder);
    engine::SceneObject& placeholder = hand ? *hand : root;
    // The order is the slot index that EquipStartingWeapons relies on: the bat's slot 1 is Melee,
    // the RPG's slot 4 is Heavy.
    const WeaponSlotTypes kinds[] = {WeaponSlotTypes::None, WeaponSlotTypes::Melee, WeaponSlotTypes::Additional,
                                     WeaponSlotTypes::Main, WeaponSlotTypes::Heavy, WeaponSlotTypes::Universal};
    for (WeaponSlotTypes kind : kinds) {
        WeaponSlot slot;
        slot.WeaponSlotType = kind;
        slot.Placeholder = engine::Ref<engine::SceneObject>(placeholder);
        holder.WeaponSet.Slots.push_back(slot);
    }
    // The bare hands are the hero's own, not a pooled copy.
    if (const auto* fists = game::weapons::WeaponTable::Game().Find(WeaponNameList::Fists)) {
        auto& object = placeholder.AddChild("Fists");
        BuildWeapon(object, *fists);
        object.SetActive(false);
        holder.WeaponSet.Slots[0].WeaponInstance =
            engine::Ref<game::weapons::Weapon>(*object.Get<game::weapons::Weapon>());
    }
}

void EquipStartingWeapons(WeaponController& holder) {
    struct Start {
        int Slot;
        WeaponNameList Model;
    };
    // A model the weapon table lacks is skipped, and its slot gets nothing here.
    for (const Start start : {Start{1, WeaponNameList::Bat}, Start{2, WeaponNameList::Glock},
                              Start{3, WeaponNameList::Ak74}, Start{4, WeaponNameList::RPG}})
        if (game::weapons::WeaponTable::Game().Find(start.Model))
            holder.EquipWeapon(static_cast<int>(start.Model), WeaponTemplate(start.Model), start.Slot, false);
}

}  // namespace content::weapons
