// The damage combo: the controller's linked weapon hits harder while it runs.

#include "engine/scene/scene_object.h"
#include "game/character/combos/combo_effects.h"
#include "game/character/combos/combo_weapon.h"
#include "game/character/combos/special_weapon_combo_controller.h"

namespace game::character::combos {

// The reference holds a plain component, so the weapon interface is recovered by a cast; the
// result is null when no weapon is held.
ComboWeapon* DamageBurstCombo::Weapon() const { return dynamic_cast<ComboWeapon*>(weapon.Get()); }

void DamageBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    Remember();
}

void DamageBurstCombo::Remember() {
    // The base values are read once only. Reading them again after a stack would take boosted
    // damage for the base.
    if (remembered) return;
    auto* controller = Get<SpecialWeaponComboController>();
    auto* linked = controller ? controller->Weapon() : nullptr;
    // Leaving remembered false here lets the next stack try again, for a weapon linked after the
    // start.
    if (!linked) return;
    weapon = engine::Ref<engine::Component>(*dynamic_cast<engine::Component*>(linked));
    damage = linked->Damage();
    swingDamages.clear();
    for (int i = 0; i < linked->MeleeSwingCount(); ++i) swingDamages.push_back(linked->MeleeSwingDamage(i));
    remembered = true;
}

void DamageBurstCombo::AddStackEffect() {
    Remember();
    auto* linked = Weapon();
    if (!linked) return;
    const float k = Factor(DamagePercentPerStack);
    // Scaling starts from the remembered value: damage 20 at 10 percent with 3 stacks becomes 26,
    // however many calls came before.
    linked->SetDamage(damage * k);
    for (int i = 0; i < static_cast<int>(swingDamages.size()); ++i) linked->SetMeleeSwingDamage(i, swingDamages[i] * k);
}

void DamageBurstCombo::ClearStacksEffects() {
    // This also covers a stop before any weapon was remembered, when damage still holds its
    // initial 0 and must not be written.
    auto* linked = Weapon();
    if (!linked) return;
    linked->SetDamage(damage);
    for (int i = 0; i < static_cast<int>(swingDamages.size()); ++i) linked->SetMeleeSwingDamage(i, swingDamages[i]);
}

}  // namespace game::character::combos
