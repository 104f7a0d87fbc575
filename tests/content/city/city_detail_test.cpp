// The city's levels of detail: a chunk's lettering is one renderer shown with its detail, and far
// squares of chunks are drawn as one only when all of them are far and well away.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/city/build/city_mesh.h"
#include "content/city/build_city.h"
#include "content/city/plan/city_plan.h"
#include "engine/base/clock.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using content::city::CityDetail;

// Builds a small one-street city afresh for each test and checks which renderers are on for a
// given eye position. SetUp fetches the CityDetail from the built city; the tests set the quality,
// call RefreshCityDetail with an eye, then read the enabled flags of the chunks and groups it
// holds.
class CityDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::city::BuildCity(world, content::city::ParseCityPlan(R"(
island half=150 seed=7
ring half=110 width=16
district name=OldTown x0=-110 z0=-110 x1=110 z1=110 style=oldtown label=老城
street name=Main x0=0 z0=-110 x1=0 z1=110 width=14
place name=HeroFlat x=-9.5 z=12
)"));
        detail = world.Find("City")->Get<CityDetail>();
    }
    engine::SimulatedClock clock;
    // Declared after the clock it is built on, so it is also destroyed before it.
    engine::World world{clock};
    CityDetail* detail = nullptr;
};

TEST_F(CityDetailTest, LetteringIsOneDrawAChunkShownWithItsDetail) {
    ASSERT_NE(detail, nullptr);
    int lettered = 0;
    std::size_t letters = 0;
    for (const CityDetail::Chunk& chunk : detail->Chunks) {
        // A chunk without lettering has no Signs renderer.
        if (!chunk.Signs) continue;
        ++lettered;
        EXPECT_EQ(chunk.Signs->Mesh->PartCount(), 1);
        EXPECT_EQ(chunk.Signs->Materials.size(), 1u);
        EXPECT_FALSE(chunk.Signs->CastShadows);
        // Counts two triangles as one letter, so 240 triangles make 120.
        letters += chunk.Signs->Mesh->TriangleCount() / 2;
    }
    EXPECT_GT(letters, 100u);
    EXPECT_GE(lettered, 2) << "shop names and street names on both sides of the street";
    content::city::ApplyCityQuality(world, 8);
    content::city::RefreshCityDetail(world, {-10, 1.8f, -40});
    // Finds the lettered chunk whose x/z bounds hold the eye. The pointer is kept across the next
    // refresh to watch the same chunk from elsewhere.
    const CityDetail::Chunk* here = nullptr;
    for (const CityDetail::Chunk& chunk : detail->Chunks)
        if (chunk.Signs && chunk.Min.x <= -10 && chunk.Max.x >= -10 && chunk.Min.z <= -40 && chunk.Max.z >= -40)
            here = &chunk;
    ASSERT_NE(here, nullptr);
    EXPECT_TRUE(here->Signs->Enabled());
    // The eye moves 360 m along z, from -40 to -400, and the same chunk's lettering must go off.
    content::city::RefreshCityDetail(world, {-10, 1.8f, -400});
    EXPECT_FALSE(here->Signs->Enabled());
}

TEST_F(CityDetailTest, FarSquaresAreOneDrawOnlyWhenAllAreFarAndWellAway) {
    ASSERT_NE(detail, nullptr);
    // With no groups the loops below would check nothing and still pass.
    ASSERT_FALSE(detail->Groups.empty());
    content::city::ApplyCityQuality(world, 8);
    auto check = [&](engine::Vec3 eye) {
        content::city::RefreshCityDetail(world, eye);
        for (const CityDetail::Group& group : detail->Groups) {
            const bool anyNear = std::any_of(group.Chunks.begin(), group.Chunks.end(),
                                             [&](std::size_t c) { return detail->Chunks[c].Structure->Enabled(); });
            // The group's far renderer counts towards each of its chunks. If one chunk shows its
            // structure, the group's must be off, and every other chunk in it must show something
            // of its own.
            for (std::size_t c : group.Chunks) {
                const CityDetail::Chunk& chunk = detail->Chunks[c];
                // Each chunk shows exactly once: its structure, its own far level or its group's.
                const int shown = chunk.Structure->Enabled() + chunk.Far->Enabled() + group.Far->Enabled();
                EXPECT_EQ(shown, 1) << "eye " << eye.x << ", " << eye.z;
            }
            if (anyNear) EXPECT_FALSE(group.Far->Enabled());
        }
    };
    // Three eyes: in the street, 300 m above the middle, and far outside the 150 m half-width
    // island.
    check({-10, 1.8f, -40});
    check({0, 300, 0});
    check({900, 50, 900});
    // From far off every group stands in for its chunks.
    EXPECT_TRUE(std::all_of(detail->Groups.begin(), detail->Groups.end(),
                            [](const CityDetail::Group& g) { return g.Far->Enabled(); }));
}

}  // namespace
