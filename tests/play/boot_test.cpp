// The game starts, runs and stops as a player would see it.

#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "play/playtest.h"

using play::Playtest;

// The probe is written without an explicit save, so it reaches the second session through the
// shutdown alone. Both sessions use the same data folder.
TEST_F(Playtest, BootsIntoTheStartSceneAndSavesOnShutdown) {
    Boot();
    EXPECT_EQ(World().ActiveScene(), content::GameSession::StartScene);
    Game().Store().SetString("Probe", "kept");
    Seconds(1);
    Shutdown();
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "kestrel.log"));
    Boot();
    EXPECT_EQ(Game().Store().GetString("Probe"), "kept");
}

// The first session has to stay alive during the attempt, since it is what holds the folder.
TEST_F(Playtest, ASecondGameOnTheSameDataFolderIsRefused) {
    Boot();
    content::SessionOptions again;
    again.DataDir = DataFolder();
    again.Window = false;
    again.SimulatedTime = true;
    again.Sound = false;
    again.Console = false;
    try {
        content::GameSession second(again);
        FAIL() << "a second game started";
    } catch (const engine::Error& error) {
        EXPECT_NE(std::string(error.what()).find("another game"), std::string::npos) << error.what();
    }
}

TEST_F(Playtest, TheStartScreenShowsTheTitle) {
    Boot({}, true);
    Frames(2);
    const auto picture = SavePicture("start-screen");
    // SavePicture returns an empty path on failure, and file_size would throw on that, so the test
    // stops here first.
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}
