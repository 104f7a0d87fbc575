#pragma once
// GameplayUtils: pausing the game clock and taking screenshots.
//
// Pause sets the time scale to 0 (remembering the scale before the first of several pauses) and
// mutes the in-game sounds (SoundManager's GameSoundMuted); resume unmutes and restores the remembered scale
// (1 when the game was never paused). Nothing resets the remembered scale at a scene switch.

#include <functional>
#include <string>

namespace game::core {

class GameplayUtils {
public:
    /// True exactly while the game clock's scale is 0.
    static bool OnPause();
    static void PauseGame();
    static void ResumeGame();

    /// Writes the picture of the main camera at `superSize` times the screen (below 1 counts as 1)
    /// into the data folder as "screen-WxH-yyMMdd-hhmmss.png", the hour on the 12-hour clock. The
    /// path is logged once the file is written; a failed capture logs an error with the path.
    /// Returns the path, empty on failure.
    static std::string PerformScreenshot(int superSize = 0);
    /// The file in `folder` for a screen of width x height pixels and a factor (below 1 counts as 1).
    static std::string ScreenshotPath(const std::string& folder, int width, int height, int superSize);

    /// The scale remembered at the last pause.
    static float CurrentTimeScale();
};

}  // namespace game::core
