/*
 * Builds keyframed clips through chained calls, checks them and samples them at a given time. The
 * builders append keys as given, and Share runs Validate before it wraps the clip as a const
 * shared object. The SampleKeys overloads find the surrounding keys by binary search, so they rely
 * on the time order that Validate checks. ClipTime turns a normalised time into the seconds those
 * samplers expect.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace engine {

PoseTrack& PoseTrack::Position(float time, Vec3 value) {
    Positions.push_back({time, value});
    return *this;
}
PoseTrack& PoseTrack::Rotation(float time, Quat value) {
    Rotations.push_back({time, glm::normalize(value)});
    return *this;
}
PoseTrack& PoseTrack::Euler(float time, Vec3 degrees) { return Rotation(time, engine::Euler(degrees)); }
PoseTrack& PoseTrack::Scale(float time, Vec3 value) {
    Scales.push_back({time, value});
    return *this;
}
PropertyTrack& PropertyTrack::Key(float time, Vec4 value) {
    Keys.push_back({time, value});
    return *this;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Name(std::move(name)), Length(length), Loop(loop) {}

// Adding a track can reallocate Tracks, so a reference returned earlier must not be used after a
// call with a new path.
PoseTrack& AnimationClip::Track(std::string_view path) {
    for (auto& track : Tracks)
        if (track.Path == path) return track;
    Tracks.push_back(PoseTrack{std::string(path)});
    return Tracks.back();
}

PropertyTrack& AnimationClip::Property(std::string_view path, std::string_view property) {
    for (auto& track : Properties)
        if (track.Path == path && track.Property == property) return track;
    PropertyTrack track{std::string(path), std::string(property)};
    // Interpolated, an Active key of 1 at 0 s and 0 at 2 s would fall below the 0.5 threshold just
    // after 1 s; stepped, it holds 1 until 2 s.
    track.Stepped = property == "Active";
    Properties.push_back(std::move(track));
    return Properties.back();
}

AnimationClip& AnimationClip::Event(float time, std::string function, float value) {
    Events.push_back({time, std::move(function), value});
    // Sorting on each insert lets players walk the events in time order; the stable sort keeps
    // events with equal times in the order they were added.
    std::stable_sort(Events.begin(), Events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.Time < b.Time; });
    return *this;
}
AnimationClip& AnimationClip::RootPosition(float time, Vec3 value) {
    RootPositions.push_back({time, value});
    HasRootMotion = true;
    return *this;
}
AnimationClip& AnimationClip::RootRotation(float time, Quat value) {
    RootRotations.push_back({time, glm::normalize(value)});
    HasRootMotion = true;
    return *this;
}

namespace {
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Vec4 v) { return Finite(Vec3(v)) && std::isfinite(v.w); }
bool Finite(Quat q) { return Finite(Vec4(q.x, q.y, q.z, q.w)); }

// Equal times pass, since only a key earlier than the last one is rejected; two keys at one time
// make a jump. The 1e-4 margin absorbs rounding at the end: with Length 1, a key at 1.00005 passes
// and one at 1.001 throws.
template <class Key>
void CheckKeys(const AnimationClip& clip, const std::vector<Key>& keys, std::string_view what) {
    float last = -1;
    for (const auto& key : keys) {
        if (!std::isfinite(key.Time) || key.Time < last || key.Time < 0 || key.Time > clip.Length + 1e-4f ||
            !Finite(key.Value))
            throw Error("clip '" + clip.Name + "': bad key in " + std::string(what));
        last = key.Time;
    }
}

// Index of the first key strictly later than time, or keys.size() when there is none. For keys at
// 0, 1, 1 and 2 and time 1 it gives 3, so the samplers start from the later of the two equal keys.
template <class Key>
std::size_t After(const std::vector<Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.Time; });
    return static_cast<std::size_t>(it - keys.begin());
}
}  // namespace

void AnimationClip::Validate() const {
    // The negated comparison also rejects a NaN length; isfinite is there for infinity.
    if (!(Length > 0) || !std::isfinite(Length)) throw Error("clip '" + Name + "': length must be above 0");
    for (const auto& track : Tracks) {
        CheckKeys(*this, track.Positions, track.Path + " positions");
        CheckKeys(*this, track.Rotations, track.Path + " rotations");
        CheckKeys(*this, track.Scales, track.Path + " scales");
    }
    for (const auto& track : Properties) CheckKeys(*this, track.Keys, track.Path + " " + track.Property);
    CheckKeys(*this, RootPositions, "root positions");
    CheckKeys(*this, RootRotations, "root rotations");
    for (const auto& event : Events)
        if (!std::isfinite(event.Time) || event.Time < 0 || event.Time > Length + 1e-4f)
            throw Error("clip '" + Name + "': event '" + event.Function + "' lies outside the clip");
}

ClipHandle Share(AnimationClip clip) {
    clip.Validate();
    return std::make_shared<const AnimationClip>(std::move(clip));
}

Quat Nlerp(Quat a, Quat b, float t) {
    // q and -q are the same rotation. A negative dot product means b is on the far side, and
    // flipping it makes the blend take the shorter way.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = -b;
    const Quat mixed(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    const float length = std::sqrt(mixed.x * mixed.x + mixed.y * mixed.y + mixed.z * mixed.z + mixed.w * mixed.w);
    return length > 0 ? Quat(mixed.w / length, mixed.x / length, mixed.y / length, mixed.z / length) : a;
}

Vec3 SampleKeys(const std::vector<VecKey>& keys, float time, Vec3 fallback) {
    if (keys.empty()) return fallback;
    std::size_t next = After(keys, time);
    if (next == 0) return keys.front().Value;
    if (next == keys.size()) return keys.back().Value;
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    // Here a.Time <= time < b.Time. With values 0 at 1 s and 10 at 3 s, time 1.5 gives a weight of
    // 0.25 and the value 2.5.
    const float span = b.Time - a.Time;
    return span > 0 ? glm::mix(a.Value, b.Value, (time - a.Time) / span) : b.Value;
}

Quat SampleKeys(const std::vector<QuatKey>& keys, float time, Quat fallback) {
    if (keys.empty()) return fallback;
    std::size_t next = After(keys, time);
    if (next == 0) return keys.front().Value;
    if (next == keys.size()) return keys.back().Value;
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    const float span = b.Time - a.Time;
    return span > 0 ? Nlerp(a.Value, b.Value, (time - a.Time) / span) : b.Value;
}

Vec4 SampleKeys(const std::vector<ValueKey>& keys, float time, bool stepped) {
    if (keys.empty()) return Vec4(0);
    std::size_t next = After(keys, time);
    if (next == 0) return keys.front().Value;
    if (next == keys.size() || stepped) return keys[next - 1].Value;
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    const float span = b.Time - a.Time;
    return span > 0 ? glm::mix(a.Value, b.Value, (time - a.Time) / span) : b.Value;
}

float ClipTime(const AnimationClip& clip, float normalizedTime) {
    if (clip.Loop) {
        // floor also wraps negative times forward: 2.25 gives 0.25 and -0.25 gives 0.75. Exactly 1
        // gives the start in a loop, but the end in a clip that does not loop.
        float fraction = normalizedTime - std::floor(normalizedTime);
        return fraction * clip.Length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * clip.Length;
}

}  // namespace engine
