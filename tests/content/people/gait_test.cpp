/*
 * Bakes each gait into a clip and samples two loops of it: a touching foot must stay put, and the
 * root must cover the ground at the gait's own speed.
 */
#include "content/people/gait.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/content/people/clip_sampling.h"

using namespace content::people;

namespace {

struct Case {
    const char* Name;
    Gait G;
};

TEST(PeopleGait, PlantedFeetDoNotSlideAndTheRootKeepsItsSpeed) {
    const Case cases[] = {{"walk", WalkGait()},
                          {"run", RunGait()},
                          {"sprint", SprintGait()},
                          {"crouch", CrouchWalkGait()},
                          {"strafe right", StrafeGait({1, 0})},
                          {"strafe left", StrafeGait({-1, 0})},
                          {"back", StrafeGait({0, -1})},
                          {"forward aim", StrafeGait({0, 1})}};
    for (const Case& c : cases) {
        auto clip = engine::Share(GaitClip(c.Name, c.G));
        const SlideReport report = MeasureSlide(*clip, 2);
        // At 60 samples a second, 0.012 m a sample is a slide of 0.72 m/s.
        EXPECT_LT(report.WorstSlide, 0.012f) << c.Name << " at " << report.WorstTime;
        // Feet that never touched the ground would show no slide, so some contact is required too.
        EXPECT_GT(report.PlantedShare, 0.1f) << c.Name;
        const engine::Vec3 travelled = clip->RootPositions.back().Value;
        // The length drops the direction, so strafing and walking back compare with a positive
        // speed.
        EXPECT_NEAR(glm::length(travelled) / clip->Length, c.G.Speed, 0.01f) << c.Name;
    }
}

}  // namespace
