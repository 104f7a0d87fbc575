#pragma once
// The story's source: the quest tree as the bake reads it (resources/missions/*.quests, JSON).
//
//   {"StartMarks": 8, "Quests": [quest...]}
//   quest:  {"Name", "Title", "Mark": 0, "Start": place, "Radius", "Timer", "Panel", "Active",
//            "Reward": {"Money", "Gems", "Experience", "Item", "Relations": {"Police": 5}},
//            "StartDialog": dialog, "EndDialog": dialog, "Tasks": [task...], "FollowUps": [quest...]}
//   task:   {"Name", "Kind", "Text", "Next", "Prev", "Timer", "Dialog", "EndDialog", ...kind fields}
//   dialog: {"Name": "987435", "Lines": [["老周", "..."], ...]}
//   place:  a named place of the city plan, or [x, z] on the island
//
// Kinds and their fields: ReachPoint (At, Radius), DriveToPoint (At, Radius, Vehicle, VehicleType),
// LeaveCar (the same and Range, AtPointDialog), StealVehicle (Vehicle, VehicleType, Marks,
// MarkType), CollectItems (Count, Item, Faction, Marks, MarkNPC, MarkPickup), Massacre (Weapon,
// Victims), Combo (WeaponDependent, RequiredWeapon, Combo), Counter (Count, Return), BuyItem
// (ItemID, StartMoney, InGems) and Wait (a plain task).
//
// Reading fails naming the quest on an unknown item, mark kind, start mark, vehicle, faction or
// kind, and on a point that is neither a named place nor on the island.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "game/missions/authoring/qwest_nodes.h"

namespace game::missions::authoring {

/// What the source is checked against.
struct AuthoringWorld {
    std::map<std::string, engine::Vec3> Places;
    float LandHalf = 450;  ///< The island's half size: points beyond it are at sea.
    std::set<int> ItemIds;
};

/// The mark kinds of the screen marks that tasks may ask for.
inline const std::set<std::string>& MarkKinds() {
    static const std::set<std::string> kinds{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
    return kinds;
}

std::vector<QwestNode> ReadQuestSource(std::string_view text, std::string_view place, const AuthoringWorld& world);

/// The places of a city plan text ("place name= x= z="), at the height of a walking point, and
/// the island's half size ("island half=").
AuthoringWorld ReadPlanPlaces(std::string_view planText);
/// Adds the "ID" of every entry of a catalogue table (a JSON array of items).
void AddCatalogueIds(std::string_view tableText, std::string_view place, AuthoringWorld& world);

/// The source and the list it becomes: reads, checks and writes the quest list's text.
std::string BakeQuestList(std::string_view sourceText, std::string_view place, const AuthoringWorld& world);

}  // namespace game::missions::authoring
