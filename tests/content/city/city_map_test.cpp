// The map picture and its header: world x/z land on the pixels the header says, the picture shows
// sea as sea and road as road, and a bad header is refused naming the field.
#include <gtest/gtest.h>

#include <string>

#include "content/city/build_city.h"
#include "content/city/map/city_map.h"
#include "content/city/plan/city_plan.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace {

using content::city::MapFrame;

// Checks the link between world positions and map pixels from both ends. The first test converts
// points each way, sends the frame through its header text and back, and feeds the parser broken
// headers. The second draws a small city and samples the picture through the same frame, so a
// wrong conversion would show up as a wrong colour.
TEST(CityMap, FrameAndHeaderRoundTrip) {
    const MapFrame frame = content::city::CityMapFrame(content::city::LoadCityPlan());
    EXPECT_FLOAT_EQ(frame.Size, 1000);
    // North-west corner at the top left, east to the right, south down.
    EXPECT_EQ(frame.ToPicture({-500, 500}), engine::Vec2(0, 0));
    // 1000 m over 1024 pixels is 1.024 pixels a metre, so the centre, 500 m from each edge, lands
    // on 512.
    EXPECT_EQ(frame.ToPicture({0, 0}), engine::Vec2(512, 512));
    EXPECT_EQ(frame.ToPicture({500, -500}), engine::Vec2(1024, 1024));
    // x -280 is 220 m from the west edge, pixel 225.28; the way back may lose a little to
    // rounding, hence the tolerance.
    const engine::Vec2 back = frame.ToWorld(frame.ToPicture({-280, 37}));
    EXPECT_NEAR(back.x, -280, 1e-3f);
    EXPECT_NEAR(back.y, 37, 1e-3f);

    // The fields are compared exactly, so the header text must not round them.
    const MapFrame read = content::city::ParseMapHeader(content::city::MapHeaderText(frame, "map.png"), "map.json");
    EXPECT_EQ(read.MinX, frame.MinX);
    EXPECT_EQ(read.MinZ, frame.MinZ);
    EXPECT_EQ(read.Size, frame.Size);
    EXPECT_EQ(read.Pixels, frame.Pixels);

    struct Case {
        const char* Text;
        const char* Says;
    };
    const Case cases[] = {
        {R"({"pixels":1024,"minX":-500,"minZ":-500})", "map.json: \"size\" is missing"},
        {R"({"pixels":1024,"minX":"west","minZ":-500,"size":1000})", "\"minX\" is missing or not a number"},
        {R"({"pixels":10.5,"minX":-500,"minZ":-500,"size":1000})", "\"pixels\" must be a whole number"},
        {R"({"pixels":1024,"minX":-500,"minZ":-500,"size":0})", "\"size\" must be above 0"},
        {"{not json", "map.json"},
    };
    for (const Case& c : cases) {
        try {
            content::city::ParseMapHeader(c.Text, "map.json");
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.Text << " was read";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << c.Text << " -> " << e.what();
        }
    }
}

TEST(CityMap, DrawsSeaRoadsAndBlocksWhereTheyAre) {
    const content::city::CityPlan plan = content::city::ParseCityPlan(R"(
island half=150 seed=7
ring half=110 width=16
district name=OldTown x0=-110 z0=-110 x1=110 z1=110 style=oldtown label=老城
street name=Main x0=0 z0=-110 x1=0 z1=110 width=14
place name=HeroFlat x=-9.5 z=12
)");
    engine::SimulatedClock clock;
    engine::World world{clock};
    content::city::BuildCity(world, plan);
    MapFrame frame = content::city::CityMapFrame(plan);
    // Set before drawing, because at() converts with this same frame and must agree with the
    // picture's width.
    frame.Pixels = 256;
    const content::city::MapPicture picture = content::city::DrawCityMap(*world.Find("City"), plan, frame);
    ASSERT_EQ(picture.Width, 256);
    ASSERT_EQ(picture.Rgba.size(), 256u * 256u * 4u);
    // Drops the fraction to pick a pixel, then steps row by row at four bytes each. There is no
    // range check, so points must lie inside the frame.
    auto at = [&](engine::Vec2 xz) {
        const engine::Vec2 p = frame.ToPicture(xz);
        const std::uint8_t* c =
            &picture.Rgba[(static_cast<std::size_t>(p.y) * picture.Width + static_cast<std::size_t>(p.x)) * 4];
        return engine::Vec3(c[0], c[1], c[2]);
    };
    // z 185 is beyond the island's 150 m half-width; the other two lie on the centre lines of Main
    // and the ring.
    const engine::Vec3 sea = at({0, 185}), road = at({0, -60}), ring = at({-110, -60});
    EXPECT_GT(sea.z, sea.x + 40) << "the sea is blue";
    for (engine::Vec3 asphalt : {road, ring}) {
        // Grey means red and blue lie close together; the limit on red below also rules out a pale
        // surface.
        EXPECT_LT(std::abs(asphalt.x - asphalt.z), 40) << "roads are grey";
        EXPECT_LT(asphalt.x, 190);
    }
}

}  // namespace
