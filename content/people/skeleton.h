#pragma once
// The one humanoid skeleton of every person in the game: the hero, pedestrians, enemies, drivers,
// riders and the shop's dummy. Every model, ragdoll and rider skeleton has the same names, so an
// animator, a clip or a ragdoll made for one fits all.
//
// Space: the body's own, left-handed (x right, y up, z forward), metres; the person stands on
// y = 0 facing +z. Rest local rotations are identity, so each bone's axes are the body's axes at
// rest and the hips' forward (+z) points out of the belly. The rest pose stands with the arms
// hanging a little away from the thighs; clips never show it.
//
//     metarig
//       hips
//         spine / chest / neck / head
//                 chest / shoulder.L / upper_arm.L / forearm.L / hand.L (LeftWeaponsPlaceholder)
//                 chest / shoulder.R / upper_arm.R / forearm.R / hand.R (WeaponsPlaceholder, HookPlaceholder)
//         thigh.L / shin.L / foot.L / toe.L
//         thigh.R / shin.R / foot.R / toe.R

#include <span>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace content::people {

/// Bones in depth-first order, parents before children.
enum class Bone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    UpperArmL,
    ForearmL,
    HandL,
    ShoulderR,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ToeL,
    ThighR,
    ShinR,
    FootR,
    ToeR,
    Count
};
inline constexpr int BoneCount = static_cast<int>(Bone::Count);

struct BoneInfo {
    Bone Id;
    std::string_view Name;
    /// Path from the body's root object ("metarig/hips/spine").
    std::string_view Path;
    /// Bone::Count for the hips, whose parent is "metarig".
    Bone Parent;
    /// Rest position in the parent's space (metres).
    engine::Vec3 Offset;
};

/// Every bone, indexed by Bone.
std::span<const BoneInfo> Bones();
const BoneInfo& Info(Bone bone);

inline constexpr std::string_view RootName = "metarig";
inline constexpr std::string_view HipsPath = "metarig/hips";
inline constexpr std::string_view SpinePath = "metarig/hips/spine";
inline constexpr std::string_view ChestPath = "metarig/hips/spine/chest";
inline constexpr std::string_view HeadPath = "metarig/hips/spine/chest/neck/head";
inline constexpr std::string_view RightHandPath = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
inline constexpr std::string_view LeftHandPath = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

// Anchors: plain objects under bones, never animated. Weapons are held at the palm, the grapple
// sits on the back of the right wrist.
inline constexpr std::string_view WeaponsPlaceholder = "WeaponsPlaceholder";          // under hand.R
inline constexpr std::string_view HookPlaceholder = "HookPlaceholder";                // under hand.R
inline constexpr std::string_view LeftWeaponsPlaceholder = "LeftWeaponsPlaceholder";  // under hand.L

struct AnchorInfo {
    std::string_view Name;
    Bone Parent;
    engine::Vec3 Offset;  ///< In the parent bone's space at rest.
};

/// The weapon anchors and the outfit anchors (hat, glasses, mask, bracelets, knuckles, palms, toes,
/// chest, back, tie), each under its bone.
std::span<const AnchorInfo> Anchors();

/// A bone's rest position in the body's space.
engine::Vec3 RestPosition(Bone bone);

/// Builds "metarig" with every bone and anchor at rest under `body` and returns it.
engine::SceneObject& BuildSkeleton(engine::SceneObject& body);

/// The humanoid roles of these bones (the house names: "thigh.L", "toe.R"...).
engine::SkeletonHandle PeopleSkeleton();

/// A ragdoll part: a capsule from the bone along its rest direction to the child joint.
struct RagdollPart {
    Bone Part;
    /// The ragdoll part it hangs from (Bone::Count for the hips, the first in the tree).
    Bone JointTo;
    float Radius;  ///< Metres.
    float Length;  ///< Metres, along the capsule's axis, caps excluded.
    /// Axis in the bone's space: from the joint toward the child joint.
    engine::Vec3 Axis;
    float MassShare;  ///< Of the whole body; the parts sum to 1.
    /// Swing and twist limits of the joint, degrees.
    float Swing, Twist;
};

/// Eleven parts: hips, chest, head, both upper arms, forearms, thighs and shins. A ragdoll gives
/// each a rigid body; hits land on hips, head, chest, the upper arms and the shins.
std::span<const RagdollPart> RagdollParts();

}  // namespace content::people
