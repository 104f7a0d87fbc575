#pragma once
// AnimationController: the motor of the player's body. Once a physics step the player's control
// hands it an input record (Move); the motor turns it into a motor state, a capsule size, a turn,
// a velocity for the rigid body and the animator's parameters. On the ground the body moves by the
// clips' root motion (times moveSpeedMultiplier), in the air and in flight by the velocity the
// motor builds. It sits on the body's root next to the rigid body, the capsule, the animator and
// the weapon holder, below (or on) the Player it serves.
//
// One step (Move), in order: super-flight follows Player::IsFlying; the state update; movement
// conversion, automatic turn, capsule scaling, extra turn, ground check (landing, fall impact,
// ground sticking), friction; grounded or airborne velocities; the wall climb and rope stages
// (player only); the animator's parameters; the rigid body's velocity.
//
// The wall climb and the vault (motor_climb.cpp, motor_vault.cpp), the glide (motor_glide.cpp),
// the rope (motor_rope.cpp, motor_rope_drag.cpp) and the flight's steering
// (motor_super_flight.cpp) run for the player's body only.
//
// Units: metres, seconds, degrees for turn rates, radians for turnAmount.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "game/character/body/attack_state.h"
#include "game/character/body/body_motor.h"
#include "game/character/motor/obstacle.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class Rigidbody;
class Template;
}  // namespace engine

namespace game::character::sensors {
class ClimbingSensors;
}

namespace game::character::player {
class Player;
}

namespace game::character::animation {
class MotorAnimator;
}

namespace game::character::rope {
class Rope;
}

namespace game::character::motor {

/// The motor's state.
enum class AnimState {
    Move = 0,     ///< On foot: standing, walking, running, sprinting, falling after a jump.
    MoveAim = 1,  ///< On foot while aiming: strafing, facing the look point.
    Crouch = 2,
    Death = 3,  ///< Left only on a reset.
    Obstacle = 4,
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,  ///< Declared; the motor never enters it.
    Fly = 8,
    FlyAim = 9,
};

/// The rope's stage, kept here because the step asks whether a rope action runs.
enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

class AnimationController final : public engine::Component, public body::BodyMotor {
public:
    /// One physics step's wishes, copied into `input` by Move.
    struct Input {
        /// Wanted movement in world space (camera-relative stick × run multiplier); its length is
        /// the speed demand.
        engine::Vec3 camMove{0};
        /// The raw stick × run multiplier: x sideways, y forward; z is not read.
        engine::Vec3 inputMove{0};
        engine::Vec3 lookPos{0};
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        /// Turn toward the look point by step time × 10 of the angle instead of at once.
        bool smoothAimRotation = false;
        bool aimTurn = false;  ///< Not read by the motor.
        bool sprint = false;
        bool shootRope = false;
        bool fly = false;  ///< Not read by the motor: flight follows Player::IsFlying.
        body::AttackState AttackState;
    };

    struct LookAtWeights {
        float weight = 1;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };

    struct AdvancedSettings {
        float stationaryTurnSpeed = 180;  ///< Degrees a second per unit of turn when standing.
        float movingTurnSpeed = 360;      ///< The same at full forward speed.
        float crouchHeightFactor = 0.6f;
        float FlyHeightFactor = 1.2f;
        float autoTurnThresholdAngle = 100;  ///< Degrees off the forward before a standing body turns.
        float autoTurnSpeed = 2;
        engine::PhysicMaterial zeroFrictionMaterial = engine::PhysicMaterial::ZeroFriction();
        engine::PhysicMaterial highFrictionMaterial = engine::PhysicMaterial::HighFriction();
        float jumpRepeatDelayTime = 0.25f;  ///< Seconds after the last airborne step.
        float runCycleLegOffset = 0.2f;
        engine::LayerMask GroundLayerMask = 0;
        float groundStickyEffect = 1;
        float climbVelocityLow = 1;
        float climbVelocityMedium = 1;
        LookAtWeights IdlelookAtWeights;
        LookAtWeights AimlookAtWeights;
        LookAtWeights FlyAimlookAtWeights;
        float DefaultSpeedMult = 1;        ///< The transforming robot's animator speed on land.
        float UnderWaterSpeedMult = 0.5f;  ///< The same while it drowns.
    };

