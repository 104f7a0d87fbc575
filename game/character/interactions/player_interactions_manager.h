#pragma once
// PlayerInteractionsManager: the scene service through which the player takes over and leaves
// vehicles, and the way most of the game reaches the player's body. It keeps the vehicles that the
// player's sensor reports and picks the one the get-in button will use, shows the get-in and
// get-out buttons (the get-in icon by the vehicle's kind), walks the body to the door (through the
// player's step), seats it with a short blend of its skeleton onto the vehicle's rider skeleton,
// hands control to the vehicle, and undoes all of it on leaving, on a crash, when the vehicle sinks,
// when the player dies at the wheel, and at once for the robot and for body switches.
//
// States of the player: on foot → walking to the door (Player::MoveToCar) → entering
// (MovePlayerToVehicle, the motor's clip, inVehicle) → seated (sitInVehicle) → leaving (the exit
// clip, the jump-out routine or a forced exit beside the vehicle) → on foot; for 5 s after leaving
// (outFromCar) button changes wait.
//
// Kinds: cars, motorbikes, bicycles and helicopters are walked to; the tank and the mechs are
// entered at once. Boats and planes do nothing.
//
// The choice of vehicle keeps its rule: the get-in target is the last listed vehicle that is not
// farther than the list's first, not the nearest one.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::character::motor {
class AnimationController;
}
namespace game::character::player {
class Player;
}

namespace game::character::interactions {

/// The get-in button's icon per vehicle kind.
struct SpritesForGetInButton {
    std::shared_ptr<const engine::Sprite> Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
};

class PlayerInteractionsManager final : public engine::Component {
public:
    static constexpr float DropFromSpeedCar = 15;       ///< m/s of the vehicle's body
    static constexpr float DropFromSpeedMoto = 7;       ///< m/s
    static constexpr float DropFromSpeedFastMoto = 20;  ///< m/s
    static constexpr float waitingTimeForVehicleButtons = 5;
    static constexpr float distanceForDisableGetIn = 6;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float GetInMotorcycleAnimationLength = 2;
    static constexpr const char* ButtonsMissing = "GetOutButton or GetInButton is not set";

    /// The vehicle chosen for the get-in button, then the one the player sits in.
    engine::Ref<vehicles::DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10;   ///< Per second.
    float RotatePlayerToVehicleSpeed = 1;  ///< Per frame.
    bool MovePlayerToVehicle = false;
    engine::Ref<engine::SceneObject> GetInVehicleButton;
    /// The get-out button of every vehicle panel: shown and hidden together.
    std::vector<engine::Ref<engine::SceneObject>> GetOutVehicleButton;
    SpritesForGetInButton GetInSprites;
    engine::Ref<engine::SceneObject> skeletonOfCharacter, characterHips, skeletonInVehicle, driverHips;
    float TweakingTic = 0.2f;
    float defoultTic = 0.2f;
    float MotocycleTweakingTime = 2;
    float CarTweakingTime = 2;
    float tweakTimer = 0, tweakTimeOut = 0;
    bool forceEnter = false;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> vehiclesWithObstacles;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> nearestVehicles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    bool inVehicle = false;
    bool sitInVehicle = false;
    /// The player is in or entering a vehicle (read by the quest guidance).
    static inline bool IntoVehicle = false;

    /// The registered service (the first wins), else the scene's first; may be none.
    static PlayerInteractionsManager* Instance();

    player::Player* Player() const;
    motor::AnimationController* animationController() const;

    bool InteractionsAllowed() const;
    bool IsAbleToInteractWithVehicle() const { return InteractionsAllowed(); }
    bool IsDrivingAVehicle() const;
    engine::Vec3 GetPlayerPosition() const;
    bool IsPossibleGetOut() const;
    bool IsReplaceOnRagdollAfterAnimation() const;

    // Notices.
    void NewNearestVehicle(vehicles::DrivableVehicle& vehicle);
    void AddObstacle(vehicles::DrivableVehicle& vehicle);
    void RemoveObstacles();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// One pass of the choice (run every 0.1 s from the physics step while not in a vehicle).
    void ChooseNearestVehicle();

    // Entry and exit.
    void GetIntoVehicle();
    void InteractionWithVehicle();
    void GetOutFromVehicle(bool isRaggdol);
    void DieInCar();
    void InstantEnterVehicle(vehicles::DrivableVehicle& vehicle, bool isTransformer);
    vehicles::DrivableVehicle* InstantExitVehicle(bool isTransformer);

    // Buttons.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void ResetGetInOutButtons();

    // Skeletons.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void ResetCharacterHipsPlace();
    void TurnSkinItemsActive(bool Active, bool Head, bool Back);
    static void MoveCharacterToSitPosition(engine::SceneObject& character, engine::SceneObject& sample, float tic);
    static void TweakingSkeleton(engine::SceneObject& character, engine::SceneObject& sample, float tic);

    /// One frame of the seat approach and one after-frame pass of the skeleton blend, for tests.
    void MovePlayerToVehicleFunction(float deltaTime);
    void BlendSkeleton(float deltaTime);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void FillPorts();
    void EmptyPorts();
    void SwitchSpriteOnGetInButton(vehicles::DrivableVehicle& vehicle);
    void ShowButtons(bool vehicleIn, bool vehicleOut);
    bool AbleToEnter(vehicles::DrivableVehicle& vehicle) const;
    void EnterByType(vehicles::DrivableVehicle& vehicle);
    void ExitByType(vehicles::DrivableVehicle& vehicle, bool isRaggdol);
    void TakeRiderSkeleton(vehicles::DrivableVehicle& vehicle);
    void KeepOnlyYaw();
    void FollowMarker(engine::SceneObject* target, float height);
    void ShowGroundArrow(bool ground);

    std::optional<core::SlowUpdateProc> slowUpdateProc;
    engine::RoutineId inButtonWait{}, outButtonWait{};
};

}  // namespace game::character::interactions
