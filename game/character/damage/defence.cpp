/*
 * Stores damage multipliers as a short list of rows and combines whole tables row by row. Set,
 * Add, Sub and the operators write through SetValue, so their results are clamped to the limits of
 * the table being written. Each of them therefore changes the limits before the rows.
 */
#include "game/character/damage/defence.h"

#include <algorithm>

namespace game::character::damage {

// Only reserves memory; a negative capacity counts as zero and no rows are created.
void Defence::Init(int capacity) { defencePrimitives.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

float Defence::GetValue(DamageType type) const {
    float value = 0;
    for (const auto& row : defencePrimitives)
        if (row.DamageType == type) value = row.DefenceMultiplier;
    return value;
}

void Defence::SetValue(DamageType type, float value) {
    // Not std::clamp: limits summed from several tables may cross, and the lower one must win.
    value = std::max(std::min(value, MaxLimit), MinLimit);
    for (auto& row : defencePrimitives)
        if (row.DamageType == type) {
            row.DefenceMultiplier = value;
            return;
        }
    defencePrimitives.emplace_back(type, value);
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const auto& row : other.defencePrimitives) SetValue(row.DamageType, row.DefenceMultiplier);
}

// With two default tables holding 0.6 for one type, MaxLimit becomes 2 first, so the sum of 1.2 is
// kept.
void Defence::Add(const Defence& other) {
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& row : other.defencePrimitives)
        SetValue(row.DamageType, GetValue(row.DamageType) + row.DefenceMultiplier);
}

// A type missing here counts as 0, so subtracting 0.3 from it is clamped to MinLimit, 0 for
// default tables.
void Defence::Sub(const Defence& other) {
    // The limits grow here too, exactly as in Add: the buff that is taken off again relies on it.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& row : other.defencePrimitives)
        SetValue(row.DamageType, GetValue(row.DamageType) - row.DefenceMultiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference;
    difference.Set(a);
    difference.Sub(b);
    return difference;
}

// With the default limits, 0.6 times 2 gives 1.2 and is stored as 1.
Defence operator*(const Defence& a, float k) {
    Defence scaled;
    scaled.Set(a);
    for (const auto& row : a.defencePrimitives) scaled.SetValue(row.DamageType, row.DefenceMultiplier * k);
    return scaled;
}

}  // namespace game::character::damage
