#pragma once
// The calls that the weapons make to folders above them: the player's owner, the factions, the
// alarms of the city's registry, the shop, the loadout and the NPC body parts. Each owning folder
// fills its entries when the game starts; an empty entry does what its comment says.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>
#include <string>

#include "engine/math/types.h"
#include "game/character/damage/faction.h"

namespace engine {
class SceneObject;
}

namespace game::character::damage {
class HitEntity;
}

namespace game::weapons {

using character::damage::Faction;
using character::damage::HitEntity;

struct WeaponsPorts {
    /// The active player body. Empty: none.
    std::function<HitEntity*()> Player;
    /// The player's own body, held while a substitute body is active. Empty: Player.
    std::function<HitEntity*()> DefaultPlayer;
    /// The entity a body-part receiver stands for. Empty: the entity itself.
    std::function<HitEntity*(HitEntity& hit)> RerouteEntity;
    /// Whether the entity is a vehicle's status (shots pierce it to the bodies inside). Empty: never.
    std::function<bool(HitEntity& hit)> IsVehicle;
    /// Whether the object hangs under a motorcycle. Empty: never.
    std::function<bool(engine::SceneObject& object)> UnderMotorcycle;
    /// The registry's alarm: people within `range` of `point` hear that `disturber` attacked
    /// (`victim` may be none). Empty: nobody hears.
    std::function<void(HitEntity& disturber, HitEntity* victim, engine::Vec3 point, float range)> OverallAlarm;
    /// Whether the shop owns the catalogue item. Empty: everything is owned.
    std::function<bool(int itemId)> ItemOwned;
    /// The loadout in memory: the item id under a "WeaponSlot" key (0 when absent), storing one,
    /// and saving the loadout. Empty: a table of the holders' own.
    std::function<int(const std::string& key)> LoadoutValue;
    std::function<void(const std::string& key, int itemId)> SetLoadoutValue;
    std::function<void()> SaveLoadout;
    /// The shop's offer of a locked slot's item; `done` runs after a purchase. Empty: no offer.
    std::function<void(int itemId, std::function<void()> done)> BuyWeaponSlot;
};

WeaponsPorts& Ports();

/// Whether side `a` stands Friendly to side `b`: the city's relation table when it is there, else
/// only a side to itself.
bool AreFriendly(Faction a, Faction b);
/// The same for two entities (false when either is none).
bool AreFriendly(const HitEntity* a, const HitEntity* b);

/// The far clip distance of the game camera (1000 m without one).
float CameraFarClip();

}  // namespace game::weapons
