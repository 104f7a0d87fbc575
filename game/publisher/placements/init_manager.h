#pragma once
// InitManager: the start-up that follows the plugin's answer to "800". The handshake itself is sent
// by InstallPublisher before the first scene loads; its stored action is InitSucced, which runs
// StartGame once a process: the information board is allowed, the banner and timed-advert clocks
// run and the start screen's more-games object shows when the plugin has a more-games page.
//
// A start screen may carry an InitManager to name its more-games object (m_MoGame); without one the
// start-up still runs.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game::publisher {

class InitManager final : public engine::Component {
public:
    /// The start screen's InitManager, or nullptr.
    static InitManager* Current();
    engine::Ref<engine::SceneObject> m_MoGame;

    /// The init action: StartGame, and the "Healthy" progress pair after a successful start.
    static void InitSucced();
    /// Runs at most once a process.
    static void StartGame();
    static void Func() { StartGame(); }
    /// Sends "902": the more-games page (the start screen's button).
    static void Call902();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game::publisher
