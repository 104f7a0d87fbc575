#pragma once
// How the player stands to one side: a value without bounds that crimes, quest rewards and time
// move. At -10 and below the side is Hostile, at 10 and above Friendly, Neutral between.

#include <boost/describe/class.hpp>

#include "game/character/damage/faction.h"
#include "game/city/factions/relations.h"

namespace game::city::factions {

using character::damage::Faction;

struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    /// Points of police relation per wanted star.
    static constexpr float OneStarWeight = 2;

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;

    Relations CurrentRelations() const {
        if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
        if (RelationValue >= FriendlyRelationsTreshold) return Relations::Friendly;
        return Relations::Neutral;
    }
    /// Friendly sets 10, Neutral 0, Hostile -10; a number outside the three changes nothing.
    void SetCurrentRelations(Relations relations) {
        switch (relations) {
            case Relations::Friendly:
                RelationValue = FriendlyRelationsTreshold;
                break;
            case Relations::Neutral:
                RelationValue = 0;
                break;
            case Relations::Hostile:
                RelationValue = HostileRelationsTreshold;
                break;
        }
    }
    void ChangeRelationValue(float value) { RelationValue += value; }
};
BOOST_DESCRIBE_STRUCT(PlayerRelations, (), (NpcFaction, RelationValue))

}  // namespace game::city::factions
