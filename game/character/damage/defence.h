#pragma once
// Defence: the damage-type multipliers of one entity. A multiplier of 0.6 takes 60 % off a hit of
// that type; a type without a row has multiplier 0. Every value written through SetValue lies in
// [MinLimit, MaxLimit].
//
// Trap: Add and Sub both add the other table's limits, so summed tables can hold rows above 1,
// and a row above 1 turns damage into healing. The combo tables are authored so that sums stay at
// or below 1.

#include <vector>

#include "game/character/damage/damage_type.h"

namespace game::character::damage {

class Defence {
public:
    struct DefencePrimitive {
        damage::DamageType DamageType = damage::DamageType::Instant;
        float DefenceMultiplier = 0;

        DefencePrimitive() = default;
        DefencePrimitive(damage::DamageType damageType, float mult) : DamageType(damageType), DefenceMultiplier(mult) {}
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

    void Init(int capacity);
    /// The multiplier of the type's row, 0 without one (of several rows the last would win).
    float GetValue(DamageType type) const;
    /// Clamps to the limits; overwrites the type's first row or appends one.
    void SetValue(DamageType type, float value);
    /// Takes the other's limits, then its rows; rows of types the other lacks stay.
    void Set(const Defence& other);
    void Add(const Defence& other);
    void Sub(const Defence& other);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator-(const Defence& a, const Defence& b);
    /// Every row times k, clamped to a's limits.
    friend Defence operator*(const Defence& a, float k);
};

}  // namespace game::character::damage
