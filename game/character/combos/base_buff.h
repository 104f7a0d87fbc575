#pragma once
// BaseBuff: a timed effect on the player with stacks. StartEffect adds a stack (up to MaxStacks),
// makes the buff active and sets when it stops: EffectDuration from now, or from the running end
// with StackableDuration. Each physics step an active buff stops itself at that time (never with
// EffectDuration 0). Stopping clears every stack. A visual effect, when set, runs alongside.
//
// BaseComboEffect: a buff started by a combo controller with the combo's record. With
// MultAsStackCount the combo multiplier sets the stack count first; a finisher ends the
// controller's other effects and locks its combos while it runs.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/combos/combo_info.h"

namespace game::character::combos {

/// The visual effect of a buff: the bodies' flashes and auras implement it.
class BuffVisual {
public:
    virtual ~BuffVisual() = default;
    virtual void SetDuration(float effectDuration, bool stackableDuration) = 0;
    virtual void StartEffect() = 0;
    virtual void StopEffect() = 0;
};

class BaseBuff : public engine::Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    /// Seconds; 0: the buff never stops by itself.
    float EffectDuration = 5;
    /// A restart adds the duration to the time left instead of starting it again.
    bool StackableDuration = false;
    /// A component implementing BuffVisual, or none.
    engine::Ref<engine::Component> VFX;
    /// What the game screen shows while the buff runs: an icon of the screens' sheet and a word.
    std::string HudIcon;
    std::string HudLabel;

    bool IsActive() const { return effectIsActive; }
    int CurrStacks() const { return currStacks; }
    /// Game time at which the buff stops; 0 when it is not running.
    double TimeToStop() const { return timeToStop; }
    double ActivationTime() const { return activationTime; }
    /// The automatic end alone: stops when the time has come.
    void CheckAutoStop();

    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void OnStart() override;
    void OnStep() override;
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}
    BuffVisual* Visual() const;
    static double Now();

    double activationTime = 0;
    bool effectIsActive = false;
    double timeToStop = 0;
    int currStacks = 0;
};

class BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;
    bool IsFinisher = false;

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& info);
    virtual void StopEffect(const ComboInfo& info) { StopEffect(); }
};

}  // namespace game::character::combos
