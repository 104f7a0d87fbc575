/*
 * Builds animator controllers from code and checks them before use. Factories and chained setters
 * collect parameters, layers, states, motions and transitions that refer to each other by name.
 * Finish then turns those names into hashes and indices, gathers the distinct clips, and throws an
 * error that names the controller when something doesn't fit. Index fields are valid only after it
 * has run, so anything added or renamed later needs another call. The free Finish function wraps
 * the result in a shared const object, which several animators can use at once.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/error.h"

namespace engine {

// FNV-1a over the bytes of the name. The arithmetic is unsigned because it is meant to wrap, and
// the cast to unsigned char makes bytes above 127 hash alike whether or not char is signed. Case
// counts.
int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// A null clip is accepted here and refused only by Finish; the same goes for both blends.
Motion Motion::Single(ClipHandle clip) {
    Motion motion;
    motion.Type = Kind::Single;
    motion.Children.push_back({std::move(clip)});
    return motion;
}

Motion Motion::Blend1D(std::string parameter, std::vector<std::pair<ClipHandle, float>> children) {
    Motion motion;
    motion.Type = Kind::Blend1D;
    motion.ParameterX = std::move(parameter);
    for (auto& [clip, threshold] : children) motion.Children.push_back({std::move(clip), threshold});
    // Children may be given in any order: thresholds 1, 0, 0.5 end up as 0, 0.5, 1. Equal
    // thresholds keep the caller's order, which makes the result predictable.
    std::stable_sort(motion.Children.begin(), motion.Children.end(),
                     [](const BlendChild& a, const BlendChild& b) { return a.Threshold < b.Threshold; });
    return motion;
}

Motion Motion::Blend2D(std::string parameterX, std::string parameterY,
                       std::vector<std::pair<ClipHandle, Vec2>> children) {
    Motion motion;
    motion.Type = Kind::Blend2D;
    motion.ParameterX = std::move(parameterX);
    motion.ParameterY = std::move(parameterY);
    for (auto& [clip, position] : children) {
        BlendChild child{std::move(clip)};
        // Set by name because the second member of BlendChild is the 1D threshold. Children of a
        // 2D blend stay in the caller's order.
        child.Position = position;
        motion.Children.push_back(std::move(child));
    }
    return motion;
}

// Each call appends a condition, and the setters return the transition itself so that calls can be
// chained. The parameter name is checked only in Finish.
TransitionDefinition& TransitionDefinition::When(std::string parameter) {
    Conditions.push_back({std::move(parameter), ConditionMode::If});
    return *this;
}
TransitionDefinition& TransitionDefinition::WhenNot(std::string parameter) {
    Conditions.push_back({std::move(parameter), ConditionMode::IfNot});
    return *this;
}
TransitionDefinition& TransitionDefinition::When(std::string parameter, ConditionMode mode, float threshold) {
    Conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}
TransitionDefinition& TransitionDefinition::Exit(float normalizedTime) {
    // Sets the flag together with the time, so an exit time of 0 still differs from having none.
    HasExitTime = true;
    ExitTime = normalizedTime;
    return *this;
}
TransitionDefinition& TransitionDefinition::Fade(float seconds) {
    Duration = seconds;
    return *this;
}
TransitionDefinition& TransitionDefinition::StartAt(float normalizedTime) {
    Offset = normalizedTime;
    return *this;
}
TransitionDefinition& TransitionDefinition::ToSelf(bool allowed) {
    CanTransitionToSelf = allowed;
    return *this;
}

StateDefinition& LayerDefinition::AddState(std::string name, engine::Motion motion) {
    StateDefinition state;
    state.Name = std::move(name);
    state.Motion = std::move(motion);
    States.push_back(std::move(state));
    // Refers to the stored state, not the local one, so the caller can go on filling it in.
    // AddTransition and AddLayer work the same way.
    return States.back();
}

// Names may refer to states that are added later, as they are looked up in Finish. An empty source
// name is allowed, an empty target only if a state has that name.
TransitionDefinition& LayerDefinition::AddTransition(std::string from, std::string to) {
    TransitionDefinition transition;
    transition.From = std::move(from);
    transition.To = std::move(to);
    Transitions.push_back(std::move(transition));
    return Transitions.back();
}

namespace {
ParameterDefinition MakeParameter(std::string name, ParameterType type) {
    ParameterDefinition parameter;
    parameter.Name = std::move(name);
    parameter.Type = type;
    return parameter;
}
}  // namespace

void AnimatorController::AddFloat(std::string name, float value) {
    Parameters.push_back(MakeParameter(std::move(name), ParameterType::Float));
    Parameters.back().DefaultFloat = value;
}
void AnimatorController::AddInt(std::string name, int value) {
    Parameters.push_back(MakeParameter(std::move(name), ParameterType::Int));
    Parameters.back().DefaultInt = value;
}
void AnimatorController::AddBool(std::string name, bool value) {
    Parameters.push_back(MakeParameter(std::move(name), ParameterType::Bool));
    Parameters.back().DefaultBool = value;
}
void AnimatorController::AddTrigger(std::string name) {
    Parameters.push_back(MakeParameter(std::move(name), ParameterType::Trigger));
}
LayerDefinition& AnimatorController::AddLayer(std::string name) {
    Layers.push_back(LayerDefinition{std::move(name)});
    return Layers.back();
}

int AnimatorController::ParameterIndex(int hash) const {
    // Entries are sorted by hash and then by index. As indices start at 0, the pair with -1 sorts
    // before any real entry of that hash, so the search lands on the entry itself if there is one.
    auto it = std::lower_bound(parameterByHash.begin(), parameterByHash.end(), std::pair<int, int>(hash, -1));
    return it != parameterByHash.end() && it->first == hash ? it->second : -1;
}

int AnimatorController::StateIndex(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(Layers.size())) return -1;
    const auto& states = Layers[layer].States;
    // Returns the first state with this hash; repeated state names are not refused by Finish.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].Hash == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Finish() {
    const std::string where = "animator controller '" + Name + "'";
    // Cleared here, as the clip list is further down, so that finishing a changed controller again
    // leaves no entries from the previous run.
    parameterByHash.clear();
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        Parameters[i].Hash = AnimatorHash(Parameters[i].Name);
        parameterByHash.emplace_back(Parameters[i].Hash, static_cast<int>(i));
    }
    std::sort(parameterByHash.begin(), parameterByHash.end());
    // After sorting, equal hashes are neighbours, so one pass finds them. Different names that
    // happen to share a hash are refused as well, since a lookup by hash could not tell them
    // apart.
    for (std::size_t i = 1; i < parameterByHash.size(); ++i)
        if (parameterByHash[i].first == parameterByHash[i - 1].first)
            throw Error(where + ": parameter '" + Parameters[parameterByHash[i].second].Name + "' is declared twice");

    auto parameter = [&](const std::string& name, const char* what) {
        int index = ParameterIndex(name);
        if (index < 0) throw Error(where + ": unknown parameter '" + name + "' in " + what);
        return index;
    };
    // Returns the clip's place in the shared list and adds it on first use. A clip used by three
    // states is thus listed, and later bound by an animator, only once.
    auto clipIndex = [&](const ClipHandle& clip, const std::string& state) {
        if (!clip) throw Error(where + ": state '" + state + "' has a child without a clip");
        auto it = std::find(clips.begin(), clips.end(), clip);
        if (it != clips.end()) return static_cast<int>(it - clips.begin());
        clips.push_back(clip);
        return static_cast<int>(clips.size()) - 1;
    };

    clips.clear();
    // Starts at 1, so it is never 0 even if no state has a motion. Animator::Bind sizes its weight
    // array by this maximum.
    maxChildren = 1;
    if (Layers.empty()) throw Error(where + ": has no layer");
    for (auto& layer : Layers) {
        if (layer.States.empty()) throw Error(where + ": layer '" + layer.Name + "' has no state");
        for (auto& state : layer.States) {
            state.Hash = AnimatorHash(state.Name);
            auto& motion = state.Motion;
            // A single clip has no blend parameter, so only blends look one up: one for 1D, two
            // for 2D.
            if (motion.Type == Motion::Kind::Blend1D || motion.Type == Motion::Kind::Blend2D)
                motion.ParameterXIndex = parameter(motion.ParameterX, state.Name.c_str());
            if (motion.Type == Motion::Kind::Blend2D)
                motion.ParameterYIndex = parameter(motion.ParameterY, state.Name.c_str());
            for (auto& child : motion.Children) child.ClipIndex = clipIndex(child.Clip, state.Name);
            maxChildren = std::max(maxChildren, static_cast<int>(motion.Children.size()));
            if (!state.SpeedParameter.empty())
                state.SpeedParameterIndex = parameter(state.SpeedParameter, state.Name.c_str());
        }
        auto stateIndex = [&](const std::string& name) {
            for (std::size_t i = 0; i < layer.States.size(); ++i)
                if (layer.States[i].Name == name) return static_cast<int>(i);
            throw Error(fmt::format("{}: unknown state '{}' in layer '{}'", where, name, layer.Name));
        };
        // Without a named default the layer starts in its first state, which exists because empty
        // layers were refused above.
        layer.DefaultIndex = layer.DefaultState.empty() ? 0 : stateIndex(layer.DefaultState);
        for (auto& transition : layer.Transitions) {
            // -1 marks a transition without a source state. The target is always looked up, so a
            // missing one throws.
            transition.FromIndex = transition.From.empty() ? -1 : stateIndex(transition.From);
            transition.ToIndex = stateIndex(transition.To);
            for (auto& condition : transition.Conditions)
                condition.ParameterIndex = parameter(condition.Parameter, ("transition to " + transition.To).c_str());
        }
    }
    // Reached only when every check has passed; SetController refuses a controller that isn't
    // finished.
    finished = true;
}

// Takes the controller by value, so the shared result is independent of the caller's object unless
// that was moved in.
ControllerHandle Finish(AnimatorController controller) {
    controller.Finish();
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace engine
