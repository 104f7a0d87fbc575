#pragma once
// AmmoManager: the ammunition store of the game scene, one reserve per ammunition kind. Reserves
// authored under the store join at its first use and read their stored count then; each
// ammunition item of the catalogue makes the reserve of its kind when the catalogue is built,
// starting from the count the shop has stored for it (one stack only when it has none yet).
// NPC weapons keep their own reserves.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/weapons/ammo/joint_ammo_container.h"

namespace game::weapons::ammo {

class AmmoManager final : public engine::Component {
public:
    /// The registered store, else the first store in the scene, else none. Never created.
    static AmmoManager* Instance();

    /// Collects the reserves placed under the store; runs once, at the first use of the others.
    void Init();
    /// The reserve of the item's kind, made when there is none.
    void CreateContainer(const AmmoItem& item);
    /// One stack more in the reserve of the item's id, or the reserve made.
    void AddContainer(const AmmoItem& item);
    JointAmmoContainer* GetContainer(AmmoTypes neededType);
    /// One stack, or `count` cartridges, into the reserve of the kind, stored at once. Without a
    /// reserve nothing is added; the label of a weapon of that kind is refreshed either way.
    void AddAmmo(AmmoTypes neededType);
    void AddAmmo(AmmoTypes neededType, int count);
    /// Re-reads a reserve from the shop (after an ammunition purchase is equipped).
    void UpdateAmmo(AmmoTypes neededType);

    const std::vector<engine::Ref<JointAmmoContainer>>& Containers() {
        Init();
        return ammoContainers;
    }

private:
    void OnCreate() override;
    void AddAmmoAmount(AmmoTypes neededType, int count, bool oneStack);

    std::vector<engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

/// Refreshes the player's ammunition label when the weapon in hand is a ranged weapon using
/// `type` (AmmoTypes::None: any ranged weapon).
void RefreshPlayerAmmoText(AmmoTypes type);

}  // namespace game::weapons::ammo
