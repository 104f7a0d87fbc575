#pragma once
// HelicopterController: flying. The cabin closes over the pilot (5 s), the blades spin up (10 s)
// and only then does the helicopter lift: Space climbs, Shift sinks, the move stick tilts and
// slides it, and it yaws toward where the camera looks. Left in the air it tips over and falls;
// left on the ground it stays upright.

#include <functional>

#include "engine/base/ref.h"
#include "engine/physics/layers.h"
#include "game/vehicles/heli/flight_rules.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class SceneObject;
}

namespace game::vehicles::heli {

class DrivableHelicopter;

class HelicopterController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 5;
    static constexpr float EvacuationForce = 2;

    /// What counts as ground under the skids; the scenery when left at 0.
    engine::LayerMask GroundLayerMask = 0;
    FlightTuning Tuning;
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 10;
    float RigidbodyAngularDrag = 2;
    bool isGrounded = true;
    bool avaibleToFly = false;
    FlightState Flight;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    void SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) override;
    bool InitializedGetter() const { return IsInitialized; }

    /// One physics step of flight with these inputs.
    void FlyStep(float x, float z, float vertical);

private:
    void OnStep() override;
    void BladesControl(float stepTime);
    void GroundCheck();
    void ApplyVertical();
    void ApplyTilt();
    void ApplyYaw();
    void OpenCabine(bool open);
    void CapBlades();

    engine::Ref<DrivableHelicopter> currentHelicopter;
    engine::Ref<engine::SceneObject> cameraTransform;
    float xAccelerationInput = 0, zAccelerationInput = 0, verticalMovementInput = 0;
};

}  // namespace game::vehicles::heli
