#pragma once
// Training dummies: people of the Gang standing still to be shot and punched, on the sidewalk by
// the hero's flat, behind the hero's start.
// A dummy takes every hit (blood shows), falls to nothing and is back on its feet, healed, three
// seconds after each death. Its aim point is at the chest.

#include "engine/math/types.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace content::weapons {

inline constexpr float DummyHealth = 150;
inline constexpr float DummyReviveSeconds = 3;

/// A dummy "TrainingDummy" under `parent` at `position` (world) facing `yaw` degrees.
engine::SceneObject& BuildTrainingDummy(engine::SceneObject& parent, engine::Vec3 position, float yaw, int seed);

}  // namespace content::weapons
