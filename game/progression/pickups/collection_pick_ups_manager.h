#pragma once
// CollectionPickUpsManager: the collectibles hidden in the city (paintings, masks, balloons) and the
// weapons lying about, each kept by one respawner. It remembers which were taken (stored under
// "Collections", one flag per respawner, collectibles first and weapons after), counts them per
// collection, writes the count into the log and tells when a collection is complete. A taken item's
// respawner never places it again.
//
// The flags reach the save when the achievements are stored (the game pausing or quitting) and at
// a reset. Changing the number of respawners starts the collections afresh.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/city/stash/object_respawner.h"
#include "game/progression/pickups/pickup_types.h"

namespace engine {
class SceneObject;
}

namespace game::progression::pickups {

class CollectionPickUpsManager final : public engine::Component {
public:
    static constexpr std::string_view StoredKey = "Collections";

    struct Reward {
        CollectionTypes collectionType = CollectionTypes::Pictures;
        int count = 0;
        std::function<void()> Action;
    };

    bool restart = false;  ///< Forget the stored flags at creation.
    std::vector<engine::Ref<city::stash::ObjectRespawner>> collectionRespauners;
    std::vector<engine::Ref<city::stash::ObjectRespawner>> collectionWeapons;

    engine::Signal<> OnManagerInitAction;
    engine::Signal<CollectionTypes> OnElementTakenEvent;
    /// A whole collection taken; carries its name ("Pictures", "Mask", "Balloon").
    engine::Signal<std::string_view> PickUpCollectionEvent;

    /// The registered manager, else the scene's first (then kept); throws engine::Error without one.
    static CollectionPickUpsManager& Instance();
    static CollectionPickUpsManager* InstanceOrNull();

    /// The creation work, once: joins the arrays, loads the flags, tells every respawner its state.
    void Init();
    bool Initialized() const { return initialized; }
    /// A respawner placed `pickupObject` (none: ignored).
    void OnPickupCreate(city::stash::ObjectRespawner& respawner, engine::SceneObject* pickupObject);
    /// The item was taken; an object no respawner of this manager placed is ignored.
    void ElementWasTaken(engine::SceneObject& elem);
    void SaveCollections();
    void ResetCollections();
    void LoadCollections();
    void RefreshAmmount();

    int TotalAmmount(CollectionTypes type) const;
    int CountAmmount(CollectionTypes type) const;
    const std::vector<bool>& CollectinBools() const { return collectinBools; }
    const std::vector<Reward>& RewardList() const { return rewardList; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void AddRevard();
    static CollectionTypes* TypeOf(const city::stash::ObjectRespawner& respawner);

    std::vector<bool> collectinBools;
    std::map<engine::Ref<engine::SceneObject>, engine::Ref<city::stash::ObjectRespawner>> pickUpRespawnerDict;
    std::map<engine::Ref<city::stash::ObjectRespawner>, engine::Ref<engine::SceneObject>> respawnerPickUpDict;
    std::map<CollectionTypes, int> totalAmmount, countAmmount;
    std::vector<Reward> rewardList;
    bool initialized = false;
};

/// The log's unit of a collection ("幅画作" ...).
std::string_view CollectionUnit(CollectionTypes type);

}  // namespace game::progression::pickups
