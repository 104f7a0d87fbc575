#pragma once
// The game scene's sides: the faction manager with the faction table of resources/city, showing the
// wanted level on the HUD's stars. In a development run, holding M and pressing U commits a crime
// (one police point, half a star), to watch the stars rise and, 20 s after the last, fade.

namespace engine {
class SceneObject;
}

namespace content::city {

/// Adds the faction manager to `services`; it finds the HUD's stars when the scene starts.
void InstallFactions(engine::SceneObject& services, bool development);

}  // namespace content::city
