#include "content/people/ragdoll/get_up.h"

#include "content/people/skeleton.h"
#include "engine/animation/clip.h"

namespace content::people::ragdoll {
namespace {

using engine::Vec3;

// One key of the get-up: hips height and offset (metres, in the skeleton root's space), then
// pitch in degrees about the bone's x axis (positive leans forward for the torso and bends a knee
// back for a shin; negative lifts a thigh or swings an arm forward).
struct GetUpKey {
    float Time;
    Vec3 Hips;
    float HipsPitch;
    float Spine;
    float Chest;
    float Thigh;
    float Shin;
    float Foot;
    float UpperArm;
    float Forearm;
    float ArmSpread;  ///< degrees out to the side about the body's forward
};

std::string Path(Bone bone) { return std::string(Info(bone).Path); }

engine::ClipHandle MakeClip(const char* name, float length, std::initializer_list<GetUpKey> keys) {
    engine::AnimationClip clip(name, length);
    for (const GetUpKey& k : keys) {
        clip.Track(Path(Bone::Hips)).Position(k.Time, k.Hips).Euler(k.Time, Vec3(k.HipsPitch, 0, 0));
        clip.Track(Path(Bone::Spine)).Euler(k.Time, Vec3(k.Spine, 0, 0));
        clip.Track(Path(Bone::Chest)).Euler(k.Time, Vec3(k.Chest, 0, 0));
        for (Bone thigh : {Bone::ThighL, Bone::ThighR}) clip.Track(Path(thigh)).Euler(k.Time, Vec3(k.Thigh, 0, 0));
        for (Bone shin : {Bone::ShinL, Bone::ShinR}) clip.Track(Path(shin)).Euler(k.Time, Vec3(k.Shin, 0, 0));
        for (Bone foot : {Bone::FootL, Bone::FootR}) clip.Track(Path(foot)).Euler(k.Time, Vec3(k.Foot, 0, 0));
        clip.Track(Path(Bone::UpperArmL)).Euler(k.Time, Vec3(k.UpperArm, 0, -k.ArmSpread));
        clip.Track(Path(Bone::UpperArmR)).Euler(k.Time, Vec3(k.UpperArm, 0, k.ArmSpread));
        for (Bone forearm : {Bone::ForearmL, Bone::ForearmR})
            clip.Track(Path(forearm)).Euler(k.Time, Vec3(k.Forearm, 0, 0));
    }
    return engine::Share(std::move(clip));
}

// Lying on the back (belly up, head toward -z), rolling up to sit, tucking the feet under, a
// crouch with the hands off the ground, then standing with a little overshoot of the chest.
engine::ClipHandle FromBack() {
    return MakeClip("GetUpFromBack", GetUpFromBackLength,
                    {
                        {0.00f, {0, 0.13f, 0}, -90, 0, 0, 0, 0, 0, 0, 0, 12},
                        {0.15f, {0, 0.13f, 0}, -88, 4, 2, -6, 8, 0, -10, -10, 14},
                        {0.65f, {0, 0.16f, 0.02f}, -25, 22, 12, -78, 28, 10, -35, -25, 18},
                        {1.20f, {0, 0.42f, 0.22f}, 28, 18, 8, -118, 128, -30, -55, -35, 12},
                        {1.75f, {0, 0.78f, 0.12f}, 22, 10, 4, -62, 78, -12, -20, -20, 8},
                        {2.10f, {0, 0.96f, 0.02f}, 2, 2, -4, -4, 6, 0, -4, -8, 6},
                        {2.30f, {0, 0.97f, 0}, 0, 0, 0, 0, 0, 0, 0, -5, 5},
                    });
}

// Lying face down (head toward +z), pushing up on the arms, kneeling, one rise through a crouch
// and standing.
engine::ClipHandle FromChest() {
    return MakeClip("GetUpFromChest", GetUpFromChestLength,
                    {
                        {0.00f, {0, 0.13f, 0}, 90, 0, 0, 0, 0, 0, -150, 0, 15},
                        {0.15f, {0, 0.14f, 0}, 88, 0, 0, 0, 4, 0, -145, -10, 15},
                        {0.70f, {0, 0.34f, -0.05f}, 55, 5, 5, 28, 40, 30, -70, -20, 10},
                        {1.25f, {0, 0.52f, -0.12f}, 12, 8, 4, 6, 98, 40, -20, -15, 8},
                        {1.85f, {0, 0.74f, 0.02f}, 24, 10, 4, -70, 92, -10, -25, -25, 8},
                        {2.20f, {0, 0.96f, 0.02f}, 3, 2, -3, -4, 6, 0, -4, -8, 6},
                        {2.40f, {0, 0.97f, 0}, 0, 0, 0, 0, 0, 0, 0, -5, 5},
                    });
}

}  // namespace

engine::ControllerHandle GetUpController() {
    static const engine::ControllerHandle controller = [] {
        engine::AnimatorController c;
        c.Name = "GetUp";
        c.AddBool("GetUpFromBack");
        c.AddBool("GetUpFromChest");
        auto& base = c.AddLayer("Base");
        base.AddState("Lying");
        base.AddState("GetUpFromBack", engine::Motion::Single(FromBack()));
        base.AddState("GetUpFromChest", engine::Motion::Single(FromChest()));
        // No fade: the clip's first frame is the lying pose that the bones blend away from.
        base.AddTransition("Lying", "GetUpFromBack").When("GetUpFromBack");
        base.AddTransition("Lying", "GetUpFromChest").When("GetUpFromChest");
        return engine::Finish(std::move(c));
    }();
    return controller;
}

}  // namespace content::people::ragdoll
