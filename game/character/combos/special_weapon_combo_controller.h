#pragma once
// SpecialWeaponComboController: listens to one combo of the scene's ComboManager (the weapon combo
// of its linked weapon, or the overall one) and starts its effects when the multiplier reaches
// their thresholds: every trigger at or below the multiplier, in list order, each effect in order.
// A finisher, wherever it is listed, first stops this controller's running effects and locks its
// combos for the finisher's duration; the others reached with it do not start. When the lock ends
// the manager's weapon combo starts afresh. Kills with another weapon leave a weapon's controller
// (and the meter) alone. The player's death and a vehicle entry or exit stop every running effect.
//
// A weapon-dependent controller without a weapon (none set, none on its object) stays locked.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/combos/combo_info.h"

namespace game::character::combos {

class BaseComboEffect;
class ComboWeapon;

class SpecialWeaponComboController final : public engine::Component {
public:
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 1;
        std::vector<engine::Ref<BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;
    /// A component implementing ComboWeapon; defaults to the one on this object.
    engine::Ref<engine::Component> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    /// The linked weapon (looked up on this object when none is set), or nullptr.
    ComboWeapon* Weapon();
    bool ComboAllowed() const { return comboAllowed; }
    double StopCDTime() const { return stopCDTime; }

    void OnCombo(const ComboInfo& info);
    void StopAllEffects();
    void DisallowCombo(float cooldown);
    void AutoAllowCombo();
    void OnPlayerDie(float deathTime) { StopAllEffects(); }
    void OnPlayerEnterVehicle(bool isIn) { StopAllEffects(); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override { AutoAllowCombo(); }
    std::string WeaponLabel(const ComboInfo& info);
    void TurnMeterOff();

    bool comboAllowed = true;
    double stopCDTime = 0;
};

}  // namespace game::character::combos
