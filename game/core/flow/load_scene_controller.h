#pragma once
// LoadSceneController: the scene switch behind a menu or benchmark button. Load() switches after
// Delay seconds of game time (never inside the call, even at 0).
//
// With a Loader the switch goes through the loading screen: when the plain entry "mFirstGameCheck"
// is 1 the publisher is first asked for its loading advertisement (the load goes on at once either
// way); MenuState is not applied on this path. Without one the main thread stalls for 500 ms (the
// old screen stays up, no frame is drawn), MenuState (unless None) is handed to MApplication, and
// the scene replaces the current one at the end of the frame.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/flow/flow_constants.h"

namespace game::core {

class AsyncSceneLoader;

class LoadSceneController final : public engine::Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    /// May be none.
    engine::Ref<AsyncSceneLoader> Loader;
    /// Seconds of game time.
    float Delay = 0;

    void Load();

private:
    void DelayLoad();
};

}  // namespace game::core
