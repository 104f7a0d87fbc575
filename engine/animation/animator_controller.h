#pragma once
// AnimatorController: the state machine an Animator plays, shared by every animator that uses it.
// Built in code, then Finish()ed, which resolves names and throws engine::Error naming any unknown
// state, parameter or clip; after that it is immutable (hold it as ControllerHandle).
//
//     AnimatorController c;
//     c.AddFloat("Forward");
//     c.AddTrigger("Die");
//     auto& base = c.AddLayer("Base");
//     base.AddState("Grounded", Motion::Blend1D("Forward", {{idle, 0}, {walk, 0.4f}, {run, 0.8f}}));
//     base.AddState("Death", Motion::Single(death));
//     base.AddTransition("", "Death").When("Die").Fade(0.1f);   // "" = from any state
//     auto shared = Finish(std::move(c));

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/math/types.h"

namespace engine {

/// The hash by which parameters and states may be addressed (FNV-1a of the name).
int AnimatorHash(std::string_view name);

enum class ParameterType { Float, Int, Bool, Trigger };

struct ParameterDefinition {
    std::string Name;
    ParameterType Type = ParameterType::Float;
    float DefaultFloat = 0;
    int DefaultInt = 0;
    bool DefaultBool = false;
    int Hash = 0;
};

struct BlendChild {
    ClipHandle Clip;
    /// 1-D trees: the parameter value at which this child plays alone. Ascending.
    float Threshold = 0;
    /// 2-D trees: the point in parameter space.
    Vec2 Position{0};
    /// Set by Finish: index into the controller's clip table.
    int ClipIndex = -1;
};

struct Motion {
    enum class Kind { None, Single, Blend1D, Blend2D };
    Kind Type = Kind::None;
    std::vector<BlendChild> Children;  ///< One for Single.
    std::string ParameterX;
    std::string ParameterY;
    int ParameterXIndex = -1;  ///< Set by Finish.
    int ParameterYIndex = -1;

    static Motion Single(ClipHandle clip);
    static Motion Blend1D(std::string parameter, std::vector<std::pair<ClipHandle, float>> children);
    static Motion Blend2D(std::string parameterX, std::string parameterY,
                          std::vector<std::pair<ClipHandle, Vec2>> children);
};

using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

struct StateDefinition {
    std::string Name;
    int Hash = 0;
    engine::Motion Motion;
    float Speed = 1;
    /// A float parameter that multiplies Speed (negative plays backwards); empty for none.
    std::string SpeedParameter;
    int SpeedParameterIndex = -1;
    std::string Tag;
    std::vector<BehaviourFactory> Behaviours;

    /// Each animator gets a copy of `prototype`, with its configured fields.
    template <class T>
    StateDefinition& AddBehaviour(T prototype = T{}) {
        Behaviours.push_back(
            [prototype]() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(prototype); });
        return *this;
    }
    StateDefinition& SpeedFrom(std::string parameter) {
        SpeedParameter = std::move(parameter);
        return *this;
    }
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0;  ///< Compared as an integer for int parameters.
    int ParameterIndex = -1;
};

struct TransitionDefinition {
    /// Empty: from any state.
    std::string From;
    std::string To;
    std::vector<Condition> Conditions;
    bool HasExitTime = false;
    /// Normalised time of the source at which the transition may fire; below 1 on a looping
    /// state it may fire in every loop.
    float ExitTime = 1;
    /// Seconds of cross-fade; 0 switches at once.
    float Duration = 0;
    /// Normalised time at which the destination starts.
    float Offset = 0;
    /// Only for transitions from any state: whether it may restart the state it leads to.
    bool CanTransitionToSelf = false;
    int FromIndex = -1;  ///< Set by Finish; -1 for any state.
    int ToIndex = -1;

    /// Bool true or trigger set.
    TransitionDefinition& When(std::string parameter);
    TransitionDefinition& WhenNot(std::string parameter);
    TransitionDefinition& When(std::string parameter, ConditionMode mode, float threshold);
    TransitionDefinition& Exit(float normalizedTime);
    TransitionDefinition& Fade(float seconds);
    TransitionDefinition& StartAt(float normalizedTime);
    TransitionDefinition& ToSelf(bool allowed = true);
};

struct LayerDefinition {
    std::string Name;
    float DefaultWeight = 1;
    /// Bone paths this layer drives, each with everything below it; empty: all bones.
    std::vector<std::string> Mask;
    /// Whether OnIk is sent for this layer.
    bool IkPass = false;
    std::vector<StateDefinition> States;
    /// Any-state transitions are tried first, then those of the current state, each in order.
    std::vector<TransitionDefinition> Transitions;
    /// Empty: the first state.
    std::string DefaultState;
    int DefaultIndex = 0;  ///< Set by Finish.

    StateDefinition& AddState(std::string name, engine::Motion motion = {});
    TransitionDefinition& AddTransition(std::string from, std::string to);
};

class AnimatorController {
public:
    std::string Name = "Controller";
    std::vector<ParameterDefinition> Parameters;
    std::vector<LayerDefinition> Layers;

    void AddFloat(std::string name, float value = 0);
    void AddInt(std::string name, int value = 0);
    void AddBool(std::string name, bool value = false);
    void AddTrigger(std::string name);
    LayerDefinition& AddLayer(std::string name);

    /// Resolves every name; throws engine::Error naming what is unknown or doubled.
    void Finish();
    bool Finished() const { return finished; }

    /// -1 when absent. Parameters by hash use a sorted table, so a look-up allocates nothing.
    int ParameterIndex(int hash) const;
    int ParameterIndex(std::string_view name) const { return ParameterIndex(AnimatorHash(name)); }
    int StateIndex(int layer, int hash) const;
    /// Every distinct clip of every motion.
    const std::vector<ClipHandle>& Clips() const { return clips; }
    /// The most children of any blend tree (the animator sizes its scratch space by it).
    int MaxChildren() const { return maxChildren; }

private:
    std::vector<std::pair<int, int>> parameterByHash;
    std::vector<ClipHandle> clips;
    int maxChildren = 1;
    bool finished = false;
};

using ControllerHandle = std::shared_ptr<const AnimatorController>;

/// Finishes and shares a controller.
ControllerHandle Finish(AnimatorController controller);

}  // namespace engine
