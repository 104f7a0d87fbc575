#pragma once
// AchievementBook: the achievements of the game scene, the children of its object. At start every
// achievement is initialised, (with AchievmentsReset) stored fresh, then read from the save; those
// not done are active and receive the game's events until they complete. Progress is saved when
// the game pauses or quits, when the scene goes (the player leaves for the menu) and when the pause
// panel opens.
//
// The events come from the game: kills by the player (the entity registry), deaths (the death
// sequence), vehicles (entering, leaving, drowned), the level counter, and the shop's purchases and
// the collectibles through the Deliver calls and the collectibles' entries below.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/achievements/achievement_kinds.h"

namespace engine {
class SceneObject;
}

namespace game::missions::achievements {

class AchievementBook final : public engine::Component {
public:
    /// What the collectibles answer (empty: not initialised, nothing collected of nothing).
    struct Collections {
        std::function<bool()> Initialised;
        std::function<int(CollectionTypes type)> Total;
        std::function<int(CollectionTypes type)> Collected;
        /// Raised once the collectibles know their totals, and for every element taken.
        engine::Signal<> OnManagerInitAction;
        engine::Signal<CollectionTypes> OnElementTakenEvent;
    };

    /// Store every achievement fresh at start (a developer's reset).
    bool AchievmentsReset = false;
    /// The pop-up: children "Picture" (an image) and "AchevmentNameText" (a text).
    engine::Ref<engine::SceneObject> achievmentUI;
    /// Grants a reward and opens the reward panel with its header. Empty: the counters get the
    /// reward and no panel opens.
    std::function<void(const AchievementReward& reward, const std::string& header)> ShowReward;
    /// Plays the achievement's sound. Empty: silence.
    std::function<void()> PlaySound;
    Collections CollectionsPort;

    /// The scene's book, or none.
    static AchievementBook* Instance();

    const std::vector<engine::Ref<Achievement>>& allAchievements() const { return all; }
    const std::vector<engine::Ref<Achievement>>& activeAchievements() const { return active; }

    void SaveAchievements();
    void LoadAchievements();
    /// The achievement leaves the active ones, then the pop-up, sound and reward follow.
    void Completed(Achievement& achievement);

    // The game's events, delivered to every active achievement.
    void PlayerDead(DethType type);
    void NpcKilled(bool victimIsVehicle, bool killerIsPlayer);
    void GetIntoVehicle(VehicleSeen vehicle);
    void GetOutVehicle(VehicleSeen vehicle);
    void VehicleDrawing(VehicleSeen vehicle);
    void PickUpCollection(const std::string& name);
    void GetLevel(int level);
    void GetShop();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;
    template <class F>
    void Deliver(F&& event);
    void ShowPopUp(const Achievement& achievement);

    std::vector<engine::Ref<Achievement>> all;
    std::vector<engine::Ref<Achievement>> active;
};

}  // namespace game::missions::achievements