    /// Orders ray hits nearest first (the glide's and the rope's searches).
    struct RayHitComparer {
        bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
            return a.Distance < b.Distance;
        }
    };

    using Jumping = engine::Signal<>;
    using OnFallImpact = std::function<void(engine::Vec3 velocity)>;
    using SuperFlyDelegate = engine::Signal<>;

    static constexpr float MaxmaxHeightObstacle = 3;
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr int BaseLayer = 0;
    static constexpr float half = 0.5f;

    // Authored and tuned.
    bool StaNoCost = false;  ///< Rope shots are free while set (the stamina buff).
    Jumping JumpEvent;
    float jumpPower = 5;  ///< m/s upward.
    float OriginJumpPower = 5;
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float airControl = 2;
    float gravityMultiplier = 1;
    float OriginGravityMultiplier = 1;
    float moveToSprintMultiplier = 0.8f;  ///< Share of the demand kept when not sprinting.
    float moveSpeedMultiplier = 1;        ///< On the root motion's speed.
    float originMoveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float originAnimSpeedMultiplier = 1;
    AdvancedSettings advancedSettings;
    engine::LayerMask ObstaclesLayerMask = 0;
    OnFallImpact OnFallImpactCallback;
    bool tweakStart = false;  ///< Set by the "StartTweak" clip event; nothing reads it.
    bool AnimOnGround = false;
    engine::Ref<sensors::SurfaceSensor> SurfaceSensor;
    engine::Ref<engine::Animator> MainAnimator;
    bool useIKLook = true;
    bool DebugLog = false;
    const engine::Template* SmashPrefab = nullptr;
    engine::Vec3 SmashOffset{0, 0, 1};  ///< Right, up, forward of the body.
    SuperFlyDelegate StartSuperFlyEvent;
    SuperFlyDelegate StopSuperFlyEvent;
    bool EnableClimbWalls = false;
    engine::Vec3 WallNormal{0};
    bool tweening = false;
    bool reverseTurn = false;
    float climbDotParameter = 0.5f;
    bool useRope = false;
    bool useSuperheroLandings = false;
    engine::Ref<engine::SceneObject> CharacterModel;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    RopeShootState ropeState = RopeShootState::Default;
    float jumpToFallSpeed = 3;
    float fallToGlideSpeed = 10;
    bool flyCameraEnabled = false;
    float MinHeightForGlide = 5;
    bool UseSuperFly = false;
    std::vector<engine::Ref<engine::SceneObject>> FlyInputs;
    float FlyInputsCD = 1;
    float MaxAngleNearTheGround = 5;
    float SuperFlyDefaultSpeed = 10;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySprintSpeed = 30;
    bool KeepFlyingAfterRagdoll = true;
    bool RDExpInvulOnFly = false;
    bool RDCollInvulOnFly = false;
    bool UseRopeWhileFlying = false;
    float FlyRotationLerpMult = 10;
    float MaxHigh = 100;              ///< m above which the player takes over-height damage.
    float OverHighDamagePerTic = 25;  ///< Per second.
    engine::Vec3 collisionNormal{0};
    bool resetNearWalls = false;
    int turnAnimMult = 1;
    float meleeWeaponAttackSpeedMultipler = 1;
    bool IsSuperFlying = false;
    bool ropeIsActive = false;
    bool isPlayer = false;

    // Climbing and vaulting.
    float ClimbingForwardSpeed = 3;   ///< m/s into the wall while climbing.
    float JumpOffTheWallForce = 500;  ///< Impulse, N·s.

