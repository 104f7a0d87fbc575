#pragma once
// MApplication: the selection that survives scene switches for the whole run: the chosen level and
// the state the menu opens in next. Nothing resets it at a scene switch; a fresh game in the same
// process starts over (level 1, no menu state).
//
// Its first use asks the device never to blank the screen while the game runs.

#include "game/core/flow/flow_constants.h"

namespace game::core {

class MApplication {
public:
    /// The level of the level mode; starts at 1.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    /// Written by a LoadSceneController without a loader. The menu's pre-setter reads it when the
    /// menu opens, once that pre-setter exists; nothing reads it yet.
    static Constants::MenuState MenuState();
    static void SetMenuState(Constants::MenuState state);
    /// An instance that carries nothing, made on first use.
    static MApplication& instance();

private:
    struct State;
    static State& Shared();
};

}  // namespace game::core
