// Animator: the state machine of each layer, transitions, cross-fades and state behaviours.

#include <algorithm>
#include <cmath>

#include "engine/animation/internal/animator_runtime.h"
#include "engine/animation/internal/paths.h"
#include "engine/base/log.h"

namespace engine::internal {
namespace {

// These names only label the log message when a hook throws.
const char* const EnterName = "OnStateEnter";
const char* const UpdateName = "OnStateUpdate";
const char* const ExitName = "OnStateExit";

template <class F>
void EachBehaviour(Animator& animator, LayerRuntime& layer, int state, const char* hook, F&& call) {
    if (state < 0 || state >= static_cast<int>(layer.Behaviours.size())) return;
    auto& list = layer.Behaviours[state];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Caught per behaviour, so one that throws std::exception neither stops the others in the
        // list nor breaks off the layer's update.
        try {
            call(*list[i]);
        } catch (const std::exception& error) {
            log::Error("state behaviour {} on '{}': {}", hook, PathOf(animator.Owner()), error.what());
        }
    }
}

// The state info is taken once before the calls, so all behaviours of the state see the same
// snapshot even if an earlier one changes parameters.
void Enter(Animator& animator, LayerRuntime& layer, int layerIndex, const StatePlay& play) {
    const auto info = AnimatorRuntime::Info(animator, layerIndex, play);
    EachBehaviour(animator, layer, play.State, EnterName,
                  [&](StateBehaviour& b) { b.OnStateEnter(animator, info, layerIndex); });
}

// The play is passed in because the layer may already have moved on: when a fade ends, the state
// being left is no longer in layer.Current.
void Exit(Animator& animator, LayerRuntime& layer, int layerIndex, const StatePlay& play) {
    const auto info = AnimatorRuntime::Info(animator, layerIndex, play);
    EachBehaviour(animator, layer, play.State, ExitName,
                  [&](StateBehaviour& b) { b.OnStateExit(animator, info, layerIndex); });
}

// The first clip decides for a whole blend; a state without motion does not loop.
bool Loops(const StateDefinition& state) {
    return !state.Motion.Children.empty() && state.Motion.Children.front().Clip->Loop;
}

bool ExitReached(const StateDefinition& state, const StatePlay& play, float exitTime) {
    if (Loops(state) && exitTime < 1) {
        // True only in the update that crosses the exit point. With an exit time of 0.75, going
        // from 0.7 to 0.8 fires, 0.8 to 0.9 does not, and 1.7 to 1.8 fires again. Conditions on
        // the same transition must therefore hold in that very update.
        return std::floor(play.Normalized - exitTime) > std::floor(play.Previous - exitTime);
    }
    // Here the test stays true once the time is reached, so a condition that is met later can
    // still fire the transition.
    return play.Normalized >= exitTime;
}

}  // namespace

// Fills the first ChildWeights entries for the state's motion and returns the blended clip length
// in seconds. The array is shared scratch space that the next call overwrites, including calls
// made through Info.
float AnimatorRuntime::Weigh(const AnimatorController& controller, const StateDefinition& state) {
    const auto& motion = state.Motion;
    const auto& children = motion.Children;
    const std::size_t n = children.size();
    for (std::size_t i = 0; i < n; ++i) ChildWeights[i] = 0;
    if (n == 0) return 0;
    if (motion.Type == Motion::Kind::Single || n == 1) {
        ChildWeights[0] = 1;
    } else if (motion.Type == Motion::Kind::Blend1D) {
        const float v = Parameters[motion.ParameterXIndex].Float;
        // Negated so that a NaN parameter also lands on the first child instead of reaching the
        // search below.
        if (!(v > children.front().Threshold)) {
            ChildWeights[0] = 1;
        } else if (v >= children.back().Threshold) {
            ChildWeights[n - 1] = 1;
        } else {
            // Finds the last child at or below v, which needs ascending thresholds. With
            // thresholds 0, 0.4 and 0.8, v = 0.5 stops at child 1 with t = 0.25, giving weights
            // 0.75 and 0.25.
            std::size_t i = 0;
            while (i + 1 < n && children[i + 1].Threshold <= v) ++i;
            const float span = children[i + 1].Threshold - children[i].Threshold;
            const float t = span > 0 ? (v - children[i].Threshold) / span : 0;
            ChildWeights[i] = 1 - t;
            ChildWeights[i + 1] = t;
        }
    } else {
        // Gradient bands: each child's weight falls off toward every other child.
        const Vec2 p(Parameters[motion.ParameterXIndex].Float, Parameters[motion.ParameterYIndex].Float);
        float sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            float w = 1;
            for (std::size_t j = 0; j < n && w > 0; ++j) {
                if (i == j) continue;
                const Vec2 edge = children[j].Position - children[i].Position;
                const float length2 = glm::dot(edge, edge);
                // Children at the same point put no limit on each other, which also avoids
                // dividing by zero.
                if (length2 <= 0) continue;
                // The closest rival decides. For children at (0, 0) and (1, 0) and p at (0.25, 0),
                // the first gets 0.75 and the second 0.25; standing exactly on one child takes the
                // other to 0.
                w = std::min(w, std::clamp(1 - glm::dot(p - children[i].Position, edge) / length2, 0.0f, 1.0f));
            }
            ChildWeights[i] = w;
            sum += w;
        }
        // The weights need not add up to 1 by themselves. If all of them fell to zero, the first
        // child plays alone.
        if (sum > 0 && std::isfinite(sum)) {
            for (std::size_t i = 0; i < n; ++i) ChildWeights[i] /= sum;
        } else {
            for (std::size_t i = 0; i < n; ++i) ChildWeights[i] = i == 0 ? 1.0f : 0.0f;
        }
    }
    float length = 0;
    // Averaging the lengths keeps blended clips in step on one normalised time: clips of 1.0 and
    // 0.6 seconds at equal weight share a cycle of 0.8.
    for (std::size_t i = 0; i < n; ++i) length += ChildWeights[i] * children[i].Clip->Length;
    (void)controller;
    return length;
}

