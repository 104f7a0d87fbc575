/*
 * Keeps one Ports object for the process and rebuilds it in place on a reset, so references to it
 * stay valid.
 */
#include "game/core/ports.h"

#include <new>

#include "engine/base/process_state.h"

namespace game::core {

Ports& GamePorts() {
    static Ports* ports = [] {
        auto* made = new Ports();
        engine::RegisterProcessState([made] {
            made->~Ports();
            new (made) Ports();
        });
        return made;
    }();
    return *ports;
}

}  // namespace game::core
