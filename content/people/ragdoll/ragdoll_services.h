#pragma once
// The ragdolls of a game scene: the pools of the wake-up part, the chest sensor, the NPC ragdoll
// and the death ragdolls, and the body port of the player's line of sight to a floating body. The
// player's own ragdoll and the choice of a death ragdoll are the player's owner's
// (content/hero/player_owner.h).

namespace engine {
class SceneObject;
}

namespace content::people::ragdoll {

/// Installs them on `services`, the object that holds the scene's pool.
void InstallRagdolls(engine::SceneObject& services);

}  // namespace content::people::ragdoll
