#pragma once
// The screens sheets: every screen and panel of the menu and the game scene, drawn in the real
// scenes at 1280x720, 1024x768 and 2560x1080 (screen-<size>-<panel>.png).

#include <filesystem>
#include <string>

namespace gallery {

/// Draws the screens whose sheet name contains `filter`; returns how many failed, adds to `drawn`.
int DrawScreens(const std::filesystem::path& folder, const std::string& filter, int& drawn);

}  // namespace gallery
