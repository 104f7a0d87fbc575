#pragma once
// SuperKick: the hero's bought kick. It sits on a child of the body with a trigger volume in front
// of it; while something stands in the volume (and the hero is on the ground, rested and out of the
// cool-down) the kick button shows. A press plays the ability clip and, half a second later, kicks
// whatever was first met: a person falls into a ragdoll and is hurt, a lying ragdoll's limb is hit
// hard, a car loses its parking brake and is shoved, a loose prop turns physical and flies.
//
// The shop's ability item switches the component on and off. While a kick is wound up the hero
// cannot get into a vehicle (the entry reads isInKickState).

#include <string_view>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/character/damage/force_multipliers.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game::character::motor {
class AnimationController;
}
namespace game::character::player {
class Player;
}

namespace game::character::abilities {

class SuperKick final : public engine::Component {
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;  ///< m from the target to the player.
    static constexpr float KickCooldown = 3;     ///< s from a press to the next.

    /// True from a press until the push is applied, the kick finds nothing to push, the target
    /// leaves the volume, or Reset runs.
    static inline bool isInKickState = false;

    engine::Ref<engine::SceneObject> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f;  ///< s from the press to the hit.
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    /// Scale the push by the pushed body's mass.
    bool IgnoreMass = true;
    int staminaForKick = 50;
    damage::ForceMultipliers multipliers;

    /// All that a press needs: a target in reach, the ground under the feet, stamina, the player
    /// active and not walking to a car, the cool-down over.
    bool KickConditions() const;
    /// Drops the target and the kick state and hides the button (a body switch or reset).
    void Reset();
    /// The hit, run TimeOffsetForAnimation after the press.
    void Kick();
    void Push(engine::Rigidbody& body, float multiplier);

    engine::SceneObject* LastTarget() const { return lastTarget.Get(); }
    float KickTimer() const { return kickTimer; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StaBuff(bool on) { StaNoCost = on; }
    /// Whether the stamina holds a kick; when `spend`, it is also taken (nothing under the buff).
    void CheckStamina(bool spend);
    bool IsOwnBody(const engine::SceneObject& object) const;

    // The kinds of target, in the order they are tried; each says whether it took the target.
    bool KickHuman(engine::SceneObject& target);
    bool KickNpc(engine::SceneObject& target);
    bool KickRigidbody(engine::SceneObject& target);
    bool KickVehicle(engine::SceneObject& target);
    bool KickProp(engine::SceneObject& target);
    void PlaySound(int typeOfSound) const;
    engine::Vec3 KickerForward() const;

    engine::Ref<engine::SceneObject> lastTarget;
    engine::Vec3 hitPosition{0};
    float distance = 0;
    float currentMultipler = 0;
    float kickTimer = 0;
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;
    bool StaNoCost = false;
    engine::Ref<motor::AnimationController> animationController;
    engine::Ref<player::Player> player;
};

}  // namespace game::character::abilities
