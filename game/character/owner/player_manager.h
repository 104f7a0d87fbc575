#pragma once
// PlayerManager: the owner of the player's body. It knows which body is the active player (the
// default one found at creation, or a substitute that a body-changer item made) and its
// companions (motor, weapon holder, outfit anchors, the ragdoll made once for it), tells enemies
// what to aim at, tests the player's line of sight, and switches to a substitute body and back.
//
// The default body lives for the whole scene: a switch only deactivates it, and a body set up again
// keeps its upgrades (the motor's and the stamina's hooks are taken at its first set-up only).

#include "engine/base/ref.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::camera {
class CameraMode;
}
namespace game::character::damage {
class HitEntity;
}
namespace game::character::motor {
class AnimationController;
}
namespace game::character::player {
class Player;
}

namespace game::character::setup {
class PlayerSetuperHelper;
}

namespace game::character::owner {

class PlayerInitializer;

class PlayerManager final : public engine::Component {
public:
    /// Layers that block the player's line of sight.
    engine::LayerMask PlayerSignlineMask = engine::Layers::LineOfSight();
    /// The longest line-of-sight test toward an entity (m).
    float PlayerSignlineRadius = 50;

    // The active body and its companions.
    engine::Ref<player::Player> Player;
    engine::Ref<motor::AnimationController> AnimationController;
    engine::Ref<engine::Component> WeaponController;
    engine::Ref<engine::Component> CurrentStuffHelper;

    /// The registered manager, else the scene's first (then registered); may be none.
    static PlayerManager* Instance();

    player::Player* DefaulPlayer() const;
    motor::AnimationController* DefaulAnimationController() const;
    engine::Component* DefaultWeaponController() const { return defaultWeaponController.Get(); }
    engine::Component* DefaultStuffHelper() const { return defaultStuffHelper.Get(); }
    engine::Component* DefaultRagdollStuffHelper() const { return defaultRagdollStuffHelper.Get(); }

    /// The active body's ragdoll, made from its template on first use (inactive while unused).
    engine::SceneObject* PlayerRagdoll();
    /// What enemies aim at: the driver's hit-box while driving, the ragdoll while lying, else the body.
    damage::HitEntity* PlayerAsTarget() const;
    bool PlayerIsDefault() const;
    bool IsOriginalPlayer() const;
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;
    /// Nothing of the mask between the player and the target.
    bool OnPlayerSignline(const engine::SceneObject& target) const;
    bool OnPlayerSignline(const damage::HitEntity& target) const;
    /// Between the aim points of both, no farther than `maxDistance`.
    bool OnPlayerSignline(const damage::HitEntity& target, float maxDistance) const;
    /// The default body's set-up record (its parts, abilities and camera settings).
    setup::PlayerSetuperHelper* GetDefaultHelper();
    /// The initializer that a body's set-up record names (found on the body when unset), or nullptr.
    static PlayerInitializer* InitializerOf(engine::SceneObject& body);

    /// Makes a substitute body from `newPlayerPrefab` where the active one stands.
    void SwitchPlayer(const engine::Template& newPlayerPrefab);
    /// Back to the default body where the substitute stands; nothing when it is active.
    void ResetPlayer();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetDefualtPlayer();
    void TakeCompanions(engine::SceneObject& body);
    /// Step 1 of both switches: the robot's car form, the vehicle, the ragdoll.
    void LeaveActiveBody();
    void SetUpActiveBody(engine::SceneObject& defaultBody);
    void FillPorts();

    engine::Ref<player::Player> defaulPlayer;
    engine::Ref<motor::AnimationController> defaultAnimationController;
    engine::Ref<engine::Component> defaultWeaponController;
    engine::Ref<engine::Component> defaultStuffHelper;
    engine::Ref<engine::Component> defaultRagdollStuffHelper;
    engine::Ref<engine::SceneObject> defaultPlayerInstance;
    engine::Ref<setup::PlayerSetuperHelper> defaultHelper;
    engine::Ref<engine::SceneObject> defaultRagdollInstance;
    engine::Ref<camera::CameraMode> defaulCameraMode;
    engine::Ref<engine::SceneObject> currPlayerInstance;
    engine::Ref<engine::SceneObject> playerRagdollInstance;
};

}  // namespace game::character::owner
