#pragma once
// The people of a game scene: the pools of the civilians, their ragdolls and controllers, the
// people's ports (the sidewalk graph of the city), and a few walkers on the sidewalks round the
// hero's front door, kept at their number while the hero is about.

#include "engine/math/types.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content::people::npc {

/// How many people walk round the hero's door.
inline constexpr int OldTownWalkers = 6;

/// Installs them on `services` (the object with the scene's pool) for the city under `city`.
void InstallPeople(engine::SceneObject& services, engine::SceneObject& city);
/// Keeps the walkers out of the circle of `radius` metres round `centre` (x, z): those in it go
/// back to their pools, now and whenever one walks in, and none starts near it. For play tests
/// and scripted scenes that need a still street; a radius of 0 ends it.
void QuietPeople(engine::World& world, engine::Vec3 centre, float radius);

}  // namespace content::people::npc
