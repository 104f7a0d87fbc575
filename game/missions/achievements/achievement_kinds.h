#pragma once
// The nine kinds of achievement. Targets are set in Init; see each kind for what it counts.

#include <string>
#include <vector>

#include "game/missions/achievements/achievement.h"

namespace game::missions::achievements {

/// The collectibles' kinds.
enum class CollectionTypes { Pictures = 0, Mask = 1, Balloon = 2 };
const char* CollectionName(CollectionTypes type);

/// 50 people killed by the player's body; destroyed vehicles never count.
class KillAchievement final : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 50;
    void Init() override;
    void NpcKilledEvent(bool victimIsVehicle, bool killerIsPlayer) override;
};

/// 20 deaths: the count goes up first and the 20th death completes it.
class DieAchievment final : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void PlayerDeadEvent(DethType type) override;
};

/// Level 20: the count follows the level and reaching 20 completes it.
class GetLevellAchievement final : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void GetLevelEvent(int level) override;
};

/// 10 purchases in the shop.
class GetStoreAchievement final : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;
    void Init() override;
    void GetShopEvent() override;
};

/// A tank driven into the water.
class DrownTankAchievement final : public Achievement {
public:
    void Init() override;
    void VehicleDrawingEvent(VehicleSeen vehicle) override;
};

/// Every collectible of one kind. The count and the total come from the collectibles (through the
/// achievement book); the collectibles' last pick-up completes it.
class CollectionAchievement final : public Achievement {
public:
    CollectionTypes collectionType = CollectionTypes::Pictures;
    void Init() override;
    void LoadAchiev() override;
    void PickUpCollectionEvent(const std::string& name) override;

private:
    void ReadFromCollections();
    void ElementTaken(CollectionTypes type);
};

/// One ride in each model of a list; the remaining models are kept in the save.
class CarThiefAchievement final : public Achievement {
public:
    std::vector<vehicles::VehicleList> carsYouNeed;
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(VehicleSeen vehicle) override;
};

/// One death of each cause of a list; the remaining causes are kept in the save.
class SuicideAchievment final : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    std::vector<DethType> deathYouNeed;
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType type) override;
};

/// Ten minutes at the wheel of a taxi, over as many rides and games as it takes (whole seconds
/// are kept).
class TaxiDriverAchievement final : public Achievement {
public:
    static constexpr float StartTime = 600;
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(VehicleSeen vehicle) override;
    void GetOutVehicleEvent(VehicleSeen vehicle) override;
    void PlayerDeadEvent(DethType type) override;
    float TimeLeft() const { return timeLeft; }
    bool TimerOn() const { return isTimerOn; }

private:
    void OnAfterFrame() override;
    void OnDestroy() override;
    float timeLeft = StartTime;
    bool isTimerOn = false;
};

}  // namespace game::missions::achievements
