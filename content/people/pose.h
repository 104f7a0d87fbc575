#pragma once
// Poses of the people skeleton, for authoring clips in code. A KeyPose is what an animator draws:
// angles of the back, head and arms, the hips' place, and where the ankles are (legs are always
// placed by two-bone IK, so planted feet stay exactly where they were put). Key poses are eased
// through with a spline, solved into a Frame of local rotations and baked into a clip.
//
// Angles are degrees in the body's axes at rest (identity rest rotations): x pitches (positive
// bows the back, swings a limb backward), y yaws, z rolls (positive swings a hanging right arm out).
// Positions are metres in the body's space (the person stands on y = 0 facing +z).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/people/skeleton.h"
#include "engine/animation/clip.h"
#include "engine/math/types.h"

namespace content::people {

enum Side : int { Left = 0, Right = 1 };

struct KeyPose {
    engine::Vec3 Hips{0};    ///< Offset of the hips from their rest place.
    engine::Vec3 Pelvis{0};  ///< Rotation of the hips.
    engine::Vec3 Spine{0}, Chest{0}, Neck{0}, Head{0};
    // Per side, [Left] and [Right]. Left angles are written as the mirror of the right ones
    // (see Arm), so a pose reads the same for both arms.
    std::array<engine::Vec3, 2> Shoulder{}, UpperArm{}, Forearm{}, Hand{};
    /// Ankle positions in the body's space.
    std::array<engine::Vec3, 2> Ankle{engine::Vec3(-0.1f, 0.08f, 0), engine::Vec3(0.1f, 0.08f, 0)};
    /// Foot rotations in the body's space (not inherited from the leg: feet stay flat as told).
    std::array<engine::Vec3, 2> Foot{};
    std::array<float, 2> Toe{0, 0};
    /// Where each knee points, in the body's space.
    std::array<engine::Vec3, 2> Knee{engine::Vec3(-0.1f, 0, 1), engine::Vec3(0.1f, 0, 1)};
    /// Hand IK: weight 0..1 toward a wrist position (body space) with the elbow toward ElbowPole.
    std::array<float, 2> Reach{0, 0};
    std::array<engine::Vec3, 2> Wrist{engine::Vec3(-0.2f, 0.9f, 0), engine::Vec3(0.2f, 0.9f, 0)};
    std::array<engine::Vec3, 2> ElbowPole{engine::Vec3(-1, 0, -1), engine::Vec3(1, 0, -1)};

    /// Sets one arm from the right arm's point of view: `flex` raises it forward, `spread` out to
    /// the side, `twist` turns it about its length, `elbow` bends the forearm forward.
    KeyPose& Arm(Side side, float flex, float spread, float twist, float elbow, engine::Vec3 hand = engine::Vec3(0));
    /// Plants a foot flat at (x, z) on the ground (ankle 0.08 up), turned `yaw` degrees.
    KeyPose& Plant(Side side, float x, float z, float yaw = 0);
    /// The same foot with its heel raised `heel` degrees, the ball and toes kept on the ground.
    KeyPose& Tiptoe(Side side, float x, float z, float heel, float yaw = 0);
};

/// Left and right swapped and reflected in the x = 0 plane.
KeyPose Mirror(const KeyPose& pose);
KeyPose Blend(const KeyPose& a, const KeyPose& b, float t);
/// `pose` with each value of `delta` added on top (positions and angles alike).
KeyPose Add(const KeyPose& pose, const KeyPose& delta, float weight = 1);
/// A standing pose: weight even, arms relaxed, feet under the hips.
KeyPose Stand();

/// Local rotations of every bone and the hips' local position: what a clip writes.
struct Frame {
    std::array<engine::Quat, BoneCount> Rotation;
    engine::Vec3 Hips;
    Frame();
};

struct Placed {
    engine::Vec3 Position{0};
    engine::Quat Rotation = engine::IdentityQuat();
};
/// Where every bone is in the body's space.
std::array<Placed, BoneCount> Place(const Frame& frame);

/// Solves a key pose: angles, then the legs to their ankles and the hands to their wrists.
Frame Solve(const KeyPose& pose);

/// Key poses in time, eased through by a spline; a loop wraps round its length.
class Timeline {
public:
    Timeline(float length, bool loop) : length(length), loop(loop) {}
    Timeline& Key(float time, const KeyPose& pose);
    /// Holds the previous key's pose until `time`.
    Timeline& Hold(float time);
    KeyPose At(float time) const;
    float Length() const { return length; }
    bool Loops() const { return loop; }

private:
    float length;
    bool loop;
    std::vector<std::pair<float, KeyPose>> keys;
};

/// Bakes sampled poses into a clip: every bone's rotation and the hips' position, `rate` keys a
/// second. Root motion and events are left to the caller.
engine::AnimationClip Bake(std::string name, float length, bool loop, const std::function<KeyPose(float)>& poseAt,
                           float rate = 30);
engine::AnimationClip Bake(std::string name, const Timeline& timeline, float rate = 30);

/// A straight root path: `velocity` (m/s, body space) over the clip.
void RootLine(engine::AnimationClip& clip, engine::Vec3 velocity);

}  // namespace content::people
