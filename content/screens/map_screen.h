#pragma once
// The map: the map camera with its plane carrying the city's map picture (baked from the city; the
// city's outline when the picture is missing), the player's own mark and marker, and the full map
// page of the pause screen (a square that pans, zooms and takes a long press for the user's mark).

namespace engine {
class SceneObject;
}

namespace game::interface {
class MiniMap;
}

namespace content::screens {

struct Hud;

/// Builds "MiniMapRig" in the world and binds it to the HUD's round map; returns the map.
game::interface::MiniMap& BuildMiniMap(engine::SceneObject& canvas, const Hud& hud);
/// Builds the full map page "Map" under `pages` and binds its picture to the map.
engine::SceneObject& BuildFullMapPage(engine::SceneObject& pages, game::interface::MiniMap& map);

}  // namespace content::screens
