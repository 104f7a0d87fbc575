#pragma once
// Playtest: boots the real game without a window (or with an offscreen one) on a simulated clock,
// in a fresh data folder, presses real keys and touches through the input injector, and fails on
// any error line or caught exception that the test did not announce with ExpectError.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/session/game_session.h"

namespace play {

class Playtest : public ::testing::Test {
protected:
    Playtest();
    ~Playtest() override;

    /// Starts the game (in `scene`, or the start scene). `window`: an offscreen window, for pictures.
    /// `development`: as with --development (developer keys).
    content::GameSession& Boot(const std::string& scene = {}, bool window = false, bool development = false);
    /// Ends the game as closing the window would; the data folder stays for a second boot.
    void Shutdown();
    content::GameSession& Game() { return *session; }
    engine::World& World();
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void Frames(int count);
    void Seconds(double seconds);
    /// A key press for one frame, by the name of bindings.json ("W", "Space", "Escape").
    void Tap(const std::string& key);

    /// Draws the next frame and writes it as a PNG (needs Boot with a window). The folder comes from
    /// $KESTREL_PICTURE_DIR, else the temp folder's kestrel-play. Returns the file, empty on failure.
    std::filesystem::path SavePicture(const std::string& name);

    /// The story's quests run: a test of the story sets this before Boot. Other play tests boot
    /// without quests, so no dialog pauses them and no quest beacon stands in their way.
    bool Story = false;

    /// Keeps the city's traffic and walkers out of `radius` metres round the hero: for tests of
    /// something else that need a still street (blasts, pools, ropes, a drive and a jump).
    void StillStreet(float radius = 70);

    /// An error line containing `text` is part of this test; it is not a failure.
    void ExpectError(const std::string& text) { expected.push_back(text); }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<content::GameSession> session;
    std::vector<std::string> expected;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace play
