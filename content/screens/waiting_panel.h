#pragma once
// The "please wait" panel over a scene with a quality manager, and its controller.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds "WaitingPanel" (hidden) under `canvas` and a WaitingPanelController on `canvas`.
void BuildWaitingPanel(engine::SceneObject& canvas);

}  // namespace content::screens
