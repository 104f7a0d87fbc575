#pragma once
// The tuned numbers of the combat effects: resources/effects/combat_effects.json, one entry per
// explosion kind and one for the burning area. A faulty file is logged naming the file, entry and
// field, and the defaults stay.

#include <string_view>

namespace content::effects {

struct BlastTuning {
    float MaxDamage = 100;
    float ExplosionRange = 10;  ///< m
    /// The push at the centre: an impulse (N s) times the kind's factor below.
    float MaxForce = 60;
    float Human = 5;
    float Ragdoll = 5;
    float Car = 200;
    float HeavyVehicle = 30;
    float Prop = 1.5f;
};

struct FireAreaTuning {
    float Radius = 2.5f;  ///< m
    float Duration = 6;   ///< s
    float TicPeriod = 0.5f;
    float DamagePerTic = 8;
};

struct EffectsTuning {
    BlastTuning Explosion;
    BlastTuning RagdollExplosion;
    FireAreaTuning FireArea;
    /// Seconds a blast's look stays lent.
    float BlastSeconds = 3;
};

/// Reads the text of the file `file` over the defaults; throws naming file, entry and field.
EffectsTuning ParseEffectsTuning(std::string_view text, std::string_view file);
/// The game's tuning, read once (the defaults when the file is missing or faulty).
const EffectsTuning& LoadEffectsTuning();

}  // namespace content::effects
