#include "game/character/stats/upgrade_list.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_serializer.h"
#include "engine/store/resources.h"

namespace game::character::stats {

float StatsMas::ActualValue() const {
    if (values.empty()) return bonusvalue;
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<std::size_t>(std::clamp(SpentPoints, 0, last))] + bonusvalue;
}

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    if (!m_Details) return nullptr;
    for (auto& row : *m_Details)
        if (row.stat == stat) return &row;
    return nullptr;
}

const StatsMas* UpgradeList::GetStatMas(StatsList stat) const {
    return const_cast<UpgradeList*>(this)->GetStatMas(stat);
}

void UpgradeList::ResetBonusValues() {
    if (!m_Details) return;
    for (auto& row : *m_Details) row.bonusvalue = 0;
}

namespace {

struct FirstLevel {
    StatsList Stat;
    float Value;
};

// What the game plays with when the table cannot be read: no upgrade does anything, and every
// multiplier is neutral (a zero top speed would leave bicycles and tanks standing).
constexpr FirstLevel FirstLevels[] = {
    {StatsList::Health, 100},
    {StatsList::HealthRegeneration, 0.5F},
    {StatsList::Stamina, 100},
    {StatsList::StaminaRegeneration, 0},
    {StatsList::DrivingMaxSpeed, 1},
    {StatsList::CarAcceleration, 0},
    {StatsList::MeleeWeaponDamage, 1},
    {StatsList::MeleeWeaponAttackSpeed, 1},
    {StatsList::ScatterBullets, 1},
    {StatsList::SpecialWeaponDamage, 1},
    {StatsList::SpecialWeaponStaminaCost, 1},
    {StatsList::SuperFlySpeedMult, 1},
    {StatsList::SuperFlySprintStaminaCost, 0.4F},
    {StatsList::ExplosionDamageMult, 1},
    {StatsList::ExplosionForceMult, 1},
    {StatsList::BulletsDefence, 0},
    {StatsList::EnergyDefence, 0},
    {StatsList::ExplosionsDefence, 0},
    {StatsList::MeleeHitDefence, 0},
    {StatsList::RangedWeaponDamage, 0},
    {StatsList::RunSpeed, 1},
    {StatsList::JumpHeight, 0},
    {StatsList::Flying, 0},
};
static_assert(std::size(FirstLevels) == UpgradeableStatCount);

void Check(const UpgradeList& list, const std::string& place) {
    std::set<StatsList> seen;
    for (int i = 0; i < list.Count(); ++i) {
        const StatsMas& row = list[i];
        auto fault = [&](std::string_view field, const std::string& what) {
            throw engine::Error(fmt::format("{}: [{}].{}: {}", place, i, field, what));
        };
        if (row.stat == StatsList::none) fault("stat", "names no stat");
        if (!seen.insert(row.stat).second)
            fault("stat", fmt::format("{} has a row already", engine::EnumName(row.stat)));
        if (row.values.size() != static_cast<std::size_t>(StatsMas::MaxLevel) + 1)
            fault("values", fmt::format("needs {} values (levels 0 to {}), found {}", StatsMas::MaxLevel + 1,
                                        StatsMas::MaxLevel, row.values.size()));
        for (std::size_t level = 0; level < row.values.size(); ++level)
            if (!std::isfinite(row.values[level])) fault(fmt::format("values[{}]", level), "is not a finite number");
    }
    for (const FirstLevel& first : FirstLevels)
        if (!seen.contains(first.Stat))
            throw engine::Error(fmt::format("{}: no row for the stat {}", place, engine::EnumName(first.Stat)));
}

}  // namespace

UpgradeList UpgradeList::Defaults() {
    UpgradeList list;
    for (const FirstLevel& first : FirstLevels) {
        StatsMas row;
        row.name = std::string(engine::EnumName(first.Stat));
        row.stat = first.Stat;
        row.values.assign(StatsMas::MaxLevel + 1, first.Value);
        list.Add(std::move(row));
    }
    return list;
}

UpgradeList UpgradeList::Parse(const std::string& text, const std::string& place) {
    UpgradeList list;
    list.m_Details = engine::json::Deserialize<std::vector<StatsMas>>(text, place);
    Check(list, place);
    return list;
}

UpgradeList UpgradeList::Load() {
    const std::string place = fmt::format("resources/{}", ResourcePath);
    try {
        const std::string* text = engine::resources::Text(ResourcePath);
        if (!text) throw engine::Error(fmt::format("{}: the file is missing", place));
        return Parse(*text, place);
    } catch (const std::exception& error) {
        engine::log::Error("{}; every stat stays at its first level", error.what());
        return Defaults();
    }
}

}  // namespace game::character::stats
