// Pictures of every control panel at 16:9 and 21:9, to compare with the interface's art. They are
// written to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as controls-<panel>-<size>.png.

#include <cstdlib>
#include <filesystem>

#include "content/session/game_session.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/vehicle_panels.h"
#include "play/playtest.h"
#include "tests/game/controls/controls_scene.h"

namespace {
using game::controls::Controls;
using game::controls::ControlsType;

// Runs one game session per screen size, opens each control panel in it and captures a picture to
// a PNG file. The checks cover only that the capture worked and the file has a plausible size;
// judging the look is left to whoever opens the pictures. The panels share the session of their
// size, so each shot starts from the state the one before it left.
class ControlsPictures : public play::Playtest {};

TEST_F(ControlsPictures, EveryPanelAtTwoScreenShapes) {
    const char* chosen = std::getenv("KESTREL_PICTURE_DIR");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "kestrel-play";
    std::filesystem::create_directories(folder);
    // The first two shots are pages 0 and 1 of the same Character panel; the vehicles use page 0.
    struct Shot {
        const char* name;
        ControlsType type;
        int page;
    } shots[] = {{"ground", ControlsType::Character, 0}, {"flight", ControlsType::Character, 1},
                 {"car", ControlsType::Car, 0},          {"moto", ControlsType::Moto, 0},
                 {"bike", ControlsType::Bike, 0},        {"tank", ControlsType::Tank, 0},
                 {"copter", ControlsType::Copter, 0},    {"mech", ControlsType::Mech, 0}};
    for (auto size : {glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(size.x);
        content::SessionOptions options;
        // A data folder per size, so the second session does not start from files the first one
        // wrote.
        options.DataDir = DataFolder() / std::to_string(size.x);
        options.Width = size.x;
        options.Height = size.y;
        options.SimulatedTime = true;
        options.Sound = false;
        options.Console = false;
        options.Story = false;
        // Lives for one pass of the loop, so the session of one size is gone before the next size
        // starts.
        content::GameSession game(options);
        controls_testing::LoadControlsScene(game.World());
        game.RunFrames(2);
        // Shown by their owners in play; on in the pictures to fix their places.
        game.World().Find("UI/Canvas/Game/Controls/Character/OnGroundControls/GetInButton")->SetActive(true);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            Controls::SetControlsSubPanel(shot.type, shot.page);
            // These buttons stay hidden until asked for, and the mech panel has just been opened
            // above.
            if (shot.type == ControlsType::Mech)
                game::controls::MechControlPanel::Instance().EnableToSideRotationButtons();
            // The get-out button as it shows after the vehicle's get-in time (tested apart).
            if (auto* getOut = game.World().Find(std::string("UI/Canvas/Game/Controls/") +
                                                 game::controls::ControlsTypeName(shot.type) + "/GetOutButton"))
                getOut->SetActive(true);
            // Frames have to run after the switch, or the capture would still hold the panel
            // before it.
            game.RunFrames(2);
            // For example controls-ground-1280x720.png; the size in the name keeps the two sets
            // apart in one folder.
            const auto file = folder / ("controls-" + std::string(shot.name) + "-" + std::to_string(size.x) + "x" +
                                        std::to_string(size.y) + ".png");
            game.RunFrames(1);
            // An ASSERT, because file_size below throws when the file does not exist.
            ASSERT_TRUE(game.World().Service<engine::Renderer>()->Capture(file.string()));
            EXPECT_GT(std::filesystem::file_size(file), 5000u);
        }
    }
}

}  // namespace
