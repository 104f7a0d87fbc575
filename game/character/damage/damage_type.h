#pragma once
// The kinds of damage and of hit effects. The numbers are stored with templates and defence tables.

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game::character::damage {

enum class DamageType : std::int32_t {
    Instant = 0,    ///< scripted kills and forced deaths
    MeleeHit = 1,   ///< fists and melee weapons
    Bullet = 2,     ///< firearms
    Explosion = 3,  ///< explosions and blast areas
    Water = 4,      ///< drowning
    Collision = 5,  ///< contacts, knock-downs and falls
    Energy = 6,     ///< energy weapons and energy areas
};
BOOST_DESCRIBE_ENUM(DamageType, Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy)

enum class HitEffectType : std::int32_t { Blood = 0, Sparks = 1 };
BOOST_DESCRIBE_ENUM(HitEffectType, Blood, Sparks)

}  // namespace game::character::damage
