#pragma once
// MotorAnimator: how the motor drives the body's animator. At the end of every motor step it writes
// the animator's parameters from the motor's state and the attack record; in the look-at pass it
// points head and chest at the look point; it plays the vehicle entry and exit animations and
// releases the body when an exit ends. One per motor, made by it.
//
// Parameter names are the animator content's: "Forward", "Turn" (damped 0.1 s), "Crouch",
// "OnGround", "Jump" (vertical speed in the air), "JumpLeg", "Strafe", "StrafeDir", "Sprint", the
// triggers "Reset" and "Die", the vault triggers, the melee and ranged values, the vehicle values,
// "NearWall", "IsOnWater", "UseSuperheroLandings", "Flying", "Gliding", "IsFlying",
// "GroundedSpeedMultiplier", and "DoSmash" by name. The state names asked are "Grounded", "RopeDrag"
// and "Fail". The vehicle kinds are controls::VehicleType's numbers.

#include "engine/math/types.h"

namespace game::character::motor {
class AnimationController;
}

namespace game::character::animation {

/// The animator's parameter hashes, computed once.
struct AnimatorHashes {
    int ForwardHash, TurnHash, CrouchHash, OnGroundHash, JumpHash, JumpLegHash, StrafeHash, StrafeDirHash, SprintHash,
        ResetHash, DieHash, ClimbLowHash, ClimbMediumHash, ClimbHighHash, DoMeleeHash, MeleeHash, RangedWeaponTypeHash,
        RangedWeaponShootHash, RangedWeaponRechargeHash, GetInVehicleHash, GetOutVehicleHash, JumpOutVehicleHash,
        ForceGetVehicleHash, MeleeWeaponTypeHash, IsMovingHash, MeleeWeaponAttackSpeedHash, StartInCarHash,
        DeadInCarHash, VehicleTypeHash, CharacterLeftFromVehicleHash, NearWallHash, IsOnWaterHash, ShootRopeFlyHash,
        ShootRopeDragHash, UseSuperheroLandingsHash, FlyingHash, RopeFailHash, GlidingHash, IsFlyingHash,
        GroundedSpeedMultiplierHash, DoSmashHash;
    static const AnimatorHashes& Get();
};

class MotorAnimator {
public:
    explicit MotorAnimator(motor::AnimationController& motor) : motor(motor) {}

    /// Step 9 of the motor's step; nothing while the animator is not initialized.
    void UpdateAnimator();
    /// The animation system's look-at pass.
    void LookAt();
    /// Something tagged "Player" or "Robot" within 4 m ahead at shooting height.
    bool HasRobotInFront() const;
    void Smash();

    void SetGetInTrigger(int vehicleType);
    void GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void ResetGettingInOutTriggers();
    void ExitAnimStart();
    void ExitAnimEnd();

private:
    void UpdateMelee();
    motor::AnimationController& motor;
};

}  // namespace game::character::animation
