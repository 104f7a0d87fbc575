#pragma once
// Every clip that people play, authored in code and built once (clips are immutable and shared by
// all animators). Look clips up by the names below; an unknown name throws engine::Error.
//
// Conventions: a looping cycle starts at the left heel strike; ground cycles carry root motion
// (the only source of ground and swim speed); airborne, flight and vehicle clips carry none.
//
// Ground (loops, root speed):  Idle, Walk 2 m/s, Run 5, Sprint 8, CrouchIdle, CrouchWalk 1.5,
//   StrafeForward/StrafeBack 1.8, StrafeLeft/StrafeRight 1.6, AimIdle, SwimIdle, Swim 2.2,
//   ClimbIdle, ClimbUp/ClimbDown 2.5 (vertical root), ClimbLeft/ClimbRight 1.5 (sideways root),
//   all 1 s loops.
// Air (loops): JumpRiseLeft, JumpRiseRight (the knee that drives up), JumpFallLeft,
//   JumpFallRight, FallFast, Glide, RopeFly, FlyHover, FlyMove, FlySprint, FlyAim.
// Once: Land 0.5 s, SuperheroLand 1.2, VaultLow 1.0 and VaultMedium 1.3 (events ClimbStart,
//   ClimbEnd), RopeShoot 0.3, RopeDrag 0.9, RopeFail 0.8, SuperKick 1.0 (impact at 0.5),
//   GroundSmash 1.1 (event Smash at 0.5), Death 1.5, GetUpFromBack 2.0, GetUpFromChest 1.8.
// Melee (once): the names of MeleeMoves() below, and MeleeReady (loop, fists up).
// Ranged: Aim.<family> (loop), Shoot.<family> (loop, one shot a loop), Reload.<family> for the
//   families of RangedFamilies().
// Vehicles, for <kind> Car, Motorbike, Copter: <kind>.EnterLeft/EnterRight (car 1.4 s, motorbike 2),
//   <kind>.EnterForced, <kind>.Seated (loop), <kind>.ExitLeft/ExitRight, <kind>.ExitForced
//   0.2 s, <kind>.JumpOut (car 1.05 s, motorbike 0.2, copter 2.7). Every entry carries StartTweak.

#include <span>
#include <string_view>

#include "engine/animation/clip.h"

namespace content::people {

/// The clip called `name`; throws engine::Error naming it when there is none.
engine::ClipHandle PeopleClip(std::string_view name);
/// All of them, in a fixed order.
std::span<const engine::ClipHandle> PeopleClips();

struct MeleeMove {
    int Value;              ///< The animator int "Melee".
    std::string_view Clip;  ///< Its clip.
};
/// The 22 melee moves: punches 0-6, stabs 20-22, two-handed 30-32, axe 40-41, kicks 100-105 and
/// the ground smash 125.
std::span<const MeleeMove> MeleeMoves();

struct RangedFamily {
    std::string_view Name;  ///< "Pistol", "Rifle", "Heavy", "Shoulder", "Eyes".
    int Types[5];           ///< Ranged weapon types held this way; -1 pads.
};
/// How each ranged weapon type 0..9 is held.
std::span<const RangedFamily> RangedFamilies();
std::string_view RangedFamilyOf(int rangedWeaponType);

}  // namespace content::people
