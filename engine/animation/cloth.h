#pragma once
// Cloth: a small hanging cloth (scarf, cloak, tie) made of joint chains. Every direct child of the
// cloth's object starts a column; the column's first joint follows the animated body, the joints
// down its first-child chain swing under gravity, keep their lengths, are pulled back toward the
// authored shape by Stiffness, and stay outside the collision spheres. Neighbouring columns are
// tied together at equal depths (a cloak); a single column is a chain (a tie).
//
// Enabling starts from the current pose, so a disabled cloth does not snap when it comes back.
// Runs after the animators in the animation phase, on scaled time.

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimationSystem;

struct ClothSphere {
    Ref<SceneObject> Center;
    float Radius = 0.1f;  ///< Metres.
};

class Cloth final : public Component {
public:
    Vec3 Gravity{0, -9.81f, 0};  ///< m/s².
    /// Share of velocity lost per second (0..1); cloth needs a lot or it jitters.
    float Damping = 0.9f;
    /// Pull toward the authored shape, 0 (limp) to 1 (rigid).
    float Stiffness = 0.1f;
    int Iterations = 4;
    bool TieColumns = true;
    std::vector<ClothSphere> Colliders;

    /// Puts every particle back on its joint, at rest.
    void ResetPose();
    /// World position of a simulated point (column, depth), for tests and debug views.
    Vec3 ParticlePosition(int column, int depth) const;

    void Advance(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Build();

    struct Particle {
        Ref<SceneObject> Joint;
        Vec3 Position{0};
        Vec3 Previous{0};
        Vec3 RestLocal{0};                   // position in the column root's space, as authored
        Quat RestRotation = IdentityQuat();  // local rotation as authored
        float Length = 0;                    // to the particle above
        int Column = 0;
        int Depth = 0;
    };
    struct Tie {
        int A = 0, B = 0;
        float Length = 0;
    };
    std::vector<Particle> particles;
    std::vector<int> columnStart;
    std::vector<Tie> ties;
    Ref<AnimationSystem> system;
    bool built = false;
};

}  // namespace engine
