#pragma once
// AnimationClip: keyframed values over time, authored in code. A clip moves objects below the one
// that plays it (by slash path, empty for that object itself), carries an optional root-motion curve
// and named events. Clips are immutable once shared: hold them as ClipHandle.
//
// Units: seconds; positions in metres in the parent's space; rotations as quaternions. Keys are
// interpolated linearly (rotations by normalised blend) and must be in time order; before the first key a
// track holds the first value, after the last the last value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct VecKey {
    float Time = 0;
    Vec3 Value{0};
};
struct QuatKey {
    float Time = 0;
    Quat Value = IdentityQuat();
};
struct ValueKey {
    float Time = 0;
    Vec4 Value{0};
};

/// The local pose of one object over time. Empty key lists leave that channel alone.
struct PoseTrack {
    std::string Path;
    std::vector<VecKey> Positions;
    std::vector<QuatKey> Rotations;
    std::vector<VecKey> Scales;

    PoseTrack& Position(float time, Vec3 value);
    PoseTrack& Rotation(float time, Quat value);
    /// Degrees, as SceneObject::SetLocalEulerAngles.
    PoseTrack& Euler(float time, Vec3 degrees);
    PoseTrack& Scale(float time, Vec3 value);
};

/// A value that is not a pose: "Active" (x >= 0.5 shows the object) or a name that an
/// AnimatedProperties component on the target answers ("Color", "Alpha").
struct PropertyTrack {
    std::string Path;
    std::string Property;
    std::vector<ValueKey> Keys;
    /// Holds each key until the next instead of interpolating (always so for "Active").
    bool Stepped = false;

    PropertyTrack& Key(float time, Vec4 value);
    PropertyTrack& Key(float time, float value) { return Key(time, Vec4(value, 0, 0, 0)); }
};

/// Calls a handler bound by name on the playing object (see ClipEventReceiver).
struct ClipEvent {
    float Time = 0;
    std::string Function;
    float Value = 0;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    std::string Name;
    /// Seconds, above 0.
    float Length;
    bool Loop;
    /// Whether the root curve moves the player as root motion. A clip without it (vehicle entry
    /// and exit) simply moves the hips through its tracks.
    bool HasRootMotion = false;

    std::vector<PoseTrack> Tracks;
    std::vector<PropertyTrack> Properties;
    std::vector<ClipEvent> Events;
    /// Root motion: where the playing object would be, in its own space at the clip's start.
    std::vector<VecKey> RootPositions;
    std::vector<QuatKey> RootRotations;

    /// The track of `path`, added when missing.
    PoseTrack& Track(std::string_view path);
    PropertyTrack& Property(std::string_view path, std::string_view property);
    AnimationClip& Event(float time, std::string function, float value = 0);
    AnimationClip& RootPosition(float time, Vec3 value);
    AnimationClip& RootRotation(float time, Quat value);

    /// Throws engine::Error naming the clip and track when keys are out of order, outside the
    /// clip or not finite, or when the length is not above 0.
    void Validate() const;
};

using ClipHandle = std::shared_ptr<const AnimationClip>;

/// Validates and shares a finished clip.
ClipHandle Share(AnimationClip clip);

// Sampling, shared by the players. `time` is in seconds.
Vec3 SampleKeys(const std::vector<VecKey>& keys, float time, Vec3 fallback);
Quat SampleKeys(const std::vector<QuatKey>& keys, float time, Quat fallback);
Vec4 SampleKeys(const std::vector<ValueKey>& keys, float time, bool stepped);

/// Normalised linear blend of rotations, the short way round. Keys are close enough together that
/// it looks like a spherical blend, at a fraction of the cost.
Quat Nlerp(Quat a, Quat b, float t);

/// Seconds into the clip for a normalised time (1 = one length; loops wrap, others clamp).
float ClipTime(const AnimationClip& clip, float normalizedTime);

}  // namespace engine
