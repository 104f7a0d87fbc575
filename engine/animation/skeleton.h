#pragma once
// SkeletonDescription: which bone plays which humanoid role. The animator finds each bone by name,
// depth first below its skeleton root, once at binding; bones are ordinary scene objects that code
// may overwrite or re-parent afterwards (the binding follows them).

#include <array>
#include <memory>
#include <string>

namespace engine {

enum class HumanBone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count
};

struct SkeletonDescription {
    std::string Name = "Humanoid";
    /// Bone names by role; an empty name means the role is absent.
    std::array<std::string, static_cast<int>(HumanBone::Count)> Bones;

    const std::string& Bone(HumanBone role) const { return Bones[static_cast<int>(role)]; }

    /// The house skeleton: "metarig/hips/spine/chest/...", with ".L" and ".R" limbs and "toe.L".
    static std::shared_ptr<const SkeletonDescription> Standard();
};

using SkeletonHandle = std::shared_ptr<const SkeletonDescription>;

}  // namespace engine
