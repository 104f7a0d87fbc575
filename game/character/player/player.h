#pragma once
// Player: the player's body and its control. A Human that, once every physics step, reads the
// input slots of the input hub, spends and refills stamina, regenerates health, runs the
// move-state machine that names the third-person camera's preset, and hands one input record to
// the motor (AnimationController::Move). It also turns landings into fall damage, checks swimming
// and drowning, and serves pickups and weapons.
//
// Move states and their camera presets: Default "Default", Crouch "Crouch", Sprint "Sprint" (with
// the looping sprint shake), Fly "SuperFly", FlySprint "SuperFlySprint", Aim and FlyAim "Aim" with
// a ranged weapon, else "MeleeAim"; "SuperFlyNearWalls" while flying along a wall.
//
// Entering and leaving vehicles and the walk to a door's end belong to the vehicle entry, which
// this class reaches through PlayerPorts; its death starts the death sequence of the player's owner
// (game/character/owner), whose respawn calls Resurrect.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/routine.h"
#include "game/character/body/human.h"
#include "game/character/stats/stats_manager.h"
#include "game/controls/input/input_filter.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
class Template;
}  // namespace engine

namespace game::camera {
class CameraMode;
}

namespace game::character::motor {
class AnimationController;
}
namespace game::character::driver {
class DriverStatus;
}
namespace game::vehicles {
class DrivableVehicle;
}

namespace game::character::player {

class Player : public body::Human {
public:
    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    /// This step's inputs, as read from the slots.
    struct Inputs {
        bool crouch = false;
        engine::Vec2 moveInput{0};
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    using PlayerEnableDisableDelegate = engine::Signal<>;
    using PlayerGetInOutVehicle = std::function<void(bool isIn)>;

    static constexpr float FallVelocityTreshhold = 10;
    static constexpr float MoveToCarTimeout = 10;
    static constexpr float BlocketMoveToCarSpeed = 7;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;
    static constexpr float RangeToStop = 15;
    static constexpr float DistanceForDoor = 0.5f;
    /// The banner over the screen while flying too high; its second sentence starts with a Cyrillic
    /// capital Es, as it always has.
    static constexpr const char* TooHighMessage = "You are too hight. Сome down!";

    // Authored.
    engine::Ref<engine::AudioSource> StaminaAduioSource;
    bool WalkByDefault = false;
    engine::LayerMask BlockedLayerMask = 0;
    float StaminaPerSprint = 0.4f;     ///< Per second while sprinting on foot.
    float StaminaPerFlySprint = 0.4f;  ///< Per second; the SuperFlySprintStaminaCost stat overwrites it.
    float StaminaPerSwim = 0.4f;       ///< Per second.
    float StaminaPerJump = 5;
    float StaminaRefillDelay = 1.5f;  ///< Seconds left before stamina regenerates again.
    bool UseSuperLandingExplosion = false;
    const engine::Template* LandingExplosionPrefab = nullptr;
    engine::Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;
    engine::Vec3 TriggerSpeedMults{0, 1, 0};
    const engine::Template* DriverStatusPrefab = nullptr;
    /// The ragdoll the player's owner makes once for this body and reuses for every knock-down.
    const engine::Template* RagdollTemplate = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> FlySounds;

    PlayerEnableDisableDelegate PlayerEnableEvent;
    PlayerEnableDisableDelegate PlayerDisableEvent;
    /// Raised by the vehicle entry at each seating and unseating. Assigned, not added to: the last
    /// one to assign it (a kill-combo controller) is the only listener.
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;

    // State.
    bool StaNoCost = false;
    bool MoveToCar = false;
    engine::Ref<engine::SceneObject> CarToMove;
    float MoveToCarTimer = 0;
    float RunMultiplyer = 1;
    stats::StatsManager stats;
    /// The hit-box at the seat while the player drives (player_vehicle.cpp).
    engine::Ref<driver::DriverStatus> InitiatedDriverStatus;
    engine::Ref<engine::SceneObject> initiatedDriverStatusGO;

    Player();
    ~Player() override;

    // Queries.
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    MoveState State() const { return state; }
    MoveState DefMoveState() const { return defMoveState; }
    engine::Vec3 LookVector() const;
    body::WeaponHolder* WeaponController() const { return Weapons(); }
    motor::AnimationController* Motor() const;

    // Set-up.
    void Initialization(bool setUpHealth) override;
    void UpdateStats(bool resetCurrent);
    /// The defence table as the stats last set it (none before the first UpdateStats): what a
    /// passing defence buff returns to, so an upgrade bought meanwhile stays.
    const damage::Defence* StatsDefence() const { return statsDefenceSet ? &statsDefence : nullptr; }
    void UpdateOnFallImpact();

