#pragma once
// PickUpManager: the templates of the pickups that can drop, and the dropped pickups in the world.
// Drops come from the pool; at most MaxPlacedPickups stay placed (the oldest goes back to its pool
// when a new one drops). Every taken or evicted pickup joins the taken set, which the respawners ask
// to tell a take from a plain return. Plays the sound of each kind on a take.
//
// A pickup that goes back to its pool because its sector went to sleep stays in the dropped list
// until it is evicted or taken.

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/progression/pickups/pickup_types.h"
#include "game/weapons/core/weapon_enums.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game::progression::pickups {

class PickUp;

class PickUpManager final : public engine::Component {
public:
    static constexpr int MinMoney = 20000;
    static constexpr int MaxMoney = 50000;
    static constexpr int MaxPlacedPickups = 20;

    /// The templates that can drop; money comes from the first money template in this order.
    std::vector<const engine::Template*> Pickups;
    std::shared_ptr<engine::AudioClip> MoneyPickupSound, BulletsPickupSound, HealthPackPickupSound,
        QuestItemPickupSound, WeaponItemPickupSound;

    /// The registered manager; without one an empty manager is made, whose drops then fail.
    static PickUpManager& Instance();
    static PickUpManager* InstanceOrNull();

    // Drops at a world point; each throws engine::Error naming what is missing.
    PickUp& GenerateMoneyOnPoint(engine::Vec3 position);
    PickUp& GenerateBulletsOnPoint(engine::Vec3 position, weapons::AmmoTypes bulletsType);
    PickUp& GenerateHealthPackOnPoint(engine::Vec3 position, HealthPackType healthPackType);
    PickUp& GenerateEnergyOnPoint(engine::Vec3 position);

    /// Whether the pickup was taken or evicted (and not lent again since).
    bool PickupWasTaked(const PickUp& pickUp) const;
    /// Out of the taken set (the pickup was lent again).
    void ForgetTake(const PickUp& pickUp);
    /// A pickup's take: its sound, the taken set, out of the dropped list.
    void OnTakedPickup(PickUp& pickUp);
    /// Sorts the templates into the kinds' tables; runs at creation, again after a change.
    void SortPickups();

    const std::deque<engine::Ref<PickUp>>& DropedPickup() const { return dropedPickup; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    PickUp& PlacePickupPrefab(const engine::Template& prefab, engine::Vec3 position);
    void RegisterPickup(PickUp& pickUp);

    std::vector<const engine::Template*> moneyPickupPrefabs, bulletsPickupPrefabs, healthPackPrefabs, energyPackPrefabs,
        weaponPackPrefabs, CollectionPackPrefabs;
    std::deque<engine::Ref<PickUp>> dropedPickup;
    std::set<engine::Ref<PickUp>> takedPickup;
};

}  // namespace game::progression::pickups
