#pragma once
// The loading screen: a full-screen panel with the title, a bar and the percentage, driven by the
// AsyncSceneLoader on it. It starts hidden; the menu's panel switcher shows it.

namespace engine {
class SceneObject;
}
namespace game::core {
class AsyncSceneLoader;
}

namespace content::screens {

/// Builds the screen under `canvas` (an overlay) as "LoadingPanel".
game::core::AsyncSceneLoader& BuildLoadingScreen(engine::SceneObject& canvas);

}  // namespace content::screens
