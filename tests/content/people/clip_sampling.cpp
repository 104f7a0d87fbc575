/*
 * Turns animation clips into poses and measurements for the clip tests. SampleFrame reads local
 * rotations and the hips' position, and SampleWorld places that pose and adds the root's travel
 * over the loops. MeasureSlide calls SampleWorld 60 times a second and compares each foot with the
 * sample before. SameFrame compares two local poses without placing them.
 */
#include "tests/content/people/clip_sampling.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace content::people {

using engine::Vec3;

Frame SampleFrame(const engine::AnimationClip& clip, float time) {
    Frame f;
    for (const BoneInfo& bone : Bones()) {
        for (const engine::PoseTrack& track : clip.Tracks) {
            if (track.Path != bone.Path) continue;
            const auto i = static_cast<std::size_t>(bone.Id);
            // The default value goes in as the fallback, and a bone with no track keeps it.
            // Positions are read for the hips alone.
            f.Rotation[i] = engine::SampleKeys(track.Rotations, time, f.Rotation[i]);
            if (bone.Id == Bone::Hips) f.Hips = engine::SampleKeys(track.Positions, time, f.Hips);
        }
    }
    return f;
}

std::array<Placed, BoneCount> SampleWorld(const engine::AnimationClip& clip, float time) {
    // Example: at 3.0 s a looping clip of 1.2 s has done 2 loops and stands at 0.6 s, with two
    // full loops of travel added below. A clip that does not loop holds its end.
    const float loops = clip.Loop ? std::floor(time / clip.Length) : 0;
    const float local = clip.Loop ? time - loops * clip.Length : std::min(time, clip.Length);
    Vec3 root = engine::SampleKeys(clip.RootPositions, local, Vec3(0));
    if (clip.Loop && !clip.RootPositions.empty())
        root += loops * (clip.RootPositions.back().Value - clip.RootPositions.front().Value);
    auto placed = Place(SampleFrame(clip, local));
    for (Placed& p : placed) p.Position += root;
    return placed;
}

SlideReport MeasureSlide(const engine::AnimationClip& clip, int loops) {
    SlideReport report;
    const Bone feet[2] = {Bone::FootL, Bone::FootR}, toes[2] = {Bone::ToeL, Bone::ToeR};
    const Vec3 heel{0, -0.08f, -0.05f};
    const int samples = static_cast<int>(clip.Length * static_cast<float>(loops) * 60);
    std::array<Vec3, 2> lastHeel{}, lastBall{};
    std::array<bool, 2> heelDown{}, ballDown{};
    int planted = 0;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / 60;
        const auto world = SampleWorld(clip, t);
        for (int s = 0; s < 2; ++s) {
            const Placed& foot = world[static_cast<std::size_t>(feet[s])];
            const Vec3 h = foot.Position + foot.Rotation * heel;
            const Vec3 b = world[static_cast<std::size_t>(toes[s])].Position - Vec3(0, 0.02f, 0);
            const bool hd = h.y < 0.005f, bd = b.y < 0.005f;
            // Counts only when the point is down in both samples, so landing and lifting are
            // ignored, as is the first sample, which has no predecessor. Height is left out.
            auto check = [&](bool was, bool is, Vec3 from, Vec3 to) {
                if (!was || !is) return;
                const float moved = glm::length(Vec3(to.x - from.x, 0, to.z - from.z));
                if (moved > report.WorstSlide) report.WorstSlide = moved, report.WorstTime = t;
            };
            check(heelDown[s], hd, lastHeel[s], h);
            check(ballDown[s], bd, lastBall[s], b);
            if (hd || bd) ++planted;
            heelDown[s] = hd, ballDown[s] = bd, lastHeel[s] = h, lastBall[s] = b;
        }
    }
    // Every sample counts two feet, and a foot is planted if its heel or ball is down.
    report.PlantedShare = static_cast<float>(planted) / static_cast<float>(2 * (samples + 1));
    return report;
}

bool SameFrame(const Frame& a, const Frame& b, float degrees) {
    for (std::size_t i = 0; i < a.Rotation.size(); ++i) {
        // q and -q are the same rotation, hence abs; min keeps rounding above 1 from making acos
        // return NaN.
        const float dot = std::min(1.0f, std::abs(glm::dot(a.Rotation[i], b.Rotation[i])));
        // Example: a dot of 0.999 is about 5.1 degrees, too far apart for a limit of 5.
        if (glm::degrees(2 * std::acos(dot)) > degrees) return false;
    }
    return glm::length(a.Hips - b.Hips) < 0.01f;
}

}  // namespace content::people
