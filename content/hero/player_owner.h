#pragma once
// The player's owner in the game scene: the PlayerManager that takes the hero's body (and makes
// its ragdoll once) and the PlayerDieManager with the death screen, the death ragdolls and the
// respawn points of the city: the hospital's, the police station's and the port's.

namespace engine {
class SceneObject;
}

namespace content::hero {

/// The death line the death screen types.
inline constexpr const char* DeadMessage = "你倒下了，正在送往安全地点";

/// Installs both on `services` (the scene's services object, after its pool and ragdolls); the
/// respawn points are "Places/HospitalRespawn", "Places/PoliceRespawn" and "Places/PortRespawn"
/// under `city`, the death screen "DeadPanel" under `canvas`, whose panel switcher it uses.
void InstallPlayerOwner(engine::SceneObject& services, engine::SceneObject& city, engine::SceneObject& canvas);

}  // namespace content::hero
