#pragma once
// The ragdolls of a game scene: the pools of the wake-up part, the chest sensor, the NPC ragdoll
// and the death ragdolls, the one ragdoll kept for the player's body, and the body ports that hand
// them out (the player's ragdoll, the death ragdoll for the kind of the last hit, the player's line
// of sight to a floating body). The player's owner may take the ports over when it starts.

namespace engine {
class SceneObject;
}

namespace content::people::ragdoll {

/// Installs them on `services`, the object that holds the scene's pool.
void InstallRagdolls(engine::SceneObject& services);

}  // namespace content::people::ragdoll
