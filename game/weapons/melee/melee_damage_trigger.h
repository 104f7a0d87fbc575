#pragma once
// MeleeDamageTrigger: the trigger volume of a melee move. Disarmed (collider off) except during a
// move's window; arming forgets the bodies hit, so a window hits each body at most once. A friend
// is neither hit nor remembered.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Collider;
}

namespace game::weapons {

class MeleeWeapon;

class MeleeDamageTrigger final : public engine::Component {
public:
    bool DebugLog = false;
    /// The trigger collider; the one on this object when not set.
    engine::Ref<engine::Collider> DamageTrigger;

    void Init(MeleeWeapon& weapon);
    void SetAttackStatus(bool status);
    bool Armed() const;
    /// Arms after `armAfter` seconds and disarms after `disarmAfter`, both of game time.
    void StartWindow(float armAfter, float disarmAfter);
    void StopWindow();
    std::size_t HitCount() const { return hitedObjectsList.size(); }

    /// A collider inside the armed volume (the engine's trigger call, and tests).
    void Touch(engine::Collider& other);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<character::damage::HitEntity> owner;
    engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<engine::Ref<character::damage::HitEntity>> hitedObjectsList;
};

}  // namespace game::weapons
