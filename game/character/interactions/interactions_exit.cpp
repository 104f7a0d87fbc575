// Getting out: the get-out button, the exit per kind (the exit clip, the jump out of a moving
// vehicle, a fall off a two-wheeler), the death at the wheel, the instant exit and the skeletons.

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/interactions/interactions_ports.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/setup/stuff_helper.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/core/sound/radio_manager.h"
#include "game/interface/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::character::interactions {

using engine::Vec3;
using vehicles::DrivableVehicle;
using vehicles::VehicleType;

namespace {

// A vehicle without a body counts as standing still, which leads ExitByType to the calm exits.
float BodySpeed(DrivableVehicle& vehicle) {
    const auto* body = vehicle.MainRigidbody();
    return body ? glm::length(body->Velocity()) : 0.0f;
}

bool HasRadio(const DrivableVehicle& vehicle) {
    const auto* part = vehicle.SpecificPrototype();
    return part && part->HasRadio;
}

void RadioOff() {
    if (auto* radio = core::RadioManager::Instance()) radio->DisableRadio();
}

void SetCharacterControls() {
    if (controls::ControlsPanelManager::InstanceOrNull())
        controls::Controls::SetControlsSubPanel(controls::ControlsType::Character, 0);
}

}  // namespace

// Stands the body upright, facing where it faced. When it looks straight up or down no heading is
// left after flattening, and the rotation stays unchanged.
void PlayerInteractionsManager::KeepOnlyYaw() {
    auto* player = Player();
    if (!player) return;
    engine::SceneObject& body = player->Owner();
    Vec3 forward = body.Forward();
    forward.y = 0;
    if (glm::length(forward) > 1e-4f) body.SetRotation(engine::LookRotation(glm::normalize(forward), engine::VecUp));
}

void PlayerInteractionsManager::FollowMarker(engine::SceneObject* target, float height) {
    auto& follow = GameInteractionsPorts().FollowTarget;
    if (follow && target) follow(*target, height);
}

void PlayerInteractionsManager::ShowGroundArrow(bool ground) {
    // The port asks for the opposite: true here means the arrow on the ground, true there means
    // the one on the screen.
    if (auto& swap = GameInteractionsPorts().SwapQuestArrow) swap(!ground);
}

// The regular way out. It detaches the player, gives camera, controls and map back to the person,
// releases the vehicle and resets the flags of the ride.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    // This check also proves that LastDrivableVehicle is set, which the dereference below relies
    // on.
    if (!IsPossibleGetOut()) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    auto* player = Player();
    if (!player) return;
    vehicle.SetFakeWheelsActive(false);
    if (!vehicle.DeepInWater) {
        ExitByType(vehicle, isRaggdol);
        FollowMarker(&player->Owner(), 0);
    } else {
        // In deep water no exit by kind runs, neither clip nor jump. The body is freed at once,
        // the hips go back to their own skeleton, and the model is shown in case the kind had
        // hidden it.
        player->Owner().SetParent(nullptr);
        ResetCharacterHipsPlace();
        if (auto* model = player->RootModel()) model->SetActive(true);
        player->GetInOutVehicle(false, false, vehicle, true);
        KeepOnlyYaw();
    }
    if (HasRadio(vehicle)) RadioOff();
    if (auto* director = camera::CameraManager::Instance()) {
        director->ResetCameraMode();
        if (auto* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
        // For a ragdoll exit the camera target is left to others, since the standing body is not
        // what should be followed.
        if (!isRaggdol) director->SetCameraTarget(&player->Owner());
    }
    SetCharacterControls();
    if (auto* map = interface::MiniMap::Instance()) map->ResetTarget();
    // Follows the exit by kind, which still reads the vehicle's controller and speed.
    vehicle.GetOut();
    player->ProceedDriverStatus(vehicle, false, 0);
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    inVehicle = sitInVehicle = false;
    // Set after the button call, so that the next requests from ChooseNearestVehicle are delayed
    // too, although they do not ask for a wait. The delayed call clears it.
    outFromCar = true;
    TurnSkinItemsActive(true, true, true);
    player->ResetRotation();
    IntoVehicle = false;
    ShowGroundArrow(true);
}

