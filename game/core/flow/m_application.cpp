/*
 * Holds the selection in a single State that no scene owns. Each accessor goes through Shared(),
 * so whichever is called first creates the state and asks the device to stay awake.
 */
#include "game/core/flow/m_application.h"

#include "engine/base/process_state.h"
#include "engine/platform/platform_info.h"

namespace game::core {

struct MApplication::State {
    int CurrentLevel = 1;
    Constants::MenuState MenuState = Constants::MenuState::None;
    bool AwakeAsked = false;
    // Can be held by value because State is defined here, after MApplication is complete.
    MApplication Instance;
};

MApplication::State& MApplication::Shared() {
    static State* state = [] {
        auto* made = new State();
        // Resetting the whole struct also clears AwakeAsked, so the next access asks the device
        // again.
        engine::RegisterProcessState([made] { *made = State(); });
        return made;
    }();
    if (!state->AwakeAsked) {
        // A phone must not dim while the player watches a cut scene or a long load.
        state->AwakeAsked = true;
        engine::Platform::SetKeepAwake(true);
    }
    return *state;
}

int MApplication::CurrentLevel() { return Shared().CurrentLevel; }
void MApplication::SetCurrentLevel(int level) { Shared().CurrentLevel = level; }
Constants::MenuState MApplication::MenuState() { return Shared().MenuState; }
void MApplication::SetMenuState(Constants::MenuState state) { Shared().MenuState = state; }
MApplication& MApplication::instance() { return Shared().Instance; }

}  // namespace game::core
