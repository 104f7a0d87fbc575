#pragma once
// What the quests ask of the folders that own the dialogs, the progression, the player's weapons,
// the interface's guidance and the world. Content fills each entry when the game scene starts; an
// empty entry does what its comment says, so the quest rules run alone in a test.
//
// Process state: a fresh game starts with empty ports.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "game/character/damage/faction.h"
#include "game/missions/quests/quest_event.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class SceneObject;
}

namespace game::missions {

/// What a task asks the screen marks to follow while it runs.
struct SearchRequest {
    enum class Kind { Vehicles, QuestPickups, FactionMembers } What = Kind::Vehicles;
    vehicles::VehicleList Model = vehicles::VehicleList::None;
    vehicles::VehicleType Type = vehicles::VehicleType::Any;
    quests::QwestPickupType Pickup = quests::QwestPickupType::Phone;
    character::damage::Faction TargetFaction = character::damage::Faction::NoneFaction;
    int Marks = 0;
    std::string MarkType;
};

/// The guidance of the marked quest: the arrows and the distance label.
struct Guidance {
    bool Arrow3D = false, GroundArrow = false, Distance = false, ScreenMark = false;
    engine::Vec3 At{0};
    /// The object the screen mark follows, or none.
    engine::SceneObject* Target = nullptr;
};

struct MissionsPorts {
    /// Plays a dialog given as dialog JSON. Empty: the quest goes straight on.
    std::function<void(const std::string& dialogJson)> PlayDialog;
    /// Experience for the player (with the VIP bonus when asked). Empty: none.
    std::function<void(int experience, bool useVipMultiplier)> AddExperience;
    /// The shop name of a catalogue item; none for an id that names no item. Empty: no item exists.
    std::function<std::optional<std::string>(int itemId)> ItemName;
    /// Gives a catalogue item (a weapon the player owns gives its ammunition). Empty: nothing.
    std::function<void(int itemId)> GiveItem;
    /// The player owns this single-copy item already. Empty: never.
    std::function<bool(int itemId)> OwnsSingleItem;
    /// Adds to the player's relation with a faction and stores the relations. Empty: nothing.
    std::function<void(character::damage::Faction faction, float change)> ChangeRelation;
    /// The player's relation with a faction. Empty: 0.
    std::function<float(character::damage::Faction faction)> Relation;
    /// The player's body is the transforming robot. Empty: never.
    std::function<bool()> PlayerIsTransformer;
    /// The player drives a vehicle. Empty: never.
    std::function<bool()> PlayerIsDriving;
    /// The vehicle the player drives or drove last. Empty: none.
    std::function<quests::DrivableVehicle*()> LastVehicle;
    /// The player's body is the default one (quests start only then). Empty: always.
    std::function<bool()> PlayerIsDefault;
    /// Where the player is. Empty: the origin.
    std::function<engine::Vec3()> PlayerPosition;
    /// A refused quest start, a failed quest. Empty: silence.
    std::function<void()> FailSound;
    std::function<void()> QuestFailedSound;
    /// The music of a timed quest on or off. Empty: nothing.
    std::function<void(bool on)> TimeQuestMusic;
    /// Aims or hides the arrows and the distance label. Empty: nothing.
    std::function<void(const Guidance& guidance)> ShowGuidance;
    /// The tutorial's "got it" after the first quest. Empty: nothing.
    std::function<void()> TutorialClickKnow;
    /// Starts the screen marks of a task; the returned object is destroyed when the task ends.
    /// Empty: no marks.
    std::function<engine::SceneObject*(const SearchRequest& request)> StartSearch;
    /// Drops a quest item for a collect task at a place. Empty: nothing drops.
    std::function<void(quests::QwestPickupType type, engine::Vec3 at, quests::BaseTask& task)> DropQuestItem;
    /// Forces a weapon item on the player; returns the item id it replaced (-1 none). Empty: -1.
    std::function<int(int weaponItemId)> ForceWeapon;
    /// Takes the forced weapon back and equips the replaced item again (when not -1). Empty: nothing.
    std::function<void(int weaponItemId, int replacedItemId)> RestoreWeapon;
    /// The item is a weapon item. Empty: never.
    std::function<bool(int itemId)> IsWeaponItem;
    /// The police calm down and the ragdolls around the player go (a massacre won). Empty: nothing.
    std::function<void()> CalmDownAfterMassacre;
    /// The shop's buttons point at an item (-1: off, and the exit button is highlighted). Empty: nothing.
    std::function<void(int itemId)> HighlightShop;
    /// A rewarded video (or a video ticket) for a placement; `granted` runs once it was watched.
    /// Empty: granted at once.
    std::function<void(std::string_view placement, std::function<void()> granted)> RewardedVideo;
    /// An interstitial of a placement. Empty: none.
    std::function<void(std::string_view placement)> Interstitial;
    /// Takes a vehicle left at its place out of the world. Empty: back to its pool or destroyed.
    std::function<void(quests::DrivableVehicle& vehicle)> RemoveVehicle;
};

MissionsPorts& GameMissionsPorts();

}  // namespace game::missions
