/*
 * Hands the camera, the minimap, the on-screen buttons and the stat bars over to the body the
 * player now controls, and replaces a body's model. The helper fills its empty references in
 * OnCreate, and the wiring functions read them, so they have to run after it. SetUpUI copies
 * button and display references from the default body, while BindStatDisplays finds the displays
 * by name in the interface tree. Managers, parts and interface objects are tested before use, so
 * one that is absent skips its own step and leaves the others working.
 */
#include "game/character/setup/player_setuper.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/character/setup/display_fan.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/interface/displays/stat_bar.h"
#include "game/interface/map/mini_map.h"
#include "game/interface/panels/ui_game.h"
#include "game/weapons/core/weapon_controller.h"

namespace game::character::setup {

using controls::ControlsType;
using engine::SceneObject;

namespace {
// Paths from a model's top object down to its hand bones. SwitchModel looks them up in both the
// old and the new model, so an anchor is carried only when the two share this bone layout.
constexpr const char* RightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* LeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";
/// Seconds between two blinks of the stamina bar while stamina is low.
constexpr double LowStaminaBlinkPeriod = 0.6;

// A root passed in wins over the game screen's. The result is none when no game screen exists, so
// a caller has to test it before searching below it.
SceneObject* InterfaceRoot(SceneObject* given) {
    if (given) return given;
    auto* game = interface::UIGame::Instance();
    return game ? &game->Owner() : nullptr;
}

// Depth first: a child is compared before its own subtree, and that subtree is searched before the
// next sibling. With duplicate names the first in that order wins, even if a later sibling lies
// nearer the top. The starting object's own name is not compared.
SceneObject* FindNamed(SceneObject& from, std::string_view name) {
    for (auto* child : from.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

/// A path of the interface, looked up from the top of the interface root's tree.
SceneObject* FindPath(SceneObject& root, std::string_view path) {
    // The path is tried below the given root first; only when that fails does the search restart
    // from the topmost object, which lets a caller pass an inner part of the interface.
    if (auto* found = root.Find(path)) return found;
    return root.Root().Find(path);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Turns a lookup result that may be null into a reference; null becomes an empty reference instead
// of being dereferenced.
template <class T>
engine::Ref<T> RefOf(T* found) {
    return found ? engine::Ref<T>(*found) : engine::Ref<T>();
}

/// The body's weapon holder: the one its record names, else the player's own.
weapons::WeaponController* HolderOf(PlayerSetuperHelper& helper) {
    // The helper's field holds a plain component, so the cast decides: a component of another kind
    // counts as unset and the player's own holder is tried.
    if (auto* named = dynamic_cast<weapons::WeaponController*>(helper.WeaponController.Get())) return named;
    auto* body = helper.PlayerScript.Get();
    return body ? dynamic_cast<weapons::WeaponController*>(body->WeaponController()) : nullptr;
}
}  // namespace

const std::vector<ControlsType>& PlayerSetuper::allControlsPanels() {
    // Built once, at the first call. The repeated Mech entry only makes SetUpUI set the same panel
    // to the same state a second time.
    static const std::vector<ControlsType> panels = {ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                                     ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};
    return panels;
}

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& helper, SceneObject* interfaceRoot) {
    // The interface root's upgrade panels go to the upgrade manager once progression has one.
    [[maybe_unused]] SceneObject* root = InterfaceRoot(interfaceRoot);
    SceneObject& body = helper.Owner();
    if (auto* director = camera::CameraManager::Instance()) director->SetCameraTarget(&body);
    if (auto* map = interface::MiniMap::Instance()) map->Target = engine::Ref<SceneObject>(body);
}

// Works in two halves: the first copies the default body's references to the new one and needs no
// interface, the second shows or hides buttons and needs the root. When both helpers belong to the
// same body, the copies change nothing and the button visibility is still set again.
void PlayerSetuper::SetUpUI(PlayerSetuperHelper& newHelper, PlayerSetuperHelper& defaultHelper,
                            SceneObject* interfaceRoot) {
    SceneObject* root = InterfaceRoot(interfaceRoot);
    // Zero means the body does not transform; this count decides between the transformation
    // buttons and the get-in and get-out buttons below.
    const std::size_t n = newHelper.TransformationControlsPanels.size();
    auto* newMotor = newHelper.AnimationController.Get();
    auto* defaultMotor = defaultHelper.AnimationController.Get();
    auto* newHolder = HolderOf(newHelper);
    auto* defaultHolder = HolderOf(defaultHelper);
    if (newHolder && defaultHolder && newHolder != defaultHolder) {
        newHolder->AmmoText = defaultHolder->AmmoText;
        newHolder->WeaponImage = defaultHolder->WeaponImage;
    }
    if (auto *body = newHelper.PlayerScript.Get(), *original = defaultHelper.PlayerScript.Get(); body && original)
        if (auto *kick = body->GetInChildren<abilities::SuperKick>(true),
            *originalKick = original->GetInChildren<abilities::SuperKick>(true);
            kick && originalKick && kick != originalKick)
            kick->SuperKickButton = originalKick->SuperKickButton;
    // The buttons are the same scene objects for both motors, so their visibility has to be set
    // again at every switch: a body without Rope hides the rope buttons, and switching to one with
    // Rope shows them again.
    if (newMotor && defaultMotor) {
        newMotor->SprintButton = defaultMotor->SprintButton;
        newMotor->ShootRopeButtons = defaultMotor->ShootRopeButtons;
        for (auto& button : newMotor->ShootRopeButtons) SetShown(button.Get(), newHelper.Rope);
        newMotor->FlyInputs = defaultMotor->FlyInputs;
        for (auto& button : newMotor->FlyInputs) SetShown(button.Get(), newHelper.SuperFly);
    }
    if (auto *body = newHelper.PlayerScript.Get(), *original = defaultHelper.PlayerScript.Get(); body && original) {
        body->Health.StatDisplay = original->Health.StatDisplay;
        body->stats.stamina.StatDisplay = original->stats.stamina.StatDisplay;
        // Runs after the displays are replaced and passes the stat's own current and maximum, so
        // no values come over from the default body.
        body->Health.Setup(body->Health.Current, body->Health.Max);
        body->stats.stamina.Setup(body->stats.stamina.Current, body->stats.stamina.Max);
    }
    // Without an interface the function ends here, with the references above already handed over.
    if (!root) return;
    SetShown(FindPath(*root, TransformationPath), n > 0);
    const auto& transforming = newHelper.TransformationControlsPanels;
    if (auto* panels = controls::ControlsPanelManager::InstanceOrNull())
        for (ControlsType type : allControlsPanels()) {
            SceneObject* panel = panels->GetControlPanel(type);
            if (!panel) continue;
            // With a list of Car alone, the Car panel shows Transformation, the Tank panel hides
            // it, and both hide GetOutButton. With an empty list each panel found hides
            // Transformation and shows GetOutButton.
            const bool listed = std::find(transforming.begin(), transforming.end(), type) != transforming.end();
            SetShown(panel->FindChild("Transformation"), n > 0 && listed);
            SetShown(panel->FindChild("GetOutButton"), n == 0);
        }
    SetShown(FindPath(*root, GetInPath), n == 0);
}

// The anchors are moved while the old model still exists, because they are its descendants and
// would go with it when the caller removes it. An anchor stays behind when the new model has no
// bone at the expected path.
SceneObject* PlayerSetuper::SwitchModel(PlayerSetuperHelper& helper, const engine::Template& newModel,
                                        SceneObject& oldModel) {
    SceneObject* rightHand = oldModel.Find(RightHand);
    SceneObject* leftHand = oldModel.Find(LeftHand);
    SceneObject* weapons = rightHand ? rightHand->FindChild("WeaponsPlaceholder") : nullptr;
    SceneObject* hook = rightHand ? rightHand->FindChild("HookPlaceholder") : nullptr;
    SceneObject* leftWeapons = leftHand ? leftHand->FindChild("LeftWeaponsPlaceholder") : nullptr;

    SceneObject& made =
        oldModel.TheWorld().Instantiate(newModel, oldModel.Position(), oldModel.Rotation(), oldModel.Parent());
    // The local pose is read before the parent changes and written back afterwards, so the anchor
    // sits in the new hand exactly as it sat in the old one.
    auto carry = [](SceneObject* anchor, SceneObject* hand) {
        if (!anchor || !hand) return;
        const engine::Vec3 position = anchor->LocalPosition();
        const engine::Quat rotation = anchor->LocalRotation();
        anchor->SetParent(hand, false);
        anchor->SetLocalPose(position, rotation);
    };
    carry(weapons, made.Find(RightHand));
    carry(hook, made.Find(RightHand));
    carry(leftWeapons, made.Find(LeftHand));

    std::vector<engine::SkinnedMeshRenderer*> renderers;
    made.GetAllInChildren(renderers, true);
    for (auto* renderer : renderers) {
        renderer->CastShadows = true;
        renderer->ReceiveShadows = false;
    }
    if (auto* motor = helper.AnimationController.Get()) {
        motor->CharacterModel = engine::Ref<SceneObject>(made);
        // The motor keeps its main animator, which is only given the new model's skeleton. If the
        // model's top object has no Animator, the skeleton set before stays in use.
        auto* animator = motor->MainAnimator.Get();
        auto* modelAnimator = made.Get<engine::Animator>();
        if (animator && modelAnimator) animator->SetSkeleton(modelAnimator->Skeleton());
    }
    return &made;
}

// Without an interface root nothing changes, including the blink hook. Otherwise the displays are
// assigned first and Setup follows with the values each stat already holds.
void PlayerSetuper::BindStatDisplays(player::Player& player, SceneObject* interfaceRoot) {
    SceneObject* root = InterfaceRoot(interfaceRoot);
    if (!root) return;
    SceneObject* healthBar = FindNamed(*root, HealthBarName);
    SceneObject* healthText = FindNamed(*root, HealthTextName);
    SceneObject* staminaBar = FindNamed(*root, StaminaBarName);
    auto* bar = healthBar ? healthBar->Get<stats::CharacterStatDisplay>() : nullptr;
    auto* text = healthText ? healthText->Get<stats::CharacterStatDisplay>() : nullptr;
    if (bar && text) {
        // One stat, two displays: the fan sits beside the bar and feeds both.
        auto* fan = healthBar->Get<DisplayFan>();
        // A later bind finds the fan made earlier and reuses it, so its display list is filled
        // only once.
        if (!fan) {
            fan = &healthBar->Add<DisplayFan>();
            fan->Displays = {RefOf(bar), RefOf(text)};
        }
        player.Health.StatDisplay = RefOf<stats::CharacterStatDisplay>(fan);
    } else if (bar || text) {
        // With just one of the two found, health drives it directly and no fan is needed; with
        // neither, health keeps the display it had.
        player.Health.StatDisplay = RefOf(bar ? bar : text);
    }
    if (auto* stamina = staminaBar ? staminaBar->Get<stats::CharacterStatDisplay>() : nullptr)
        player.stats.stamina.StatDisplay = RefOf(stamina);
    player.Health.Setup(player.Health.Current, player.Health.Max);
    player.stats.stamina.Setup(player.stats.stamina.Current, player.stats.stamina.Max);
    // Low stamina: the bar blinks in its colour, a few times a second rather than every step.
    player::Ports().BlinkStaminaBar = [last = -1.0](player::Player& body) mutable {
        // Looked up from the passed body at each call, so the hook follows a later change of
        // display. A display that is no StatBar gives none, and nothing blinks.
        auto* bar = dynamic_cast<interface::StatBar*>(body.stats.stamina.StatDisplay.Get());
        const double now = engine::Time::GameTime();
        // A negative time means no blink yet. After a blink at 10.0 a call at 10.3 is dropped and
        // one at 10.7 blinks. If the clock has gone back, say to 2.0, the last test fails and the
        // bar blinks at once instead of waiting for 10.6.
        if (!bar || (last >= 0 && now - last < LowStaminaBlinkPeriod && now >= last)) return;
        last = now;
        bar->Blink(bar->BarColor);
    };
}

// Fills only what is still unset. The player comes first because the weapon holder is read from
// it.
void PlayerSetuperHelper::OnCreate() {
    if (!PlayerScript) PlayerScript = RefOf(Get<player::Player>());
    if (!AnimationController) AnimationController = RefOf(Get<motor::AnimationController>());
    if (!WeaponController)
        if (auto* body = PlayerScript.Get())
            WeaponController = RefOf(dynamic_cast<engine::Component*>(body->WeaponController()));
}

// The health display alone decides: a body that already has one, for instance from SetUpUI, is not
// bound again.
void PlayerSetuperHelper::OnStart() {
    auto* body = PlayerScript.Get();
    if (body && !body->Health.StatDisplay) PlayerSetuper::BindStatDisplays(*body);
}

}  // namespace game::character::setup