    // Services.
    void ChangeStaminaForJump();
    void ProceedStamina();
    void AbortMoveToCar() { MoveToCar = false; }
    void ResetMoveState();
    bool CheckDrowning();
    bool CheckSwiming();
    void ResetRotation();
    void AddHealth(float amount);
    bool CheckIsPlayerWeapon() const { return Weapons() != nullptr; }
    void ShowWeapon();
    /// Nothing to lose yet: the weapon holder keeps its weapons.
    void LostCurrentWeapon() const;
    /// Moves the body by `offset` at the end of this frame (while its object is active).
    void ApplyOffset(engine::Vec3 offset);
    void StaBuff(bool on) { StaNoCost = on; }

    // Vehicles (player_vehicle.cpp).
    /// Seats (in) or unseats (out) the body: its motor, collider, sensor and weapon, and the way
    /// out: beside the vehicle at once when the door is blocked, on a crash or without an exit clip,
    /// else by the exit clip on the side the body sits. Raises PlayerGetInOutVehicleEvent.
    void GetInOutVehicle(bool isInOut, bool force, vehicles::DrivableVehicle& vehicle, bool crash);
    /// The jump out of a moving vehicle (nothing for the robot); with a vehicle, it loses its driver.
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, vehicles::DrivableVehicle* vehicle);
    /// Getting in: the seat's hit-box from the pool, under the vehicle at the part's seat, its
    /// damage passed to the vehicle; shown after `delayedActivateTime` when above 0. Getting out:
    /// back to the pool.
    void ProceedDriverStatus(vehicles::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);
    void DelayedDriverStatusActivator();

    // Landings.
    void OnFallImpact(engine::Vec3 velocity);
    void OnFallImpactSuperhero(engine::Vec3 velocity);
    void LandingExplosion();

    // Body overrides.
    void Footsteps() override;
    void Swim() override;
    void ReplaceOnRagdoll(bool canWakeUp, engine::SceneObject*& initRagdoll, bool isDrowning) override;
    using Human::ReplaceOnRagdoll;
    void DropPickup() override {}
    /// Without a ragdoll the body falls as one that cannot get up (drowning while it swims); within
    /// an episode, the episode ends with the body dead. The respawn is the player owner's.
    void OnDieSpecific() override;
    /// Dies once: the death flow (at the wheel through the vehicle entry, else the body's own and the
    /// death sequence of the player's owner).
    void OnDie() override;
    void OnDieAction(bool notDie);
    /// Back on its feet where it stands (the owner moves it to the respawn point afterwards).
    void Resurrect() override;
    /// A ragdoll episode in progress ends at once, the body back where the hips lie.
    void ResetRagdoll();
    void OnContactSpecific(const engine::Contact& contact) override;
    void VelocityCheck() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    damage::Defence statsDefence;
    bool statsDefenceSet = false;
    // player_step.cpp
    void ReadInputs();
    void MoveToCarFunction(engine::Vec2 moveInput);
    void ApplyWalkFactor();
    void UpdateMoveState();
    void SetStatePreset(MoveState previous);
    void UpdateNearWallsPreset();
    void BuildAndSendInput(bool alive);
    void HeightLimit();
    void FillPorts();
    void PlayFallEffect(float impactVelocity);
    void StopSprintShake();
    void UpdateCrosshair(bool attack) const;
    engine::Routine MoveAtEndOfFrame(engine::Vec3 offset);
    // player_vehicle.cpp
    void ForcedOutOfTheVehicle(engine::Vec3 offset, vehicles::DrivableVehicle& vehicle);
    void EnterToVehicleInstantly(vehicles::DrivableVehicle& vehicle);
    engine::Routine JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                            bool revertYRotateOnFinish, engine::Ref<vehicles::DrivableVehicle> vehicle);
    void SetVehicleSensorActive(bool on);

    engine::Vec3 lookPos{0};
    engine::Ref<engine::SceneObject> cam;
    engine::Vec3 camForward{0, 0, 1};
    engine::Vec3 move{0};
    controls::InputFilter velocityFilter;
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    float moveStateSwitchTime = 0;
    bool nearWalls = false;
    Inputs inputs;
    engine::Ref<camera::CameraMode> mode;
    bool FlyingSound = false;
    bool gunAim = false;
    body::AttackState attackState;
    engine::Ref<engine::Component> animController;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
    bool fallCallbackInstalled = false;
    /// The jump's stamina cost is subscribed once, at the first set-up of the body.
    bool jumpCostSubscribed = false;
    static inline int smallDynamicLayerNumber = -1;
};

}  // namespace game::character::player
