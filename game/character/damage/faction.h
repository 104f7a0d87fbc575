#pragma once
// Whose side a damageable thing is on. The relations between sides are the city's business.

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game::character::damage {

enum class Faction : std::int32_t {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
    Boss = 10,
};
BOOST_DESCRIBE_ENUM(Faction, NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza,
                    Transformer, Boss)

}  // namespace game::character::damage
