#pragma once
// The people of a game scene: the pools of the civilians, their ragdolls and controllers, the
// people's ports (the sidewalk graph of the city), and a few walkers on the sidewalks round the
// hero's front door, kept at their number while the hero is about.

namespace engine {
class SceneObject;
}

namespace content::people::npc {

/// How many people walk round the hero's door.
inline constexpr int OldTownWalkers = 6;

/// Installs them on `services` (the object with the scene's pool) for the city under `city`.
void InstallPeople(engine::SceneObject& services, engine::SceneObject& city);

}  // namespace content::people::npc
