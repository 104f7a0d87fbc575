#pragma once
// StateBehaviour: code attached to an animator state. Each animator gets its own instance per
// state and layer, made from the state's factory when the animator binds. Enter fires when a
// transition into the state starts, update runs every animator update while the state plays (also
// during a cross-fade, on both sides), exit when the state has been left completely.

#include <cstdint>
#include <string_view>

namespace engine {

class Animator;

/// What a query or a behaviour learns of a playing state.
struct AnimatorStateInfo {
    std::string_view ShortName;
    int ShortNameHash = 0;
    std::string_view Tag;
    /// 1 per length played; loops keep counting (2.25 is a quarter into the third loop).
    float NormalizedTime = 0;
    /// Seconds of one loop of the state's motion at speed 1 (0 without a motion).
    float Length = 0;
    /// State speed × its speed parameter (the animator's own speed not included).
    float Speed = 1;
    bool Loop = false;

    bool IsName(std::string_view name) const { return ShortName == name; }
    bool IsTag(std::string_view tag) const { return Tag == tag; }
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    /// When the layer's state machine is entered (at binding and after a rebind).
    virtual void OnStateMachineEnter(Animator& animator, int layer) {}
};

}  // namespace engine