    // The rope.
    engine::Ref<rope::Rope> rope;
    engine::Vec3 targetOffset{0, 1, 0};  ///< A wall target sits this far below the hit point.
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    float ropeStartForce = 1000;  ///< Impulse at the start of a rope flight, N·s.
    float ropeForce = 800;
    float maxRopeXZDistance = 100;  ///< Horizontal reach of a shot, m.
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;  ///< m/s of lift given to a pulled thing.
    float cooldownTime = 1;
    float StaminaCost = 0;
    engine::LayerMask WallsLayerMask = 0;
    engine::LayerMask DragLayerMask = 0;
    engine::LayerMask DoNotShootThroughThisLayerMask = 0;
    std::vector<engine::Ref<engine::SceneObject>> ShootRopeButtons;
    engine::Ref<engine::SceneObject> SprintButton;

    AnimationController();
    ~AnimationController() override;

    // The step and its set-up.
    void Move(const Input& record);
    void Initialization();
    void InicializeWithoutDestroyChildAnimator();
    void SetPlayerStats();
    void UpdatePlayerStats();
    void LockJumpPower(float setJumpPower);
    void Reset() override;
    void SetAnimator(engine::Animator* animator);

    // Speeds, read and written by the speed combo.
    engine::Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(engine::Vec2 mults);
    /// The speeds that SetPlayerStats last set (the run-speed upgrade), for a speed buff to return to.
    engine::Vec2 StatsSpeedMults() const { return statsSpeedMults; }
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float speed) { airSpeed = speed; }
    engine::SceneObject* lookTarget() const { return lookTargetObject.Get(); }
    void SetLookTarget(engine::SceneObject* looked) { lookTargetObject = engine::Ref<engine::SceneObject>(looked); }

    // Queries.
    AnimState CurAnimState() const { return animState; }
    AnimState DefAnimState() const { return defAnimState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool CanStartSuperFly() const { return animState != AnimState::WallClimb && !ropeIsActive; }
    bool CanShootInCurrentState() const { return !ropeIsActive && animState != AnimState::WallClimb; }
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool FlyNearWalls() const { return flyNearWalls; }
    bool IsAming() const { return isAiming; }
    bool IsGliding() const { return gliding; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    float ForwardAmount() const override { return forwardAmount; }
    float StrafeAmount() const override { return strafeAmount; }
    sensors::SurfaceSensor* Surface() const override;
    bool CanJump() const;
    bool hasWall() const { return hasWallFlag; }
    /// Switches the camera preset when the value changes: "WallClimb" on, "Default" off.
    void SetHasWall(bool value);
    const Input& CurrentInput() const { return input; }
    engine::Vec3 StepVelocity() const { return velocity; }
    void SetStepVelocity(engine::Vec3 value) { velocity = value; }
    void SetAnimState(AnimState state) { animState = state; }
    engine::Rigidbody* Body() const;
    engine::CapsuleCollider* Capsule() const;
    player::Player* OwnerPlayer() const;
    float LastAirTime() const { return lastAirTime; }
    engine::Vec3 LookPos() const { return lookPos; }

    // Flight.
    void ResetDrag();
    void ResetCollisionNormal() override;
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    /// The glide on or off (each airborne step of a glide sets its horizontal velocity).
    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    /// The rope shot again from where the body is (an animation hook).
    void RopeFlyReshoot();
    /// The vault check, asked on a jump request on the ground before the ordinary jump: true when
    /// a vault started.
    bool CheckForObstacles();
    const Obstacle& CurrentObstacle() const { return obstacle; }
    RopeShootState RopeState() const { return ropeState; }
    const engine::RaycastHit& RopeTarget() const { return target; }
    /// A surface steeper than 60 degrees.
    bool ClimbableNormal(engine::Vec3 normal) const;

    // Vehicles and clip events.
    void SetGetInTrigger(int vehicleType);
    void GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void ResetGettingInOutTriggers();
    void ExitAnimStart();
    void ExitAnimEnd();
    void Smash();
    void ClimbStart();
    void ClimbEnd();
    void StartTweak() { tweakStart = true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnRootMotion() override;
    void OnIk(int layer) override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

    // Steps of Move (motor_step.cpp).
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    bool ShouldStickToGround() const;
    // motor_ground.cpp
    void AnimOnGroundCheck();
    void StickToGround();
    void SetFriction();
    void HandleGroundedVelocities();
    // motor_air.cpp
    void HandleAirborneVelocities();
    // motor_flight.cpp
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void SwitchButtonsState();
    void AutoResetButtonsState();
    void ReleaseFlightProtections();
    // motor_climb.cpp
    void WallClimbCheck();
    void CheckClimbSensors();
    void JumpOffTheWall();
    void FaceWall(const engine::Contact& contact);
    void WallClimbRootMotion();
    // motor_vault.cpp
    void ObstacleRootMotion();
    // motor_glide.cpp
    void SwitchToFlyCamera(bool fastTranslation);
    void ReturnToStartCamera();
    // motor_rope.cpp
    void HandleRopeStage();
    void ShootRope();
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void RopeFlyCancel();
    void RopeContact(const engine::Contact& contact);
    void HideShowButtons();
    void SpendRopeStamina();
    void DisableRope();
    engine::Vec3 TargetDirection() const;
    float TargetDistance() const;
    // motor_rope_drag.cpp
    void Drag();
    void Push(engine::Rigidbody& r, float directionMultiplier, float upMultiplier, engine::Vec3 offset);
    // motor_super_flight.cpp
    void SuperFlyMovement(engine::Vec3 lookDelta);
    void NearWallContact(const engine::Contact& contact, bool begins);
    // motor_init.cpp
    void FindComponents();

    float Now() const;
    bool PlayerSwims() const;

    void StaBuff(bool on) { StaNoCost = on; }

    float airSpeed = 6;
    engine::Vec2 statsSpeedMults{1, 1};
    engine::Ref<engine::SceneObject> lookTargetObject;
    bool isAiming = false;
    bool gliding = false;
    bool hasWallFlag = false;
    bool flyNearWalls = false;
    bool isGetinOutState = false;
    bool meleePerformed = false;
    bool climbTrigger = false;
    int climbTriggerHash = 0;
    bool startClimbEvent = false;
    float originalHeight = 2;
    float lastAirTime = 0;
    Input input;
    float forwardAmount = 0;
    float turnAmount = 0;
    float strafeAmount = 0;
    engine::Vec3 lookPos{0};
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;
    engine::Vec3 velocity{0};
    engine::Vec3 prevFallVelocity{0};
    float FUCounts = 0;
    float defaultDrag = 1;
    float FlyInputsCDstart = 0;
    // The flight's hold on the body's knock-down protections: a count taken at the start and not
    // yet given back, so that a stop, a reset or the shop item's switch releases each exactly once.
    bool flightHoldsCollInvul = false;
    bool flightHoldsExpInvul = false;
    int SimpleObjectsLH = -1;
    int ComplexObjectsLH = -1;
    int SmallDynamicLH = -1;
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<player::Player> player;
    engine::Ref<sensors::ClimbingSensors> climbingSensors;
    Obstacle obstacle;
    engine::Vec3 obstacleVelocity{0};
    float climbVelocity = 1;
    engine::RaycastHit target;
    engine::Ref<engine::SceneObject> targetObject;  ///< The hit's object, checked before use.
    engine::Vec3 movingTargetOffset{0};
    float startTime = 0;
    float ropeFlyTime = 0;
    float cooldownStartTime = -1000;
    float activateTimer = 0;
    engine::Ref<engine::SceneObject> cameraTransform;
    int staBuffListener = 0;
    bool initialized = false;

    // The animator's parameters, the look-at and the vehicle animations.
    friend class animation::MotorAnimator;
    std::unique_ptr<animation::MotorAnimator> animatorDriver;
};

}  // namespace game::character::motor
