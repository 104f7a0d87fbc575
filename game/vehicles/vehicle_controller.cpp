/*
 * Runs the shared life of a driving controller, from binding a vehicle to letting it go. Init
 * borrows the per-model part from the pool and sets up panel, camera and engine sound; DeInit
 * drops the references and gives the part back. In between, each physics step either drowns the
 * vehicle or keeps its engine enabled. A release can also be put off on a timer and finished
 * early.
 */
#include "game/vehicles/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/sensors/water_sensor.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/sound/radio_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {

void VehicleController::Init(vehicles::DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab)
        if (auto* pool = core::PoolManager::InstanceOrNull()) {
            engine::SceneObject& part = pool->GetFromPool(*vehicle.VehicleSpecificPrefab);
            // The part may come from an earlier loan, so its local pose is reset once it hangs
            // under this controller.
            part.SetParent(&Owner(), false);
            part.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
            VehicleSpecific = part.Get<vehicles::VehicleSpecific>();
        }
    MainRigidbody = vehicle.MainRigidbody();
    // Read before ApplyCenterOfMass below, so it keeps the centre the body had on arrival.
    if (MainRigidbody) primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = &vehicle;
    // A scene without control panels (a test, a tool) keeps what it has.
    if (controls::ControlsPanelManager::InstanceOrNull()) controls::Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    auto& playerPort = GameVehiclePorts().Player;
    player = playerPort ? playerPort() : nullptr;
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass.Get());
    if (EngineAudioSource && vehicle.SoundsPrefab && !vehicle.SoundsPrefab->EngineSounds.empty() &&
        vehicle.VehicleSpecificPrefab) {
        const auto* part = vehicle.VehicleSpecificPrefab->Prototype().Get<CarSpecific>();
        // Without a CarSpecific or any clip in it, the audio source is left as it was.
        if (part && !part->EngineSounds.empty()) {
            EngineAudioSource->SetClip(part->EngineSounds.front());
            EngineAudioSource->Loop = true;
            EngineAudioSource->Play();
        }
    }
    // Set last: OnStep takes this flag as "seated" when the seat port is empty.
    IsInitialized = true;
}

void VehicleController::DeInit(std::function<void()> callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip(nullptr);
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    if (VehicleSpecific)
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(*VehicleSpecific);
    VehicleSpecific = nullptr;
    // Called after all references are cleared, so the callback meets a controller that is already
    // released.
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::DeferDeInit(float delay, std::function<void()> callbackAfterDeInit) {
    // A second call before the first has run replaces its callback.
    deInitAction = std::move(callbackAfterDeInit);
    deInitPending = true;
    Invoke(delay, [this] { FinishPendingDeInit(true); }, "DeferredDeInit");
}

void VehicleController::FinishPendingDeInit(bool runCallback) {
    // The timer and an early caller can both get here; whichever comes second finds nothing
    // pending and leaves.
    if (!deInitPending) return;
    deInitPending = false;
    CancelInvoke("DeferredDeInit");
    // Moved out before it runs, so a callback that puts off another release does not have its new
    // action overwritten.
    std::function<void()> callback = std::move(deInitAction);
    deInitAction = nullptr;
    // The qualified call skips virtual dispatch, so a derived DeInit that defers is not entered
    // again.
    VehicleController::DeInit(runCallback ? std::move(callback) : std::function<void()>{});
}

void VehicleController::SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) {
    camera::CameraManager* director = camera::CameraManager::Instance();
    if (!director) return;
    director->SetCameraTarget(&vehicle.Owner());
    director->SetMode(CameraModeType, false);
    if (camera::CameraMode* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode(ConfigName);
}

void VehicleController::Drowning() {
    // Once per sinking, not every step while the vehicle stays under.
    if (engineEnabled) engine::log::Info("Vehicle drowning: engine off, driver out");
    // Clears engineEnabled, which also keeps the message above quiet until the engine is enabled
    // again.
    DisableEngine();
    if (auto& out = GameVehiclePorts().GetOutFromVehicle) out(false);
}

void VehicleController::OnStep() {
    auto& ports = GameVehiclePorts();
    if (player && ports.RegenerateWhileDriving) ports.RegenerateWhileDriving(*player);
    const bool seated = ports.PlayerSitInVehicle ? ports.PlayerSitInVehicle() : IsInitialized;
    if (seated && ports.SetVehiclesPhysicsActive) ports.SetVehiclesPhysicsActive();
    // After a release there is no vehicle, so the water and engine steps are skipped.
    if (!DrivableVehicle) return;
    character::sensors::WaterSensor* water = DrivableVehicle->WaterSensor.Get();
    if (water && water->InWater() && DrivableVehicle->DeepInWater) {
        Drowning();
        if (player) {
            if (ports.DangerBanner) ports.DangerBanner(DrowningText);
            if (auto* radio = core::RadioManager::Instance()) radio->DisableRadio();
        }
        // Leaving here keeps EnableEngine below from undoing the shutdown in the same step.
        return;
    }
    EnableEngine();
    // The empty text hides the drowning banner once the vehicle is out of deep water.
    if (player && ports.DangerBanner) ports.DangerBanner("");
}

}  // namespace game::vehicles