AnimatorStateInfo AnimatorRuntime::Info(const Animator& animator, int layer, const StatePlay& play) {
    AnimatorStateInfo info;
    // An absent state or controller, or an index past the end, gives the default info.
    if (play.State < 0 || !animator.controller || layer >= static_cast<int>(animator.controller->Layers.size()) ||
        play.State >= static_cast<int>(animator.controller->Layers[layer].States.size()))
        return info;
    const auto& controller = *animator.controller;
    const auto& state = controller.Layers[layer].States[play.State];
    info.ShortName = state.Name;
    info.ShortNameHash = state.Hash;
    info.Tag = state.Tag;
    info.NormalizedTime = play.Normalized;
    info.Length = animator.runtime->Weigh(controller, state);
    info.Speed =
        state.Speed *
        (state.SpeedParameterIndex >= 0 ? animator.runtime->Parameters[state.SpeedParameterIndex].Float : 1.0f);
    info.Loop = Loops(state);
    return info;
}

// Starts `state` on a layer, fading in over `fade` seconds, or at once when there is no fade or
// nothing is playing yet.
void AnimatorRuntime::Jump(Animator& animator, int layerIndex, int state, float normalizedTime, float fade) {
    auto& rt = *animator.runtime;
    auto& layer = rt.Layers[layerIndex];
    StatePlay play;
    play.State = state;
    // Both times start equal, so the jump to a start offset is not itself counted as root motion
    // or as a stretch of passed events.
    play.Normalized = play.Previous = normalizedTime;
    // After each exit a behaviour may have rebound the animator or replaced its controller.
    if (fade > 0 && layer.Current.State >= 0) {
        // A layer holds at most two plays. Interrupting a running fade ends the current state and
        // makes the one fading in the new source.
        if (layer.Next.State >= 0) {
            Exit(animator, layer, layerIndex, layer.Current);
            if (!rt.Bound) return;
            layer.Current = layer.Next;
        }
        layer.Next = play;
        layer.FadeTime = 0;
        layer.FadeDuration = fade;
    } else {
        if (layer.Next.State >= 0) Exit(animator, layer, layerIndex, layer.Next);
        if (!rt.Bound) return;
        if (layer.Current.State >= 0) Exit(animator, layer, layerIndex, layer.Current);
        if (!rt.Bound) return;
        layer.Current = play;
        layer.Next = StatePlay{};
    }
    // Keeps UpdateLayer from replacing this state with the default one if the layer has not been
    // updated before.
    layer.Entered = true;
    Enter(animator, layer, layerIndex, play);
}

void AnimatorRuntime::StartTransition(Animator& animator, int layerIndex, const TransitionDefinition& transition) {
    auto& rt = *animator.runtime;
    const auto& controller = *animator.controller;
    // Only the transition that was chosen uses up its triggers. They are cleared before Jump, so a
    // trigger set again by an enter or exit hook survives.
    for (const auto& condition : transition.Conditions)
        if (controller.Parameters[condition.ParameterIndex].Type == ParameterType::Trigger)
            rt.Parameters[condition.ParameterIndex].Bool = false;
    Jump(animator, layerIndex, transition.ToIndex, transition.Offset, transition.Duration);
}

