// Sector streaming around the viewer.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/objects/sector_manager.h"

using game::core::SectorManager;

namespace {
// Places a viewer, drives it across the sector net and records what the manager switches on and
// off. The camera object exists before any manager does, and Manager() moves it into place first,
// so the manager starts from the position the test asks for.
class SectorTest : public ::testing::Test {
protected:
    SectorTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
        camera = &world.CreateObject("Camera");
        camera->Add<engine::Camera>();
    }
    ~SectorTest() override {
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    SectorManager& Manager(engine::Vec3 viewer) {
        camera->SetPosition(viewer);
        auto& manager = world.CreateObject("Sectors").Add<SectorManager>();
        auto& hearer = world.CreateObject("Hearer").Add<engine::Camera>();  // any object can listen
        // Each call replaces the list, so a test sees the latest change only and not a sum of all
        // of them.
        manager.AddOnActivateListener(hearer, [this](const std::vector<int>& s) { activated = s; });
        manager.AddOnDeactivateListener(hearer, [this](const std::vector<int>& s) { deactivated = s; });
        // Its listeners still fire while it is disabled, as the walking test relies on, and the
        // other camera remains the only enabled one.
        hearer.SetEnabled(false);
        return manager;
    }
    /// Moves the viewer at `speed` m/s along x for `seconds`, a frame at a time.
    void Travel(float speed, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // The camera moves before the frame runs, so each frame sees the step that belongs to
            // it: at 1.5 m/s that is 0.025 m.
            camera->SetPosition(camera->Position() + engine::Vec3(speed / 60.0f, 0, 0));
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
        }
    }
    // For comparing which sectors changed without depending on the order in which they are
    // reported.
    static std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    std::vector<std::string> errors;
    int listener = 0;
    std::vector<int> activated, deactivated;
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::SceneObject* camera = nullptr;
};
}  // namespace

TEST_F(SectorTest, PositionsMapToSectorsAndTheEdgesAreOutside) {
    auto& sectors = Manager({0, 0, 0});
    struct Case {
        engine::Vec3 position;
        int sector;
        bool logged;
    };
    // The net is 10 by 10 sectors of 100 m, from -500 to 500, numbered column + 10 x row with x
    // giving the column and z the row. So x = -50, z = 50 is column 4, row 5: sector 54. Exactly
    // 500 is outside but silent; beyond it an error is logged.
    const std::vector<Case> cases = {{{-500, 0, -500}, 0, false},
                                     {{499, 0, 499}, 99, false},
                                     {{500, 0, 0}, -1, false},
                                     {{501, 0, 0}, -1, true},
                                     {{-50, 3, 50}, 54, false}};
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(sectors.GetSector(c.position), c.sector) << c.position.x;
        EXPECT_EQ(!errors.empty(), c.logged) << c.position.x;
        if (c.logged) EXPECT_EQ(errors[0], "Out of sector net");
    }
    // A corner has three neighbours and itself, an edge sector five and itself, an inner one eight
    // and itself. The sector asked about comes last.
    EXPECT_EQ(sectors.GetAroundSectors(0).size(), 4u);
    EXPECT_EQ(sectors.GetAroundSectors(0).back(), 0);
    EXPECT_EQ(sectors.GetAroundSectors(5).size(), 6u);
    EXPECT_EQ(sectors.GetAroundSectors(55).size(), 9u);
    EXPECT_TRUE(sectors.GetAroundSectors(100).empty());
    // Sector 11 is one column and one row away from sector 0.
    EXPECT_FLOAT_EQ(sectors.DistanceInSectors(0, 11), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(sectors.GetSectorCenter(55).x, 50);
}

TEST_F(SectorTest, WalkingIntoTheNextSectorSwapsOneColumn) {
    auto& sectors = Manager({90, 0, 50});  // sector 55
    EXPECT_EQ(sectors.ViewerSector(), 55);
    const auto all = sectors.GetAllActiveSectors();
    EXPECT_EQ(all.size(), 10u);
    EXPECT_EQ(all.back(), 55);  // the viewer's sector again
    Travel(1.5f, 10);           // 15 m east: sector 56
    EXPECT_EQ(sectors.ViewerSector(), 56);
    // Around 55 the columns are 4 to 6, around 56 they are 5 to 7. Column 7 comes on, column 4
    // goes off, and the two shared columns are not reported.
    EXPECT_EQ(Sorted(activated), (std::vector<int>{47, 57, 67}));
    EXPECT_EQ(Sorted(deactivated), (std::vector<int>{44, 54, 64}));
}

TEST_F(SectorTest, FastTravelLooksOneSectorAhead) {
    auto& sectors = Manager({90, 0, 50});
    Travel(20, 2.0);  // 40 m east at 20 m/s; the check at rest comes after about 1.9 s
    EXPECT_TRUE(sectors.IsExtraSectors());
    EXPECT_FLOAT_EQ(sectors.DynamicSectorSize(), 200);
    const auto& active = sectors.ActiveSectors();
    // The viewer is in 56 and the sectors around 57 are active too, up to column 8.
    EXPECT_EQ(sectors.ViewerSector(), 56);
    // Column 8 is the telling one: the viewer at x = 130 is in column 5 + 1 = 6, whose own
    // surroundings end at column 7.
    for (int sector : {48, 58, 68}) EXPECT_NE(std::find(active.begin(), active.end(), sector), active.end()) << sector;
}
