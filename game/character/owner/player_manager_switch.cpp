// PlayerManager: the switch to a substitute body and back to the default one.

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_initializer.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/character/setup/player_setuper.h"

namespace game::character::owner {

// Both switches call this before they read the old body's position, because ending a ragdoll
// episode puts the body back where the hips lie. Reading earlier would place the next body where
// the knock-down began.
void PlayerManager::LeaveActiveBody() {
    auto& ports = Ports();
    auto* player = Player.Get();
    if (player && player->IsTransformer && ports.ResetToRobotForm) ports.ResetToRobotForm(*player);
    if (ports.InVehicle && ports.InVehicle() && ports.InstantExitVehicle) ports.InstantExitVehicle(false);
    // Player is read again here instead of reusing the pointer taken before the port calls.
    if (auto* active = Player.Get()) active->ResetRagdoll();
}

// Works on currPlayerInstance, so callers must have stored the new active body and its companions
// first. Managers and UI are set up before the body's own initializer.
void PlayerManager::SetUpActiveBody(engine::SceneObject& defaultBody) {
    auto& ports = Ports();
    engine::SceneObject* body = currPlayerInstance.Get();
    if (!body) return;
    if (ports.SetUpManagers) ports.SetUpManagers(*body);
    if (ports.SetUpUI) ports.SetUpUI(*body, defaultBody);
    if (auto* initializer = InitializerOf(*body)) initializer->Initialaize();
}

void PlayerManager::SwitchPlayer(const engine::Template& newPlayerPrefab) {
    engine::SceneObject* old = currPlayerInstance.Get();
    // There is no active body when the scene had no player at creation, and then nothing is
    // changed.
    if (!old) return;
    LeaveActiveBody();
    const engine::Vec3 position = old->Position();
    const engine::Quat rotation = old->Rotation();
    // Only substitutes are destroyed. Going from the default to A deactivates the default; going
    // on from A to B destroys A, and the default stays ready for ResetPlayer.
    if (old != defaultPlayerInstance.Get()) {
        if (Ports().ResetShootSFX) Ports().ResetShootSFX();
        TheWorld().Destroy(*old);
    } else {
        old->SetActive(false);
    }

    auto& body = TheWorld().Instantiate(newPlayerPrefab, position, rotation);
    // This also moves currPlayerInstance to the new body, which SetUpActiveBody depends on below.
    TakeCompanions(body);

    // The default ragdoll is kept, inactive, since ResetPlayer hands it back; a substitute's
    // ragdoll goes with its body.
    if (auto* ragdoll = playerRagdollInstance.Get()) {
        if (ragdoll != defaultRagdollInstance.Get())
            TheWorld().Destroy(*ragdoll);
        else
            ragdoll->SetActive(false);
    }
    // Cleared even when the new body has no template, otherwise PlayerRagdoll would go on
    // returning the previous body's ragdoll.
    playerRagdollInstance = nullptr;
    if (auto* player = Player.Get(); player && player->RagdollTemplate) {
        auto& ragdoll = TheWorld().Instantiate(*player->RagdollTemplate, &Owner());
        ragdoll.SetActive(false);
        playerRagdollInstance = engine::Ref<engine::SceneObject>(ragdoll);
    }

    // Without a default body the new one stands in for it, because SetUpActiveBody takes a
    // reference.
    engine::SceneObject* defaultBody = defaultPlayerInstance.Get();
    SetUpActiveBody(defaultBody ? *defaultBody : body);

    auto* helper = body.Get<setup::PlayerSetuperHelper>();
    if (auto* director = camera::CameraManager::Instance()) {
        auto* start = director->ActivateModeOnStart.Get();
        // The start mode is replaced only if its type differs from the one the record names. A
        // body without a record leaves it alone and gets the "Default" collision preset.
        if (helper && (!start || start->Type() != helper->CameraModeType))
            director->ActivateModeOnStart =
                engine::Ref<camera::CameraMode>(director->GetCameraModeByType(helper->CameraModeType));
        if (auto* collision = camera::CameraCollision::Instance())
            collision->SetCollisionConfig(helper ? helper->CollisionConfigName : "Default");
        director->ResetCameraMode();
    }
    if (Ports().RefreshQwestArrow) Ports().RefreshQwestArrow();
    if (auto* player = Player.Get())
        if (auto* kick = player->GetInChildren<abilities::SuperKick>(true)) kick->Reset();
}

void PlayerManager::ResetPlayer() {
    engine::SceneObject* substitute = currPlayerInstance.Get();
    engine::SceneObject* body = defaultPlayerInstance.Get();
    // Also covers calls made while the default body is already active, so a repeated reset does
    // nothing.
    if (!body || !substitute || substitute == body) return;
    LeaveActiveBody();
    // The position and heading are taken from the substitute before it is destroyed. The rotation
    // is rebuilt from its forward vector and the world's up, so any roll is dropped.
    body->SetPosition(substitute->Position());
    body->SetRotation(engine::LookRotation(substitute->Forward(), engine::VecUp));
    if (Ports().ResetShootSFX) Ports().ResetShootSFX();
    TheWorld().Destroy(*substitute);
    // The default body is active again before its set-up runs; this also fires its enable
    // callbacks.
    body->SetActive(true);

    // The default body's own companions, its outfit anchors too: the substitute's are gone.
    currPlayerInstance = defaultPlayerInstance;
    Player = defaulPlayer;
    AnimationController = defaultAnimationController;
    WeaponController = defaultWeaponController;
    CurrentStuffHelper = defaultStuffHelper;

    // After a substitute with no template this may be null, and the default ragdoll itself must
    // never be destroyed here.
    if (auto* ragdoll = playerRagdollInstance.Get(); ragdoll && ragdoll != defaultRagdollInstance.Get())
        TheWorld().Destroy(*ragdoll);
    playerRagdollInstance = defaultRagdollInstance;
    if (auto* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);

    // The companions and ragdoll already belong to the default body at this point, so the
    // managers, UI and initializer set up the right one.
    SetUpActiveBody(*body);
    if (auto* director = camera::CameraManager::Instance()) {
        // Puts back the mode that SetDefualtPlayer recorded, undoing what SwitchPlayer assigned
        // for the substitute.
        director->ActivateModeOnStart = defaulCameraMode;
        director->ResetCameraMode();
    }
    if (auto* collision = camera::CameraCollision::Instance()) collision->SetCollisionConfig("Default");
    if (Ports().RefreshQwestArrow) Ports().RefreshQwestArrow();
    if (auto* player = Player.Get())
        if (auto* kick = player->GetInChildren<abilities::SuperKick>(true)) kick->Reset();
}

}  // namespace game::character::owner