// Picks the exit by kind and speed. In every branch the hips return to the player's own skeleton
// before the body leaves, because otherwise they would stay behind in the vehicle's hierarchy.
void PlayerInteractionsManager::ExitByType(DrivableVehicle& vehicle, bool isRaggdol) {
    auto* player = Player();
    const float speed = BodySpeed(vehicle);
    vehicles::VehicleController* controller = vehicle.controller.Get();
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: {
            // A missing controller counts like one that does not allow the exit; the flag is used
            // only in the calm branch below.
            const bool crash = !controller || !controller->EnabledToExit();
            // The jump needs both the speed and an exit clip. A fast car without a clip is stopped
            // and left the calm way.
            if (speed >= DropFromSpeedCar && vehicle.HasExitAnimation()) {
                ResetCharacterHipsPlace();
                player->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, &vehicle);
            } else {
                if (controller) controller->StopVehicle(true);
                ResetCharacterHipsPlace();
                player->GetInOutVehicle(false, false, vehicle, crash);
                KeepOnlyYaw();
            }
            break;
        }
        case VehicleType::Motorbike:
            // A ragdoll exit takes this branch at any speed, so a fall never also plays the jump.
            if (speed < DropFromSpeedMoto || isRaggdol) {
                ResetCharacterHipsPlace();
                player->ResetRotation();
                vehicle.StopVehicle();
                player->GetInOutVehicle(false, false, vehicle, isRaggdol);
            } else {
                player->Owner().SetParent(nullptr);
                ResetCharacterHipsPlace();
                player->ResetRotation();
                // At DropFromSpeedFastMoto and above the third argument turns true; between the
                // two limits the player still jumps, but with false.
                player->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true,
                                           false, false, &vehicle);
                // Undoes the roll lock set on entry, so the riderless bike can topple.
                if (auto* body = vehicle.MainRigidbody()) body->SetConstraints(engine::Freeze::None);
            }
            break;
        case VehicleType::Bicycle:
            ResetCharacterHipsPlace();
            // The rider's whole skeleton goes back under the player's model, and the animator is
            // rebound to find it there.
            SwitchSkeletons(false, true);
            player->GetInOutVehicle(false, false, vehicle, false);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            ResetCharacterHipsPlace();
            // Entering hid the model, so it must be shown before the player steps out.
            if (auto* model = player->RootModel()) model->SetActive(true);
            player->GetInOutVehicle(false, false, vehicle, false);
            if (vehicle.GetVehicleType() == VehicleType::Mech)
                if (auto* director = camera::CameraManager::Instance())
                    if (auto* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
            break;
        case VehicleType::Copter: {
            ResetCharacterHipsPlace();
            const auto* body = vehicle.MainRigidbody();
            // On the ground when the helicopter's body rests; the kind answers it once it exists.
            const bool grounded = !body || glm::length(body->Velocity()) < 0.5f;
            if (grounded)
                player->GetInOutVehicle(false, false, vehicle, false);
            else
                player->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true,
                                           &vehicle);
            break;
        }
        default:
            break;
    }
}

// Runs the player's death at the wheel in a fixed order: the death is announced, the camera
// switches, the vehicle is left the regular way, and only then does the body fall as its kind
// demands. Nothing happens on foot.
void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    auto* player = Player();
    if (auto* deaths = owner::PlayerDieManager::Instance()) {
        // Set before the call, so OnPlayerDie already runs with it.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (auto* director = camera::CameraManager::Instance()) director->SetMode(camera::Modes::Type::Dead, false);
    if (!player || !vehicle) return;
    // A transformer has no seated body to drop, so the instant exit is the whole of it.
    if (player->IsTransformer) {
        InstantExitVehicle(false);
        return;
    }
    // A death during the seat approach or the skeleton's blend would be refused by the exit, and
    // the player would come back still seated: both are cut short first.
    MovePlayerToVehicle = false;
    if (auto* motor = animationController()) motor->tweakStart = false;
    tweakTimer = 0;
    const VehicleType type = vehicle->GetVehicleType();
    // Asks for the regular exit, not the ragdoll one, because the switch below brings the body
    // down itself. Tank and mech have no case there and end with this exit.
    GetOutFromVehicle(false);
    switch (type) {
        case VehicleType::Car:
            ResetCharacterHipsPlace();
            // Without an exit clip the length is 0, so there is no animation time to wait for.
            player->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0, true,
                                       false, false, false, vehicle);
            break;
        case VehicleType::Motorbike:
        case VehicleType::Copter:
            player->Owner().SetParent(nullptr);
            ResetCharacterHipsPlace();
            // The qualified name calls Human's own version directly and skips any override further
            // down.
            player->Human::ReplaceOnRagdoll(false, false);
            break;
        case VehicleType::Bicycle:
            SwitchSkeletons(false, true);
            player->Human::ReplaceOnRagdoll(false, false);
            break;
        default:
            break;
    }
}

