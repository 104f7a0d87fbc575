#pragma once
// The faction table (resources/city/factions.json): how the non-player sides stand to each other
// and where the player starts with each side.
//
//   {"pairs":  [{"FirstFaction": "Civilian", "SecondFaction": "Police", "TheirRelations": "Friendly"}, ...],
//    "player": [{"NpcFaction": "Gang", "RelationValue": -10}, ...]}
//
// A faulty row is logged naming the file, the row and the field, and left out; the others still
// count. A missing or unreadable file leaves both lists empty: every pair Neutral, the player at 0.

#include <string>
#include <vector>

#include "game/city/factions/npc_relations.h"
#include "game/city/factions/player_relations.h"

namespace game::city::factions {

class FactionsManager;

struct FactionTable {
    static constexpr const char* ResourcePath = "city/factions.json";

    std::vector<NpcRelations> Pairs;
    std::vector<PlayerRelations> Player;

    static FactionTable Parse(const std::string& text, const std::string& place);
    static FactionTable Load();
    /// Hands the table to the manager as its authored data.
    void ApplyTo(FactionsManager& manager) const;
};

}  // namespace game::city::factions
