/*
 * Builds the standard skeleton description on first request and hands the same shared, read-only
 * object to every caller.
 */
#include "engine/animation/skeleton.h"

namespace engine {

std::shared_ptr<const SkeletonDescription> SkeletonDescription::Standard() {
    // A function-local static is initialised once, even when several threads make the first call,
    // so the names are filled in a single time.
    static const auto standard = [] {
        auto description = std::make_shared<SkeletonDescription>();
        // The role is the array index, so the order of the calls below is free; a role without a
        // call would keep an empty name and count as absent.
        auto set = [&](HumanBone role, const char* name) { description->Bones[static_cast<int>(role)] = name; };
        set(HumanBone::Hips, "hips");
        set(HumanBone::Spine, "spine");
        set(HumanBone::Chest, "chest");
        set(HumanBone::Neck, "neck");
        set(HumanBone::Head, "head");
        set(HumanBone::LeftUpperArm, "upper_arm.L");
        set(HumanBone::LeftLowerArm, "forearm.L");
        set(HumanBone::LeftHand, "hand.L");
        set(HumanBone::RightUpperArm, "upper_arm.R");
        set(HumanBone::RightLowerArm, "forearm.R");
        set(HumanBone::RightHand, "hand.R");
        set(HumanBone::LeftUpperLeg, "thigh.L");
        set(HumanBone::LeftLowerLeg, "shin.L");
        set(HumanBone::LeftFoot, "foot.L");
        set(HumanBone::LeftToes, "toe.L");
        set(HumanBone::RightUpperLeg, "thigh.R");
        set(HumanBone::RightLowerLeg, "shin.R");
        set(HumanBone::RightFoot, "foot.R");
        set(HumanBone::RightToes, "toe.R");
        return std::shared_ptr<const SkeletonDescription>(std::move(description));
    }();
    return standard;
}

}  // namespace engine
