#pragma once
// The hero's animator controller and the get-up controller of the ragdolls.
//
// Hero, layer 0 "Base" (full body): "Grounded" (idle, walk, run, sprint by Forward 0, 0.4, 0.8, 1;
// the only state a jump may start from), "Crouch", "Strafe" (2-D by StrafeDir and Forward),
// "Airborne" (2-D by JumpLeg and Jump), "Land", "SuperheroLand", "Swim", "WallClimb" (2-D by
// StrafeDir and Forward), "VaultLow", "VaultMedium", "Glide", "RopeShoot", "RopeFly", "RopeDrag",
// "Fail", "FlyHover", "FlyMove", "FlySprint", "FlyAim", "SuperKick", "GroundSmash", "Death", one
// "Melee.<clip>" a melee move, and per vehicle kind (Car, Motorbike, Copter) "<kind>.EnterLeft",
// "<kind>.EnterRight", "<kind>.EnterForced", "<kind>.Seated", "<kind>.ExitLeft", "<kind>.ExitRight",
// "<kind>.ExitForced", "<kind>.JumpOut".
// Layer 1 "Arms" (chest, arms and head over the base): "Unarmed" (no motion) and, per ranged
// weapon type, "Aim.<type>", "Shoot.<type>" and "Reload.<type>" with the type's name
// (Pistol, Revolver, Shotgun, SemiRiffle, AssaultRifle, Launcher, Lasergun, RocketLauncher,
// Minigun, FireEyes).
//
// Get-up: bools "GetUpFromBack" and "GetUpFromChest"; states "Lying", "GetUpFromBack",
// "GetUpFromChest", "Standing". A bool reaches its lying pose within 0.04 s; the get-up then plays
// to its end whatever the bools do.

#include <functional>

#include "engine/animation/animator_controller.h"

namespace content::hero {

/// Behaviours that live with the weapons: the shooting helper goes on every "Shoot.<type>" state
/// (whose speed is ShootSpeed), the melee hit helper on every "Melee.<clip>" state (speed
/// MeleeWeaponAttackSpeed). Empty ones add nothing.
struct HeroAnimatorHooks {
    std::function<void(engine::StateDefinition&)> ShootingState;
    std::function<void(engine::StateDefinition&)> MeleeState;
};

/// The finished controller (names checked), with the 43 parameters the motor writes.
engine::ControllerHandle BuildHeroAnimator(const HeroAnimatorHooks& hooks = {});
/// The same, unfinished, for code that adds to it before finishing.
engine::AnimatorController HeroAnimatorDefinition(const HeroAnimatorHooks& hooks = {});

/// The ragdoll's get-up controller.
engine::ControllerHandle BuildGetUpAnimator();

/// Seconds of the two get-ups, for the wake-up template.
float GetUpFromBackLength();
float GetUpFromChestLength();

}  // namespace content::hero
