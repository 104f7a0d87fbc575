/*
 * Bakes a small navigation mesh from generated geometry and checks point sampling, path finding,
 * carving obstacles and the two scene components built on them. The fixture bakes the mesh and
 * attaches it to a world, after which tests query the mesh directly or run world frames so that
 * components act on it. Tests that need other settings alter a fresh build description and bake a
 * mesh of their own.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

/// A flat grid of quads from (x0, z0) to (x1, z1) at height y, facing up.
MeshData Ground(float x0, float z0, float x1, float z1, float y = 0, int cells = 8) {
    MeshData mesh;
    const float dx = (x1 - x0) / cells, dz = (z1 - z0) / cells;
    // Vertices run row by row along z, cells + 1 to a row, and the index lambda below relies on
    // that order.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) mesh.Positions.emplace_back(x0 + i * dx, y, z0 + j * dz);
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (cells + 1) + i); };
    // Two triangles fill each cell. The first goes from its corner toward +z and then +x, and that
    // winding gives an upward normal; reversing it would turn the ground face down.
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
            mesh.Indices.insert(mesh.Indices.end(),
                                {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    return mesh;
}

// Holds the world, the baked mesh and the source geometry for one test. The clock comes before the
// world that is constructed from it, and the mesh comes after the world, so it is destroyed first.
class Navigation : public ::testing::Test {
protected:
    SimulatedClock clock;
    World world{clock};
    NavMesh mesh;
    // The ground is 60 m square, and the roof covers x -5 to 5 and z 5 to 15 at height 10.
    MeshData ground = Ground(-30, -30, 30, 30);
    MeshData roof = Ground(-5, 5, 5, 15, 10, 2);

    // Returns a new description on every call, so a test can change it freely. The sources hold
    // the addresses of the fixture's two meshes, so a description must not outlive the fixture.
    NavMeshBuild Build() {
        NavMeshBuild build;
        build.Settings.TileSize = 64;
        build.Sources.push_back({&ground});
        build.Sources.push_back({&roof});
        // A building between the start and the goal of the tests below, and a pond to the east.
        build.Boxes.push_back({{0, 5, 10}, {5, 6, 5}, 0, NavArea::NotWalkable});
        // The second triple holds half sizes: 20 - 6 puts the pond's near shore at x 14 and 20 + 6
        // the far one at 26.
        build.Boxes.push_back({{20, 0, 0}, {6, 2, 25}, 0, NavArea::Water});
        return build;
    }

    // A failed assertion here makes GoogleTest skip the test body, so tests may rely on a baked
    // and attached mesh. The console switch outlives the fixture, which is why TearDown turns it
    // back on.
    void SetUp() override {
        log::SetConsole(false);
        ASSERT_TRUE(mesh.Bake(Build()));
        mesh.Attach(world);
    }
    void TearDown() override { log::SetConsole(true); }
};

TEST_F(Navigation, AreasFootprintsAndRoofs) {
    NavHit hit;
    ASSERT_TRUE(mesh.SamplePosition({-20, 1, -20}, 2, NavArea::All, hit));
    EXPECT_NEAR(hit.Position.y, 0, 0.3f);
    // Mask is a bit, 1 shifted by the area index, and not the index itself.
    EXPECT_EQ(hit.Mask, 1 << NavArea::Walkable);

    const int water = mesh.AreaFromName("Water");
    EXPECT_EQ(water, NavArea::Water);
    ASSERT_TRUE(mesh.SamplePosition({20, 0, 0}, 1, NavArea::All, hit));
    EXPECT_EQ(hit.Mask, 1 << water);
    // The nearest shore is 6 m away, so a search radius of 1 finds no other ground.
    EXPECT_FALSE(mesh.SamplePosition({20, 0, 0}, 1, ~(1 << water), hit));  // the mask leaves water out

    // The footprint clears the ground inside it and the roof above it.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 10}, 2, NavArea::All, hit));
    // The building's box spans y -1 to 11 and so takes in the roof at 10. Its edge is 5 m from the
    // middle, out of reach of a radius of 2.
    EXPECT_FALSE(mesh.SamplePosition({0, 10, 10}, 2, NavArea::All, hit));
    // An unknown name gives -1, which must be checked before it is used as a shift count for a
    // mask.
    EXPECT_EQ(mesh.AreaFromName("Lava"), -1);
}

TEST_F(Navigation, RoofIsWalkableWithoutAFootprint) {
    auto build = Build();
    // Erases the building, which relies on Build adding it before the pond.
    build.Boxes.erase(build.Boxes.begin());
    NavMesh open;
    ASSERT_TRUE(open.Bake(build));
    NavHit hit;
    EXPECT_TRUE(open.SamplePosition({0, 10, 10}, 1, NavArea::All, hit));
}

TEST_F(Navigation, BakeIsTheSameOnSeveralThreads) {
    auto build = Build();
    // Smaller tiles give the bake more than four of them, so four threads have work to share.
    build.Settings.TileSize = 32;
    NavMesh one, four;
    build.Settings.Threads = 1;
    ASSERT_TRUE(one.Bake(build));
    build.Settings.Threads = 4;
    ASSERT_TRUE(four.Bake(build));
    EXPECT_GT(one.TileCount(), 4);
    EXPECT_EQ(one.TileCount(), four.TileCount());
    EXPECT_EQ(one.PolygonCount(), four.PolygonCount());
    EXPECT_EQ(one.DataSize(), four.DataSize());
}

TEST_F(Navigation, BadInputIsRefusedAndLogged) {
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    int id = log::AddListener([&](log::Level level, std::string_view text) {
        if (level == log::Level::Error) errors.emplace_back(text);
    });
    NavMesh empty;
    EXPECT_FALSE(empty.Bake(NavMeshBuild{}));
    MeshData wall;  // vertical: nothing to stand on
    // The triangle lies in the plane z = 0, so its normal is horizontal and no slope limit accepts
    // it.
    wall.Positions = {{0, 0, 0}, {0, 5, 0}, {5, 0, 0}};
    wall.Indices = {0, 1, 2};
    NavMeshBuild steep;
    steep.Sources.push_back({&wall});
    EXPECT_FALSE(empty.Bake(steep));
    // Removed before the path query, so the two errors counted are those of the two refused bakes.
    log::RemoveListener(id);
    EXPECT_EQ(errors.size(), 2u);
    NavPath path;
    EXPECT_FALSE(empty.CalculatePath({0, 0, 0}, {1, 0, 1}, NavArea::All, path));
    EXPECT_EQ(path.Status, NavPathStatus::Invalid);
}

TEST_F(Navigation, PathsGoAroundFootprintsAndRunOutOfNodes) {
    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -10}, {0, 0, 25}, NavArea::All, path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    // A straight path has two corners, its start and its end; a third means that it turns.
    EXPECT_GT(path.Corners.size(), 2u);
    EXPECT_GT(path.Length(), 35.5f);  // longer than the straight 35 m through the building
    EXPECT_NEAR(glm::length(path.Corners.back() - Vec3(0, 0, 25)), 0, 0.5f);

    auto build = Build();
    build.Settings.MaxQueryNodes = 8;
    NavMesh small;
    ASSERT_TRUE(small.Bake(build));
    NavPath partial;
    // A partial path still returns true, so the caller has to read Status to learn that the goal
    // was not reached.
    ASSERT_TRUE(small.CalculatePath({-28, 0, -28}, {28, 0, 28}, NavArea::All, partial));
    EXPECT_EQ(partial.Status, NavPathStatus::Partial);
}

TEST_F(Navigation, ObstaclesCarveAndLeave) {
    NavPath before;
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, before));
    EXPECT_NEAR(before.Length(), 20, 0.5f);

    const int wall = mesh.AddBoxObstacle({-20, 0, 0}, {6, 2, 0.5f});
    ASSERT_GE(wall, 0);
    // Adding or removing an obstacle is followed by this call before the next path is asked for.
    mesh.UpdateObstacles();
    NavPath around;
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, around));
    // The wall reaches 6 m to either side, so the way round is at least 2 * sqrt(10² + 6²), about
    // 23 m.
    EXPECT_GT(around.Length(), 21);

    mesh.RemoveObstacle(wall);
    mesh.UpdateObstacles();
    NavPath after;
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, after));
    EXPECT_NEAR(after.Length(), 20, 0.5f);
}

TEST_F(Navigation, ObstacleYawTurnsLikeTheScene) {
    // Long along its forward axis; yaw 45 turns forward (+z) toward +x, onto the +x+z diagonal.
    const Vec3 center{-20, 0, 0};
    mesh.AddBoxObstacle(center, {0.5f, 2, 8}, 45);
    mesh.UpdateObstacles();
    NavHit hit;
    // The point is 5.7 m along the turned box, within its half length of 8. The mirrored point
    // below is as far off to the side, where the half width is 0.5.
    EXPECT_FALSE(mesh.SamplePosition(center + Vec3(4, 0, 4), 0.3f, NavArea::All, hit));
    EXPECT_TRUE(mesh.SamplePosition(center + Vec3(4, 0, -4), 0.3f, NavArea::All, hit));

    // Area boxes of the bake turn the same way.
    auto build = Build();
    build.Boxes.push_back({center, {1, 2, 8}, 45, NavArea::Water});
    NavMesh turned;
    ASSERT_TRUE(turned.Bake(build));
    ASSERT_TRUE(turned.SamplePosition(center + Vec3(4, 0, 4), 0.3f, NavArea::All, hit));
    EXPECT_EQ(hit.Mask, 1 << NavArea::Water);
    ASSERT_TRUE(turned.SamplePosition(center + Vec3(4, 0, -4), 0.3f, NavArea::All, hit));
    EXPECT_EQ(hit.Mask, 1 << NavArea::Walkable);
}

TEST_F(Navigation, ObstacleComponentSwitchesAndFollowsItsObject) {
    auto& car = world.CreateObject("Car");
    car.SetPosition({-20, 0, 0});
    auto& obstacle = car.Add<NavMeshObstacle>();
    // The numbers are double those passed to AddBoxObstacle in the carving test, and the same
    // detour is expected.
    obstacle.Size = {12, 4, 1};
    // No UpdateObstacles call is made in this test: running the world's frames brings the
    // component's changes into the mesh.
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, path));
    EXPECT_GT(path.Length(), 21);

    car.SetPosition({-20, 0, 20});  // drives away: the carving follows
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, path));
    EXPECT_NEAR(path.Length(), 20, 0.5f);

    // Moving back first matters, since with the car still at z 20 the path would be clear whether
    // or not disabling works.
    car.SetPosition({-20, 0, 0});
    obstacle.SetEnabled(false);  // switched off where it blocked
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    ASSERT_TRUE(mesh.CalculatePath({-20, 0, -10}, {-20, 0, 10}, NavArea::All, path));
    EXPECT_NEAR(path.Length(), 20, 0.5f);
}

TEST_F(Navigation, AgentPlansFromItsObjectAndFollowsIt) {
    auto& body = world.CreateObject("Npc");
    body.SetPosition({0, 0, -10});
    auto& agent = body.Add<NavMeshAgent>();
    agent.Speed = 2;
    // The path is planned within the call: status, distance and steering target are read below
    // before any frame has run.
    ASSERT_TRUE(agent.SetDestination({0, 0, 25}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    const float start = agent.RemainingDistance();
    EXPECT_GT(start, 35);
    const Vec3 corner = agent.SteeringTarget();
    EXPECT_NEAR(glm::length(agent.DesiredVelocity()), 2, 1e-3f);
    EXPECT_GT(glm::dot(agent.DesiredVelocity(), corner - body.Position()), 0);

    // The body walks itself along the desired velocity; the agent keeps up.
    for (int i = 0; i < 100; ++i) {
        body.SetPosition(body.Position() + agent.DesiredVelocity() * 0.05f);
        world.RunFrame(0.05f);
    }
    // 100 steps of 0.05 s at 2 m/s make 10 m walked.
    EXPECT_NEAR(agent.RemainingDistance(), start - 10, 0.6f);
    // Stop zeroes the desired velocity but keeps the path, while ResetPath drops the path and its
    // remaining distance.
    agent.Stop();
    EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
    EXPECT_TRUE(agent.HasPath());
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 0, 25}));
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(Navigation, SamplingAlongThePathReportsWater) {
    auto& body = world.CreateObject("Police");
    auto& agent = body.Add<NavMeshAgent>();
    const int water = 1 << mesh.AreaFromName("Water");
    NavHit hit;
    // The result is true when the mask stops the sample early, so false covers both a free way and
    // no path. The hit is filled in either way, here with the body's own position.
    EXPECT_FALSE(agent.SamplePathPosition(NavArea::All, 50, hit));  // no path
    EXPECT_EQ(hit.Position, body.Position());

    body.SetPosition({-25, 0, 0});
    ASSERT_TRUE(agent.SetDestination({28, 0, 0}));  // straight across the pond
    // From x -25, 40 m along the path is x 15, one metre into the pond.
    EXPECT_FALSE(agent.SamplePathPosition(NavArea::All, 40, hit));
    EXPECT_EQ(hit.Mask, water);
    EXPECT_NEAR(hit.Position.x, 15, 0.5f);
    // The shore at 14 is 39 m along, short of the 50 asked for, so the excluded area ends the
    // sample.
    EXPECT_TRUE(agent.SamplePathPosition(~water, 50, hit));  // stops at the shore
    EXPECT_NEAR(hit.Position.x, 14, 0.7f);
    EXPECT_FALSE(agent.SamplePathPosition(NavArea::All, 20, hit));
    EXPECT_EQ(hit.Mask, 1 << NavArea::Walkable);

    ASSERT_TRUE(agent.SetDestination({-20, 0, 0}));  // short: ends on dry ground
    // The path is only 5 m long; reaching its end does not count as being stopped.
    EXPECT_FALSE(agent.SamplePathPosition(NavArea::All, 50, hit));
    EXPECT_NEAR(hit.Position.x, -20, 0.5f);
    EXPECT_EQ(hit.Mask, 1 << NavArea::Walkable);
}

}  // namespace
