/*
 * Translates ammunition kinds to names and back by a linear search through one shared table, so
 * both directions agree.
 */
#include "game/weapons/ammo/ammo_names.h"

#include <array>
#include <utility>

namespace game::weapons::ammo {

namespace {

constexpr std::array<std::pair<AmmoTypes, std::string_view>, 11> names{{
    {AmmoTypes::None, "None"},
    {AmmoTypes::mm9, "mm9"},
    {AmmoTypes::Magnum357, "Magnum357"},
    {AmmoTypes::NATO556mm, "NATO556mm"},
    {AmmoTypes::mm762, "mm762"},
    {AmmoTypes::cal12, "cal12"},
    {AmmoTypes::Rocket, "Rocket"},
    {AmmoTypes::HomingRocket, "HomingRocket"},
    {AmmoTypes::Grenade, "Grenade"},
    {AmmoTypes::Battery, "Battery"},
    {AmmoTypes::HVBattery, "HVBattery"},
}};

}  // namespace

// A kind without a row yields "None", so a new kind needs a row, and the array size raised, to
// keep its own name.
std::string_view AmmoTypeName(AmmoTypes type) {
    for (const auto& [kind, name] : names)
        if (kind == type) return name;
    return "None";
}

// Matching is exact and case-sensitive.
std::optional<AmmoTypes> AmmoTypeFromName(std::string_view name) {
    for (const auto& [kind, known] : names)
        if (known == name) return kind;
    return std::nullopt;
}

}  // namespace game::weapons::ammo