// Leaves at once, without the checks of IsPossibleGetOut, and returns the vehicle that was left,
// or null when there was none.
DrivableVehicle* PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    auto* player = Player();
    if (!player) return nullptr;
    engine::SceneObject& body = player->Owner();
    // The vehicle the body hangs on counts first; LastDrivableVehicle is the fallback for a body
    // that is not parented to one.
    DrivableVehicle* vehicle = body.Parent() ? body.Parent()->Get<DrivableVehicle>() : nullptr;
    if (!vehicle) vehicle = LastDrivableVehicle.Get();
    if (!vehicle) return nullptr;
    if (vehicle->controller) vehicle->controller->StopVehicle(true);
    // Must precede the detaching below: hips still under the rider skeleton would not move with
    // the body.
    ResetCharacterHipsPlace();
    body.SetParent(nullptr);
    player->GetInOutVehicle(false, false, *vehicle, false);
    KeepOnlyYaw();
    if (HasRadio(*vehicle)) RadioOff();
    if (auto* director = camera::CameraManager::Instance()) {
        director->ResetCameraMode();
        director->SetCameraTarget(&body);
    }
    if (controls::ControlsPanelManager::InstanceOrNull())
        controls::Controls::SetControlsByType(controls::ControlsType::Character);
    if (auto* map = interface::MiniMap::Instance()) map->ResetTarget();
    vehicle->GetOut();
    player->ProceedDriverStatus(*vehicle, false, 0);
    inVehicle = sitInVehicle = false;
    outFromCar = true;
    return vehicle;
}

// --- Skeletons.

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (!skeletonOfCharacter || !skeletonInVehicle) return;
    if (on) {
        engine::SceneObject* parent = skeletonInVehicle->Parent();
        skeletonOfCharacter->SetParent(parent);
        skeletonInVehicle->SetParent(parent);
        if (isAnimatorRebind && LastDrivableVehicle)
            if (auto* animator = LastDrivableVehicle->Owner().GetInChildren<engine::Animator>(true)) animator->Rebind();
        return;
    }
    auto* player = Player();
    engine::SceneObject* model = player ? player->RootModel() : nullptr;
    if (!model) return;
    skeletonOfCharacter->SetParent(model);
    // A new parent leaves an offset from the old place, so the local pose is set back to zero.
    skeletonOfCharacter->SetLocalPose(Vec3(0), engine::IdentityQuat());
    // An animator holds on to the bones it found earlier and must look them up again after the
    // hierarchy changed.
    if (isAnimatorRebind)
        if (auto* animator = model->Get<engine::Animator>()) animator->Rebind();
}

// Undoes the reparenting done by the seat blend and the instant entry. Repeating it does no harm,
// which the death path relies on: it calls this again after the regular exit has.
void PlayerInteractionsManager::ResetCharacterHipsPlace() {
    if (characterHips && skeletonOfCharacter) characterHips->SetParent(skeletonOfCharacter.Get());
}

// Head and Back choose which items are touched, Active is the state they get. With (false, false,
// true) the back item is hidden and the hat keeps its state.
void PlayerInteractionsManager::TurnSkinItemsActive(bool Active, bool Head, bool Back) {
    auto* owner = owner::PlayerManager::Instance();
    auto* stuff = owner ? dynamic_cast<setup::StuffHelper*>(owner->CurrentStuffHelper.Get()) : nullptr;
    if (!stuff) return;
    if (Head && stuff->HatPlaceholder) stuff->HatPlaceholder->SetActive(Active);
    if (Back && stuff->BackPlaceholder) stuff->BackPlaceholder->SetActive(Active);
}

}  // namespace game::character::interactions
