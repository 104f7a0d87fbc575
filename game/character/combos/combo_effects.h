#pragma once
// The effects a combo controller starts (s = the buff's stacks):
// - SpeedBurstCombo: the motor's ground speeds and air speed × (1 + SpeedPercentPerStack × s / 100).
//   Stopping returns the ground speeds to what the stats last set (so an upgrade bought meanwhile
//   stays) and the air speed to its value at start. Bursts running at once (the overall combo's
//   and a weapon's) multiply, and one that ends leaves the others' share.
// - DamageBurstCombo: the linked weapon's damage (and each melee swing's) × (1 + percent × s / 100).
// - ExperienceBurstCombo: at once, min(PerKillExpMult × multiplier, MaxAdditionalExpMult) × the last
//   victim's experience, without the VIP bonus. No buff time.
// - HPRegenCombo: at once, min(PerKillHPRegen × multiplier, MaxAdditionalHPRegen) × maximum health
//   added to the health, uncapped (the next change or regeneration step caps it). No buff time.
// - ImuneToFallCombo: each stack takes one count of the body's knock-down protection against
//   contacts and/or explosions; stopping gives back exactly the counts it took, to the body it
//   took them from, so other sources keep theirs.
// - DefenceBurstCombo: the body's defence table = the table the stats last set (the one at start
//   before any) + DefencePerStack × s; stopping returns to the stats' table.
// - EnrageCombo: only the buff and its visual effect.

#include "engine/base/ref.h"
#include "game/character/combos/base_buff.h"
#include "game/character/damage/defence.h"

namespace game::character::motor {
class AnimationController;
}

namespace game::character::player {
class Player;
}

namespace game::character::combos {

class ComboWeapon;

/// The effects that act on the player's body find it by its tag, once and again when it is gone.
class PlayerComboEffect : public BaseComboEffect {
protected:
    player::Player* ThePlayer();
    motor::AnimationController* TheMotor();
    float Factor(float percentPerStack) const;

private:
    engine::Ref<player::Player> player;
};

class SpeedBurstCombo final : public PlayerComboEffect {
public:
    float SpeedPercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    /// The motor's speeds × the factors of all the bursts that run on it.
    void ApplyAllBursts();

    float airSpeed = 6;
};

class DamageBurstCombo final : public PlayerComboEffect {
public:
    float DamagePercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    ComboWeapon* Weapon() const;
    void Remember();

    engine::Ref<engine::Component> weapon;
    float damage = 0;
    std::vector<float> swingDamages;
    bool remembered = false;
};

class ExperienceBurstCombo final : public PlayerComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& info) override;
    void StopEffect() override {}

private:
    void OnStart() override { ThePlayer(); }
};

class HPRegenCombo final : public PlayerComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& info) override;
    void StopEffect() override {}

private:
    void OnStart() override { ThePlayer(); }
};

class ImuneToFallCombo final : public PlayerComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

    int CollisionCountsHeld() const { return collisionTaken; }
    int ExplosionCountsHeld() const { return explosionTaken; }

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    engine::Ref<player::Player> holder;  // the body the counts were taken from
    int collisionTaken = 0;
    int explosionTaken = 0;
};

class DefenceBurstCombo final : public PlayerComboEffect {
public:
    damage::Defence DefencePerStack;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    const damage::Defence& Base(const player::Player& body) const;

    damage::Defence kept;
    bool keeping = false;
};

class EnrageCombo final : public BaseComboEffect {};

}  // namespace game::character::combos
