#pragma once
// Putting a player's body to work. PlayerSetuperHelper (one on every body the player can switch
// to) names the body's parts and abilities. PlayerSetuper re-wires the game around a body when the
// player's owner switches to it or back: the camera and the minimap follow it, it takes over the
// default body's on-screen buttons and its health and stamina bars, and the transformation and
// vehicle buttons follow whether it transforms. SwitchModel swaps a body's model for another
// with the weapon and hook anchors carried over.
//
// A body that starts without displays of its own takes the game screen's bars ("HPStatBar" with
// "HPText", and "StaminaStatBar"), so the bars show the hero's real health and stamina.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/camera/modes/modes_type.h"
#include "game/controls/panels/controls_type.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::motor {
class AnimationController;
}

namespace game::character::player {
class Player;
}

namespace game::character::setup {

class PlayerSetuperHelper final : public engine::Component {
public:
    engine::Ref<player::Player> PlayerScript;
    /// The body's weapon holder component (the player's own when unset).
    engine::Ref<engine::Component> WeaponController;
    engine::Ref<motor::AnimationController> AnimationController;
    /// The player owner's initializer of this body (found on the body when unset).
    engine::Ref<engine::Component> Initializer;
    camera::Modes::Type CameraModeType = camera::Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    std::vector<controls::ControlsType> TransformationControlsPanels;

private:
    void OnCreate() override;
    void OnStart() override;
};

class PlayerSetuper {
public:
    /// The vehicle panels whose transformation and get-out buttons follow the body (Mech twice).
    static const std::vector<controls::ControlsType>& allControlsPanels();
    static constexpr const char* HealthBarName = "HPStatBar";
    static constexpr const char* HealthTextName = "HPText";
    static constexpr const char* StaminaBarName = "StaminaStatBar";
    static constexpr const char* TransformationPath = "Canvas/Game/Controls/Character/OnGroundControls/Transformation";
    static constexpr const char* GetInPath = "Canvas/Game/Controls/Character/OnGroundControls/GetInButton";

    /// The camera and the minimap follow the body. `interfaceRoot` none: the game screen's.
    static void SetUpManagers(PlayerSetuperHelper& helper, engine::SceneObject* interfaceRoot = nullptr);
    /// The new body takes the default body's buttons and stat displays; the transformation and
    /// vehicle buttons follow the new body.
    static void SetUpUI(PlayerSetuperHelper& newHelper, PlayerSetuperHelper& defaultHelper,
                        engine::SceneObject* interfaceRoot = nullptr);
    /// Makes `newModel` where `oldModel` stands, moves the hand anchors onto it and makes it the
    /// motor's model. The caller removes the old model.
    static engine::SceneObject* SwitchModel(PlayerSetuperHelper& helper, const engine::Template& newModel,
                                            engine::SceneObject& oldModel);
    /// The body's health and stamina take the game screen's bars found under `interfaceRoot`.
    static void BindStatDisplays(player::Player& player, engine::SceneObject* interfaceRoot = nullptr);
};

}  // namespace game::character::setup
