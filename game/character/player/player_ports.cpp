/*
 * Builds the player's port table on the first call, then empties it in place for a fresh game, so
 * references to it stay valid.
 */
#include "game/character/player/player_ports.h"

#include <new>

#include "engine/base/process_state.h"

namespace game::character::player {

PlayerPorts& Ports() {
    static PlayerPorts* ports = [] {
        auto* made = new PlayerPorts();
        engine::RegisterProcessState([made] {
            made->~PlayerPorts();
            new (made) PlayerPorts();
        });
        return made;
    }();
    return *ports;
}

}  // namespace game::character::player
