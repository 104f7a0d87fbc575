// The player's death and its way back: the death flow, the ragdoll that cannot get up, and the
// respawn's return to a body that stands and plays.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/owner_ports.h"
#include "game/character/owner/player_die_manager.h"
#include "game/character/player/player.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/character/rope/rope.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/sensors/surface_sensor.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/interface/map/mini_map.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::character::player {

namespace {
constexpr const char* DieNumKey = "PlayerDieNum";
}  // namespace

void Player::OnDie() {
    if (!IsDead()) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    Dead = true;
    auto& owner = owner::Ports();
    if (owner.InVehicle && owner.InVehicle()) {
        if (owner.DieInCar) {
            owner.DieInCar();
        } else if (auto* deaths = owner::PlayerDieManager::Instance()) {
            deaths->dieInCar = true;
            deaths->OnPlayerDie();
        }
    } else {
        // The body's own death: the damage base refuses it (already dead), so the registry hears
        // nothing and DiedEvent stays quiet; the quests hear of it and the ragdoll falls.
        Human::OnDie();
        if (auto* deaths = owner::PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
    if (IsTransformer && owner.DeInitTransformer) owner.DeInitTransformer(*this);
    publisher::QuendaCallSDK::RaiseProgressPair(DieNumKey, "PlayerDieTimes", DieNumKey);
}

void Player::OnDieSpecific() {
    auto* ragdoll = CurrentRagdoll();
    if (!ragdoll) {
        // Drowning while swimming leaves a sinking ragdoll.
        Human::ReplaceOnRagdoll(false, IsSwiming);
        return;
    }
    // Killed while lying: the episode ends with the body dead, so the ragdoll never gets up.
    if (auto* wakeUper = ragdoll->GetInChildren<ragdoll::RagdollWakeUper>(true))
        if (wakeUper->MainObject()) wakeUper->DeInitRagdoll(true, false, false);
}

void Player::ResetRagdoll() {
    auto* ragdoll = CurrentRagdoll();
    if (!ragdoll) return;
    if (auto* wakeUper = ragdoll->GetInChildren<ragdoll::RagdollWakeUper>(true))
        if (wakeUper->MainObject()) wakeUper->DeInitRagdoll(IsDead(), false, true);
}

void Player::Resurrect() {
    Human::Resurrect();
    ClearCurrentRagdoll();
    StopAllRoutines();
    MoveToCar = false;

    auto& object = Owner();
    object.SetActive(true);
    object.SetParent(nullptr);
    if (collider) collider->SetEnabled(true);
    if (auto* body = MainRigidbody()) {
        body->SetKinematic(false);
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    if (auto* sensor = object.GetInChildren<sensors::CharacterSensor>(true)) sensor->Owner().SetActive(true);
    SetEnabled(true);

    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    if (auto* animator = object.Get<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    auto* motor = Motor();
    if (motor) {
        motor->SetEnabled(true);
        if (motor->rope) motor->rope->Disable();
        motor->Reset();
        motor->ClimbEnd();
    }

    if (auto* director = camera::CameraManager::Instance()) {
        director->SetCameraTarget(&object);
        director->ResetCameraMode();
        if (auto* start = director->ActivateModeOnStart.Get()) start->SetCameraConfigMode("Default");
        if (auto* current = director->GetCurrentCameraMode()) current->Reset();
    }
    if (auto* map = interface::MiniMap::Instance()) map->SetTarget(&object);
    auto& owner = owner::Ports();
    if (owner.ResetTransformersSpawnTime) owner.ResetTransformersSpawnTime();

    ResetMoveState();
    // A scene without on-screen controls (a test) has no page to show.
    if (controls::ControlsPanelManager::InstanceOrNull())
        controls::Controls::SetControlsSubPanel(controls::ControlsType::Character, 0);
    if (motor) {
        if (motor->SurfaceSensor) motor->SurfaceSensor->Reset();
        motor->ResetCollisionNormal();
    }
    if (IsTransformer && owner.InitTransformerRobot) {
        owner.InitTransformerRobot(*this);
        if (motor) motor->ExitAnimEnd();
    }
}

}  // namespace game::character::player
