#pragma once
// What an Animator keeps between updates. Sized when the animator binds, so that an update
// allocates nothing.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animator.h"
#include "engine/base/ref.h"

namespace engine::internal {

struct BoneSlot {
    Ref<SceneObject> Object;
    std::string Path;
    Vec3 RestPosition{0};
    Quat RestRotation = IdentityQuat();
    Vec3 RestScale{1};
};

struct PropertyBinding {
    Ref<SceneObject> Object;
    Ref<Component> Target;  // the AnimatedProperties component; none for "Active"
    AnimatedProperties* Properties = nullptr;
    int Channel = -1;
    bool IsActive = false;
};

/// A clip's tracks resolved to bone slots and property targets.
struct ClipBinding {
    std::vector<int> TrackBone;  // per pose track, -1 when the path is missing
    std::vector<PropertyBinding> Properties;
};

/// Weighted sums of local poses, one entry per bone slot.
struct PoseSum {
    std::vector<Vec3> Position;
    std::vector<Quat> Rotation;
    std::vector<Vec3> Scale;
    std::vector<float> PositionWeight;
    std::vector<float> RotationWeight;
    std::vector<float> ScaleWeight;

    void Resize(std::size_t bones);
    void Clear();
};

struct StatePlay {
    int State = -1;
    float Normalized = 0;
    float Previous = 0;
    bool Fresh = true;  // events exactly at the start time still fire
};

struct LayerRuntime {
    StatePlay Current;
    StatePlay Next;  // State >= 0 while cross-fading
    float FadeTime = 0;
    float FadeDuration = 0;
    float Weight = 1;
    bool Entered = false;
    std::vector<unsigned char> InMask;                                     // per bone slot
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> Behaviours;  // per state
};

struct ParameterValue {
    float Float = 0;
    int Int = 0;
    bool Bool = false;
    float Velocity = 0;  // of a damped float
};

struct IkRequest {
    Vec3 LookAt{0};
    float LookWeight = 0, LookBody = 0, LookHead = 0, LookEyes = 0, LookClamp = 0.5f;
    std::array<Vec3, static_cast<int>(IkGoal::Count)> GoalPosition{};
    std::array<Quat, static_cast<int>(IkGoal::Count)> GoalRotation{};
    std::array<float, static_cast<int>(IkGoal::Count)> GoalPositionWeight{};
    std::array<float, static_cast<int>(IkGoal::Count)> GoalRotationWeight{};
    std::array<Vec3, static_cast<int>(IkHint::Count)> HintPosition{};
    std::array<float, static_cast<int>(IkHint::Count)> HintWeight{};

    void ClearWeights();
};

struct PendingEvent {
    const ClipEvent* Event = nullptr;
};

struct AnimatorRuntime {
    std::vector<ParameterValue> Parameters;
    std::vector<LayerRuntime> Layers;
    std::vector<BoneSlot> Bones;
    std::vector<ClipBinding> Clips;
    std::array<Ref<SceneObject>, static_cast<int>(HumanBone::Count)> Human;
    PoseSum Final;
    PoseSum Layer;
    std::vector<float> ChildWeights;
    std::vector<PendingEvent> Events;
    IkRequest Ik;
    Vec3 RootDelta{0};
    Quat RootTurn = IdentityQuat();
    bool Bound = false;
    bool ReportedBadPose = false;
    // A handler may rebind or replace the controller in the middle of an update: the change
    // waits for the update's end, so nothing the update holds goes away under it.
    int Updating = 0;
    bool RebindPending = false;

    // Parameters (animator.cpp)
    void ResetParameters(const AnimatorController& controller);
    bool Condition(const struct Condition& condition, const AnimatorController& controller) const;

    // State machine (animator_states.cpp)
    static void UpdateLayer(Animator& animator, int layer, float step);
    static void StartTransition(Animator& animator, int layer, const TransitionDefinition& transition);
    static void Jump(Animator& animator, int layer, int state, float normalizedTime, float fade);
    static AnimatorStateInfo Info(const Animator& animator, int layer, const StatePlay& play);
    /// Child weights of a state's motion into ChildWeights; returns the weighted length.
    float Weigh(const AnimatorController& controller, const StateDefinition& state);

    // Pose (animator_pose.cpp)
    static void Evaluate(Animator& animator);
    static void WriteBones(Animator& animator);
    static void MoveRoot(Animator& animator, float interval);

    // IK (animator_ik.cpp)
    static void SolveIk(Animator& animator);
};

}  // namespace engine::internal
