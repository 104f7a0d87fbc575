#pragma once
// Achievement: one thing the player can achieve (kills, deaths, levels ...). It counts the game's
// events that the achievement book hands it, keeps its progress in the save under its own name, and
// when its goal is met it is done for good: the pop-up shows its picture and name, a sound plays,
// its reward is granted and the reward panel opens.
//
// Progress is written only by SaveAchiev (pause, quit, exit to the menu, the pause panel,
// completion); completion is written at once.

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/scene/component.h"
#include "game/character/owner/deth_type.h"
#include "game/vehicles/vehicle_kinds.h"

namespace engine {
class Sprite;
}

namespace game::missions::achievements {

using character::owner::DethType;

/// The stored progress, as JSON under "v1_3_" + the achievement's name.
struct SaveLoadAchievmentStruct {
    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;
};
BOOST_DESCRIBE_STRUCT(SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget))

/// What completing an achievement grants (no VIP bonus: a prize is a prize).
struct AchievementReward {
    int Money = 0;
    int Gems = 0;
    int Experience = 0;
    bool Empty() const { return Money == 0 && Gems == 0 && Experience == 0; }
};

/// A vehicle as the achievements see it.
struct VehicleSeen {
    vehicles::VehicleList Model = vehicles::VehicleList::None;
    vehicles::VehicleType Type = vehicles::VehicleType::Car;
};

class Achievement : public engine::Component {
public:
    std::string achievementName = "NoNameAchievment";
    std::string achievementDiscription = "NoNameAchievment";
    std::shared_ptr<const engine::Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    AchievementReward Rewards;

    /// A fresh record; the kinds set their target.
    virtual void Init();
    virtual void SaveAchiev();
    /// The stored record, else the current one stays.
    virtual void LoadAchiev();
    virtual void AchievComplite();

    // The game's events; empty unless a kind counts them.
    virtual void PlayerDeadEvent(DethType type) { (void)type; }
    /// A death that the player's body caused; `victimIsVehicle` for a vehicle's status.
    virtual void NpcKilledEvent(bool victimIsVehicle, bool killerIsPlayer) {
        (void)victimIsVehicle, (void)killerIsPlayer;
    }
    virtual void GetIntoVehicleEvent(VehicleSeen vehicle) { (void)vehicle; }
    virtual void GetOutVehicleEvent(VehicleSeen vehicle) { (void)vehicle; }
    virtual void PickUpCollectionEvent(const std::string& name) { (void)name; }
    virtual void GetLevelEvent(int level) { (void)level; }
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(VehicleSeen vehicle) { (void)vehicle; }

    bool Done() const { return achiveParams.isDone; }
};

}  // namespace game::missions::achievements