// One step of a layer: enter the default state if needed, advance the times, finish a fade that is
// due, choose at most one transition, then send the update hooks. Hooks can unbind the animator,
// so rt.Bound is checked after those calls before the layer is used again.
void AnimatorRuntime::UpdateLayer(Animator& animator, int layerIndex, float step) {
    auto& rt = *animator.runtime;
    const auto& controller = *animator.controller;
    const auto& definition = controller.Layers[layerIndex];
    auto& layer = rt.Layers[layerIndex];

    if (!layer.Entered) {
        layer.Entered = true;
        layer.Current = StatePlay{definition.DefaultIndex};
        for (auto& list : layer.Behaviours)
            for (auto& behaviour : list) {
                try {
                    behaviour->OnStateMachineEnter(animator, layerIndex);
                } catch (const std::exception& error) {
                    log::Error("state behaviour OnStateMachineEnter on '{}': {}", PathOf(animator.Owner()),
                               error.what());
                }
            }
        Enter(animator, layer, layerIndex, layer.Current);
        if (!rt.Bound) return;
    }

    auto advance = [&](StatePlay& play) {
        const auto& state = definition.States[play.State];
        const float length = rt.Weigh(controller, state);
        float speed = state.Speed;
        if (state.SpeedParameterIndex >= 0) speed *= rt.Parameters[state.SpeedParameterIndex].Float;
        play.Previous = play.Normalized;
        // A step of 0.1 at speed 2 over a length of 0.8 adds 0.25. A state without length, or with
        // a speed that is not finite, stays where it is.
        if (length > 0 && std::isfinite(speed)) play.Normalized += step * speed / length;
        // Only the lower end is held. Time may run past 1, so exit times above 1 can be reached.
        if (!Loops(state) && play.Normalized < 0) play.Normalized = 0;
    };
    advance(layer.Current);
    if (layer.Next.State >= 0) {
        advance(layer.Next);
        // The absolute step lets a fade finish even when time runs backwards.
        layer.FadeTime += std::abs(step);
        if (layer.FadeTime >= layer.FadeDuration) {
            // The next state is promoted before the exit hook runs, so a hook that looks at the
            // layer or jumps elsewhere finds the finished fade.
            StatePlay left = layer.Current;
            layer.Current = layer.Next;
            layer.Next = StatePlay{};
            Exit(animator, layer, layerIndex, left);
            if (!rt.Bound) return;
        }
    }

    auto ready = [&](const TransitionDefinition& transition, const StatePlay& source) {
        for (const auto& condition : transition.Conditions)
            if (!rt.Condition(condition, controller)) return false;
        if (transition.HasExitTime && !ExitReached(definition.States[source.State], source, transition.ExitTime))
            return false;
        // A transition with neither conditions nor an exit time never fires.
        return !transition.Conditions.empty() || transition.HasExitTime;
    };
    const TransitionDefinition* chosen = nullptr;
    for (const auto& transition : definition.Transitions) {
        if (transition.FromIndex >= 0) continue;
        // During a fade the destination counts as playing. Otherwise a bool that stays true would
        // restart the same any-state transition on every update.
        const int playing = layer.Next.State >= 0 ? layer.Next.State : layer.Current.State;
        if (transition.ToIndex == playing && !transition.CanTransitionToSelf) continue;
        if (ready(transition, layer.Current)) {
            chosen = &transition;
            break;
        }
    }
    // A state's own transitions wait until no fade is running; only those from any state can
    // interrupt one.
    if (!chosen && layer.Next.State < 0)
        for (const auto& transition : definition.Transitions)
            if (transition.FromIndex == layer.Current.State && ready(transition, layer.Current)) {
                chosen = &transition;
                break;
            }
    if (chosen) {
        StartTransition(animator, layerIndex, *chosen);
        if (!rt.Bound) return;
    }

    // Runs after the transition, so a state switched to without a fade gets its enter and first
    // update hooks in the same update; during a fade both states are updated.
    if (!layer.Behaviours[layer.Current.State].empty()) {
        const auto current = Info(animator, layerIndex, layer.Current);
        EachBehaviour(animator, layer, layer.Current.State, UpdateName,
                      [&](StateBehaviour& b) { b.OnStateUpdate(animator, current, layerIndex); });
    }
    // The binding is checked again because the update hooks just above may have changed it.
    if (layer.Next.State >= 0 && rt.Bound && !layer.Behaviours[layer.Next.State].empty()) {
        const auto next = Info(animator, layerIndex, layer.Next);
        EachBehaviour(animator, layer, layer.Next.State, UpdateName,
                      [&](StateBehaviour& b) { b.OnStateUpdate(animator, next, layerIndex); });
    }
}

}  // namespace engine::internal
