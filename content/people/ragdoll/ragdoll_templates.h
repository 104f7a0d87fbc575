#pragma once
// The ragdolls of people, on the shared skeleton: the player's, the one that NPCs use, a death
// ragdoll for each kind of damage, the sensor on a ragdoll's chest and the wake-up object that is
// put under a ragdoll's hips for an episode it may get up from.

#include "content/people/figure.h"
#include "engine/animation/animator_controller.h"
#include "game/character/damage/damage_type.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace content::people::ragdoll {

/// How a death ragdoll looks: the way its owner died shows on it.
enum class RagdollLook { Plain, Burnt, Soaked, Scorched };

/// A ragdoll's root: an animator over the skeleton, the figure in `look`, and the bodies on its
/// parts.
void BuildRagdoll(engine::SceneObject& root, const FigureLook& look);

/// "PlayerRagdoll": kept for the player's body and reused by every knock-down.
const engine::Template& PlayerRagdoll();
/// "NpcRagdoll": lent from the pool for people of the city.
const engine::Template& NpcRagdoll();
/// "DeathRagdoll" + the kind's name: the ragdoll of a body killed by that kind of damage.
const engine::Template& DeathRagdoll(game::character::damage::DamageType kind);
/// "BoneSource": the sensor put on a ragdoll's chest for an episode ("Untweakable").
const engine::Template& BoneSource();
/// "RagdollWakeUper": the wake-up part, its ragdoll status and water sensor ("Untweakable").
const engine::Template& WakeUpObject();

}  // namespace content::people::ragdoll
