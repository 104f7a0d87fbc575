#pragma once
// Reads a baked people clip back as bone positions, for tests that judge motion: sliding feet,
// limbs through the body, the rest pose.

#include <array>

#include "content/people/pose.h"
#include "engine/animation/clip.h"

namespace content::people {

/// The clip's frame at `time` (bones without tracks stay at rest).
Frame SampleFrame(const engine::AnimationClip& clip, float time);
/// Bones in the body's space, moved by the root curve so far (`loops` whole loops before).
std::array<Placed, BoneCount> SampleWorld(const engine::AnimationClip& clip, float time);

struct SlideReport {
    float WorstSlide = 0;  ///< Metres a touching heel or ball moved over the ground in one 1/60 s.
    float WorstTime = 0;
    float PlantedShare = 0;  ///< Of the samples, per foot, with the heel or the ball on the ground.
};
/// Over `loops` loops at 60 samples a second.
SlideReport MeasureSlide(const engine::AnimationClip& clip, int loops);

/// Whether two poses are the same to within `degrees` on every bone.
bool SameFrame(const Frame& a, const Frame& b, float degrees);

}  // namespace content::people
