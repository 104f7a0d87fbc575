#pragma once
// The physics of a person's ragdoll: a rigid body, a capsule and a limb joint on each of the
// skeleton's eleven ragdoll parts, all on the "SmallDynamic" layer.

namespace engine {
class SceneObject;
}

namespace content::people::ragdoll {

/// The mass of a whole person (kg), shared out over the parts.
inline constexpr float PersonMass = 75;

/// Adds the parts' bodies below `metarig` (a skeleton built by BuildSkeleton).
void AddRagdollPhysics(engine::SceneObject& metarig, float mass = PersonMass);

}  // namespace content::people::ragdoll
