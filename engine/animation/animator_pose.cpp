// Animator: sampling and blending the pose, clip events, root motion and the bone write.

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_event_receiver.h"
#include "engine/animation/internal/animator_runtime.h"
#include "engine/animation/internal/paths.h"
#include "engine/base/log.h"

namespace engine::internal {
namespace {

// Adds a weighted rotation component by component. The sum is not of unit length; Evaluate
// normalises it once every contribution is in.
void AddRotation(Quat& sum, Quat value, float weight) {
    // Quaternions q and -q are one rotation: keep the sum on one side.
    if (sum.x * value.x + sum.y * value.y + sum.z * value.z + sum.w * value.w < 0) value = -value;
    sum.x += value.x * weight;
    sum.y += value.y * weight;
    sum.z += value.z * weight;
    sum.w += value.w * weight;
}

// Adds one clip to `sum` at the given weight. Each channel keeps its own total weight per bone, so
// Evaluate can tell how much of a position, rotation or scale was really supplied, and a track
// without keys for a channel leaves that channel to the pose below.
void SampleClip(const AnimationClip& clip, const ClipBinding& binding, float time, float weight, PoseSum& sum) {
    for (std::size_t t = 0; t < clip.Tracks.size(); ++t) {
        const int bone = binding.TrackBone[t];
        // The binding holds one entry per track; a negative one means the track drives no bone of
        // this animator.
        if (bone < 0) continue;
        const auto& track = clip.Tracks[t];
        if (!track.Positions.empty()) {
            sum.Position[bone] += SampleKeys(track.Positions, time, Vec3(0)) * weight;
            sum.PositionWeight[bone] += weight;
        }
        if (!track.Rotations.empty()) {
            AddRotation(sum.Rotation[bone], SampleKeys(track.Rotations, time, IdentityQuat()), weight);
            sum.RotationWeight[bone] += weight;
        }
        if (!track.Scales.empty()) {
            sum.Scale[bone] += SampleKeys(track.Scales, time, Vec3(1)) * weight;
            sum.ScaleWeight[bone] += weight;
        }
    }
}

/// Where the root curve has carried the object after `normalized` lengths (loops add up).
Vec3 RootPositionAt(const AnimationClip& clip, float normalized) {
    if (clip.RootPositions.empty()) return Vec3(0);
    // A clip that does not loop stops carrying the object at its ends, however far the normalised
    // time runs on.
    if (!clip.Loop) return SampleKeys(clip.RootPositions, std::clamp(normalized, 0.0f, 1.0f) * clip.Length, Vec3(0));
    // Rounding down also suits backward play: -0.25 becomes loop -1 plus 0.75 of a clip. If a
    // steady clip moves 2 units per loop, 1.25 gives 2 + 0.5 = 2.5. Callers subtract two results,
    // so an offset in the first key cancels out.
    const float loops = std::floor(normalized);
    const Vec3 perLoop =
        SampleKeys(clip.RootPositions, clip.Length, Vec3(0)) - SampleKeys(clip.RootPositions, 0, Vec3(0));
    return perLoop * loops + SampleKeys(clip.RootPositions, (normalized - loops) * clip.Length, Vec3(0));
}

Quat RootTurnBetween(const AnimationClip& clip, float from, float to) {
    if (clip.RootRotations.empty()) return IdentityQuat();
    auto at = [&](float n) { return SampleKeys(clip.RootRotations, ClipTime(clip, n), IdentityQuat()); };
    // Without a boundary in between, the turn is simply the later rotation with the earlier one
    // undone.
    if (!clip.Loop || std::floor(from) == std::floor(to)) return at(to) * glm::inverse(at(from));
    // Across a loop boundary: to the end of this loop, then from the start of the next.
    const Quat start = SampleKeys(clip.RootRotations, 0, IdentityQuat());
    const Quat end = SampleKeys(clip.RootRotations, clip.Length, IdentityQuat());
    // The right-hand factor applies first. For a steady turn of 90 degrees per loop, going from
    // 0.75 to 1.25 gives 22.5 to the end and 22.5 from the start, 45 in all; subtracting the
    // sampled angles directly would give -45.
    if (to > from) return (at(to) * glm::inverse(start)) * (end * glm::inverse(at(from)));
    // Playing backwards, the path runs down to the start of this loop and on from the end of the
    // one before.
    return (at(to) * glm::inverse(end)) * (start * glm::inverse(at(from)));
}

// Queues the events passed between the previous and the current normalised time, in either
// direction. The queue holds pointers into the clip, so the clip must outlive it.
void CollectEvents(const AnimationClip& clip, const StatePlay& play, std::vector<PendingEvent>& out) {
    if (clip.Events.empty()) return;
    const float from = play.Previous;
    const float to = play.Normalized;
    // A state that stands still passes no events, except that a fresh one still has to report
    // those lying exactly on its start.
    if (from == to && !play.Fresh) return;
    for (const auto& event : clip.Events) {
        const float at = event.Time / clip.Length;
        int times = 0;
        if (clip.Loop) {
            const float lo = std::min(from, to);
            const float hi = std::max(from, to);
            // Occurrences of at + k in (lo, hi]; at the very start [lo, hi].
            times = static_cast<int>(std::floor(hi - at) - std::floor(lo - at));
            // The count leaves out the lower bound so that consecutive updates do not report an
            // event twice. On a fresh start no earlier update covered that bound, so an event at
            // time 0 would otherwise be lost.
            if (play.Fresh && std::floor(lo - at) == lo - at) ++times;
            // A large step over a short looping clip queues an event at most four times.
            times = std::min(times, 4);
        } else {
            // Clamping lets an event at the very end fire once: going from 0.95 to 1.02 covers
            // (0.95, 1], and the next update covers nothing.
            const float lo = std::clamp(std::min(from, to), 0.0f, 1.0f);
            const float hi = std::clamp(std::max(from, to), 0.0f, 1.0f);
            times = (at > lo && at <= hi) || (play.Fresh && at == lo) ? 1 : 0;
        }
        // Stops at the reserved capacity, so the queue never reallocates here; events beyond it
        // are dropped.
        for (int i = 0; i < times && out.size() < out.capacity(); ++i) out.push_back({&event});
    }
}

}  // namespace

// Builds the pose in rt.Final and the root motion in rt.RootDelta and rt.RootTurn without touching
// the scene; MoveRoot and WriteBones apply them. It relies on the Previous and Normalized times
// that UpdateLayer advanced, and each layer is summed in rt.Layer before it is merged over those
// below.
void AnimatorRuntime::Evaluate(Animator& animator) {
    auto& rt = *animator.runtime;
    const auto& controller = *animator.controller;
    rt.Final.Clear();
    rt.RootDelta = Vec3(0);
    rt.RootTurn = IdentityQuat();
    const std::size_t bones = rt.Bones.size();

    for (std::size_t layerIndex = 0; layerIndex < rt.Layers.size(); ++layerIndex) {
        auto& layer = rt.Layers[layerIndex];
        const auto& definition = controller.Layers[layerIndex];
        rt.Layer.Clear();
        const float fade = layer.Next.State >= 0 && layer.FadeDuration > 0
                               ? std::clamp(layer.FadeTime / layer.FadeDuration, 0.0f, 1.0f)
                               : 0.0f;
        for (int side = 0; side < 2; ++side) {
            StatePlay& play = side == 0 ? layer.Current : layer.Next;
            // The two sides share a total of 1: a fade of 0.2 seconds that is 0.05 in gives 0.75
            // to the current state and 0.25 to the next.
            const float stateWeight = side == 0 ? 1 - fade : fade;
            if (play.State < 0) continue;
            const auto& state = definition.States[play.State];
            // Weigh fills the shared rt.ChildWeights, so it has to run again for each state, right
            // before the weights are read.
            rt.Weigh(controller, state);
            for (std::size_t c = 0; c < state.Motion.Children.size(); ++c) {
                const float w = rt.ChildWeights[c];
                // Written this way round so that a NaN weight is skipped too.
                if (!(w > 0)) continue;
                const auto& child = state.Motion.Children[c];
                const AnimationClip& clip = *child.Clip;
                // Collected even at zero state weight: a state at the first instant of its fade
                // adds nothing to the pose, but its starting events must still go out before Fresh
                // is cleared.
                CollectEvents(clip, play, rt.Events);
                if (stateWeight > 0)
                    SampleClip(clip, rt.Clips[child.ClipIndex], ClipTime(clip, play.Normalized), w * stateWeight,
                               rt.Layer);
                // Only the base layer moves the object. Each clip adds its weighted share: two
                // clips at 0.5 that advance 2 and 4 units move it by 3.
                if (layerIndex == 0 && clip.HasRootMotion && stateWeight > 0) {
                    const float share = w * stateWeight;
                    rt.RootDelta +=
                        (RootPositionAt(clip, play.Normalized) - RootPositionAt(clip, play.Previous)) * share;
                    rt.RootTurn =
                        glm::slerp(IdentityQuat(), RootTurnBetween(clip, play.Previous, play.Normalized), share) *
                        rt.RootTurn;
                }
            }
            // Cleared after the loop over the children, so every clip of a blend sees the fresh
            // start, not just the first.
            play.Fresh = false;
        }

        // Fill what the motions left out with the pose below (the rest pose on the base layer), so a
        // layer fading in from a state without motion starts from the body as it is, then blend the
        // layer over the result.
        const float layerWeight = layerIndex == 0 ? 1.0f : layer.Weight;
        for (std::size_t b = 0; b < bones; ++b) {
            if (!layer.InMask[b]) continue;
            const auto& rest = rt.Bones[b];
            auto& L = rt.Layer;
            auto& F = rt.Final;
            if (L.PositionWeight[b] > 0) {
                const Vec3 under = F.PositionWeight[b] > 0 ? F.Position[b] : rest.RestPosition;
                // A channel with weight 0.25 and value 4 holds 1 in the sum; over a lower pose of
                // 2 it becomes 1 + 1.5 = 2.5. A total above 1, as when two tracks drive the same
                // bone, is divided back to an average.
                Vec3 value = L.Position[b] + under * std::max(0.0f, 1 - L.PositionWeight[b]);
                value /= std::max(1.0f, L.PositionWeight[b]);
                F.Position[b] = glm::mix(under, value, layerWeight);
                // Marks the channel as filled, so the next layer blends over this value instead of
                // the rest pose and WriteBones knows to write it.
                F.PositionWeight[b] = 1;
            }
            if (L.RotationWeight[b] > 0) {
                const Quat under = F.RotationWeight[b] > 0 ? F.Rotation[b] : rest.RestRotation;
                Quat value = L.Rotation[b];
                if (L.RotationWeight[b] < 1) AddRotation(value, under, 1 - L.RotationWeight[b]);
                const float length =
                    std::sqrt(value.x * value.x + value.y * value.y + value.z * value.z + value.w * value.w);
                // Opposing rotations can cancel to zero length; the rest rotation then stands in,
                // which avoids a division by zero. The constructor takes w first.
                value = length > 0 ? Quat(value.w / length, value.x / length, value.y / length, value.z / length)
                                   : rest.RestRotation;
                F.Rotation[b] = layerWeight >= 1 ? value : Nlerp(under, value, layerWeight);
                F.RotationWeight[b] = 1;
            }
            if (L.ScaleWeight[b] > 0) {
                const Vec3 under = F.ScaleWeight[b] > 0 ? F.Scale[b] : rest.RestScale;
                Vec3 value = L.Scale[b] + under * std::max(0.0f, 1 - L.ScaleWeight[b]);
                value /= std::max(1.0f, L.ScaleWeight[b]);
                F.Scale[b] = glm::mix(under, value, layerWeight);
                F.ScaleWeight[b] = 1;
            }
        }
    }
}

// Turns the root motion of this update into a world-space frame, stores it, and then either lets
// the object's own hook use it or applies it to the object.
void AnimatorRuntime::MoveRoot(Animator& animator, float interval) {
    auto& rt = *animator.runtime;
    SceneObject& self = animator.Owner();
    const Quat rotation = self.Rotation();
    RootMotionFrame frame;
    if (Finite(rt.RootDelta) && Finite(rt.RootTurn)) {
        frame.DeltaPosition = rotation * rt.RootDelta;
        // Expresses the local turn in world space: applying DeltaRotation before the old rotation
        // gives the same result as rotation * RootTurn.
        frame.DeltaRotation = rotation * rt.RootTurn * glm::inverse(rotation);
    }
    // A zero, negative or NaN interval becomes 0, which in turn gives zero velocity instead of a
    // division by zero.
    frame.Interval = interval > 0 ? interval : 0;
    frame.Velocity = frame.Interval > 0 ? frame.DeltaPosition / frame.Interval : Vec3(0);
    frame.Rotation = glm::normalize(rotation * rt.RootTurn);
    if (!Finite(frame.Rotation)) frame.Rotation = rotation;
    // Stored before the hook is sent, so that the hook can read this update's motion from the
    // animator.
    animator.rootMotion = frame;
    if (self.Answers(ObjectHook::RootMotion)) {
        self.SendRootMotion();
        // The engine learns which classes lack the hook by calling it: if nobody answered after
        // all, this update's motion is still ours to apply.
        if (self.Answers(ObjectHook::RootMotion)) return;
    }
    if (!animator.ApplyRootMotion) return;
    if (frame.DeltaPosition != Vec3(0) || frame.DeltaRotation != IdentityQuat())
        self.SetPose(self.Position() + frame.DeltaPosition, frame.Rotation);
}

void AnimatorRuntime::WriteBones(Animator& animator) {
    auto& rt = *animator.runtime;
    const auto& F = rt.Final;
    const std::size_t bones = rt.Bones.size();
    // All bones are checked before the first is written, so a bad value cannot leave the skeleton
    // half old and half new. Channels without weight are not looked at, because they are not
    // written either.
    for (std::size_t b = 0; b < bones; ++b) {
        const bool bad = (F.PositionWeight[b] > 0 && !Finite(F.Position[b])) ||
                         (F.RotationWeight[b] > 0 && !Finite(F.Rotation[b])) ||
                         (F.ScaleWeight[b] > 0 && !Finite(F.Scale[b]));
        if (!bad) continue;
        // NaN must never reach a bone: keep last frame's pose and say whose it is.
        if (!rt.ReportedBadPose) {
            // Reported once per run of bad poses; the next finite pose arms the message again.
            rt.ReportedBadPose = true;
            log::Error("animator on '{}': refused a pose that is not finite (bone '{}')", PathOf(animator.Owner()),
                       rt.Bones[b].Path);
        }
        return;
    }
    rt.ReportedBadPose = false;
    for (std::size_t b = 0; b < bones; ++b) {
        SceneObject* bone = rt.Bones[b].Object.Get();
        if (!bone) continue;
        // Channels no motion has supplied are left alone, so other code can drive them without
        // being overwritten with the rest pose.
        const bool position = F.PositionWeight[b] > 0;
        const bool rotation = F.RotationWeight[b] > 0;
        if (position && rotation)
            bone->SetLocalPose(F.Position[b], F.Rotation[b]);
        else if (position)
            bone->SetLocalPosition(F.Position[b]);
        else if (rotation)
            bone->SetLocalRotation(F.Rotation[b]);
        if (F.ScaleWeight[b] > 0) bone->SetLocalScale(F.Scale[b]);
    }

    // Values that are not a pose come from the strongest motion of each layer, in layer order.
    const auto& controller = *animator.controller;
    for (std::size_t layerIndex = 0; layerIndex < rt.Layers.size(); ++layerIndex) {
        const auto& layer = rt.Layers[layerIndex];
        // The next state takes over at the halfway point: in a fade of 0.2 seconds, from 0.1 on.
        // Such values are picked from one motion, not mixed.
        const bool toNext = layer.Next.State >= 0 && layer.FadeDuration > 0 && layer.FadeTime * 2 >= layer.FadeDuration;
        const StatePlay& play = toNext ? layer.Next : layer.Current;
        if (play.State < 0) continue;
        const auto& state = controller.Layers[layerIndex].States[play.State];
        bool anyProperties = false;
        for (const auto& child : state.Motion.Children)
            anyProperties = anyProperties || !child.Clip->Properties.empty();
        if (!anyProperties) continue;
        // Evaluate left the weights of whichever state it handled last, so they are worked out
        // again for this one.
        rt.Weigh(controller, state);
        std::size_t strongest = 0;
        // The strict comparison lets the earlier child win a tie.
        for (std::size_t c = 1; c < state.Motion.Children.size(); ++c)
            if (rt.ChildWeights[c] > rt.ChildWeights[strongest]) strongest = c;
        if (state.Motion.Children.empty()) continue;
        const auto& child = state.Motion.Children[strongest];
        const auto& clip = *child.Clip;
        const auto& binding = rt.Clips[child.ClipIndex];
        const float time = ClipTime(clip, play.Normalized);
        for (std::size_t p = 0; p < clip.Properties.size(); ++p) {
            const auto& target = binding.Properties[p];
            SceneObject* object = target.Object.Get();
            if (!object) continue;
            const Vec4 value = SampleKeys(clip.Properties[p].Keys, time, clip.Properties[p].Stepped);
            // Activity is a switch carried in x: 0.5 and above turns the object on.
            if (target.IsActive) {
                object->SetActive(value.x >= 0.5f);
            } else if (target.Properties && target.Target) {
                target.Properties->WriteAnimatedProperty(target.Channel, value);
            }
        }
    }
}

}  // namespace engine::internal
