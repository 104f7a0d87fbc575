#pragma once
// One row of the table of how two non-player sides stand to each other. A row holds for both
// orders of its two sides.

#include <boost/describe/class.hpp>

#include "game/character/damage/faction.h"
#include "game/city/factions/relations.h"

namespace game::city::factions {

using character::damage::Faction;

struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};
BOOST_DESCRIBE_STRUCT(NpcRelations, (), (FirstFaction, SecondFaction, TheirRelations))

}  // namespace game::city::factions
