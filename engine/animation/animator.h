#pragma once
// Animator: plays an AnimatorController on the bones below its object. It sits on a body's root,
// above the model; bones are ordinary child objects, bound by path ("metarig/hips/spine") once,
// and followed from then on even when code re-parents them.
//
// Each update (every frame, on screen or not, in the world's animation phase):
//   1. state machine and state behaviours, layer by layer;
//   2. clip events, to the ClipEventReceiver of this object (disabled components included);
//   3. root motion: with an OnRootMotion handler on this object the animator moves nothing and
//      calls it every update, also while ApplyRootMotion is off; the handler reads RootMotion().
//      Without one, ApplyRootMotion moves this object by the clips' root curves;
//   4. the pose is written to the bones, unless it is not finite (refused, with a log line that
//      names the object);
//   5. for each layer with an IK pass: OnIk to every enabled component here (and on the extra IK
//      receivers), then look-at and limb goals are solved on the written bones. IK weights last
//      one pass and clamp to 0..1.
//
// Parameters are read and written by name or by AnimatorHash, also while disabled; an unknown
// name, a wrong type or an unknown state throws engine::Error naming it. Disabling freezes the
// state and keeps parameters and triggers; bones stay writable by code. Queries are about a
// layer; during a cross-fade the "current" state is the source.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimationSystem;
namespace internal {
struct AnimatorRuntime;
}

enum class AnimatorUpdateMode {
    Normal,        ///< Scaled frame time.
    UnscaledTime,  ///< Interface panels and the shop dummy: they play while the game is paused.
};

enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot, Count };
enum class IkHint { LeftElbow, RightElbow, LeftKnee, RightKnee, Count };

/// This update's movement of the root, for an OnRootMotion handler.
struct RootMotionFrame {
    /// World displacement of this update (metres).
    Vec3 DeltaPosition{0};
    /// This update's turn, in world axes.
    Quat DeltaRotation = IdentityQuat();
    /// DeltaPosition divided by the interval that produced it, vertical part included; 0 while
    /// the interval is 0 (paused).
    Vec3 Velocity{0};
    /// The object's rotation when read × this update's turn.
    Quat Rotation = IdentityQuat();
    /// Seconds of animation time this displacement took (0 while paused).
    float Interval = 0;
};

struct AnimatorClipInfo {
    const AnimationClip* Clip = nullptr;
    float Weight = 0;
};

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // Set-up. Replacing either rebinds.
    void SetController(ControllerHandle controller);
    const ControllerHandle& Controller() const { return controller; }
    /// The humanoid roles of the bones; none (the default) means the house skeleton's names, and
    /// tells code that this animator carries no description of its own.
    void SetSkeleton(SkeletonHandle description);
    const SkeletonHandle& Skeleton() const { return skeleton; }
    /// Binds bone paths below `root`'s parent instead of below this object, so that an animator can
    /// drive another skeleton of the same names (a bicycle's rider taking the player's "metarig").
    /// None returns to this object.
    void SetSkeletonRoot(SceneObject* root);
    /// Resets state and parameters to the controller's start and finds the bones again.
    void Rebind();
    /// True once bound on an active object with a controller.
    bool IsInitialized() const;

    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    bool ApplyRootMotion = true;
    /// A lasting speed for all layers; it scales root motion too.
    float Speed = 1;

    // Parameters.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    /// Moves toward `value`, reaching it in about `dampTime` seconds; `deltaTime` is the caller's
    /// step (frame or physics step).
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    /// A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool HasParameter(int hash) const;

    // Layers.
    int LayerCount() const;
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Queries (layer 0 unless given).
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo NextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    std::string_view CurrentStateName(int layer = 0) const;
    /// The clips of the current state with their weights; empty without a motion.
    void CurrentClips(std::vector<AnimatorClipInfo>& out, int layer = 0) const;
    std::vector<AnimatorClipInfo> CurrentClips(int layer = 0) const {
        std::vector<AnimatorClipInfo> out;
        CurrentClips(out, layer);
        return out;
    }

    // Direct control. Unknown states throw.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// Kept for callers that stop recorded playback; this animator records none.
    void StopPlayback() {}

    // Bones.
    SceneObject* Bone(HumanBone role) const;
    /// A bound bone by its path from this object ("metarig/hips"), or none.
    SceneObject* BoneAt(std::string_view path) const;

    // Root motion, valid during and after this update's OnRootMotion.
    const RootMotionFrame& RootMotion() const { return rootMotion; }

    // IK, for OnIk handlers. Positions and rotations in world space.
    void SetLookAtPosition(Vec3 position);
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
    void SetIkPosition(IkGoal goal, Vec3 position);
    void SetIkRotation(IkGoal goal, Quat rotation);
    void SetIkPositionWeight(IkGoal goal, float weight);
    void SetIkRotationWeight(IkGoal goal, float weight);
    void SetIkHintPosition(IkHint hint, Vec3 position);
    void SetIkHintPositionWeight(IkHint hint, float weight);
    /// Other objects whose components also get OnIk (a motor on a child model).
    void AddIkReceiver(SceneObject& object);

    /// One update of `deltaTime` seconds (before Speed). The animation system calls this; tests
    /// and tools may too.
    void Advance(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    friend struct internal::AnimatorRuntime;
    void Bind();
    void Unbind();
    void Update(float deltaTime);
    int Parameter(int hash, std::string_view name, ParameterType type) const;
    [[noreturn]] void UnknownParameter(std::string_view name, int hash) const;

    ControllerHandle controller;
    SkeletonHandle skeleton;
    Ref<SceneObject> skeletonRoot;
    std::unique_ptr<internal::AnimatorRuntime> runtime;
    std::vector<Ref<SceneObject>> ikReceivers;
    RootMotionFrame rootMotion;
    Ref<AnimationSystem> system;
    bool warnedNoSystem = false;
};

}  // namespace engine
