#pragma once
// WaitingPanelController: shows a "please wait" panel while a slow switch (the engine's quality
// level) runs. StartWaiting shows the panel, runs the action at the end of the next frame (so the
// panel has been drawn once) and keeps the panel up for ten frames in all.

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace game::core {

class WaitingPanelController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PanelWaiting;
    /// The frame number at which the panel goes; 0 while idle.
    float timer = 0;

    /// The registered controller, else the first one on an active object of the loaded scenes (then
    /// registered), else nullptr. An inactive controller could not run the deferred action.
    static WaitingPanelController* Instance();
    /// A pending action goes with this controller's scene.
    void StartWaiting(std::function<void()> action);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    engine::Routine RunAfterTwoFrames(std::function<void()> action);
};

}  // namespace game::core
