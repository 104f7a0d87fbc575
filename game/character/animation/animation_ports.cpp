/*
 * Hands out one shared set of ports, created on first use.
 */
#include "game/character/animation/animation_ports.h"

#include <new>

#include "engine/base/process_state.h"

namespace game::character::animation {

AnimationPorts& Ports() {
    static AnimationPorts* ports = [] {
        auto* made = new AnimationPorts();
        engine::RegisterProcessState([made] {
            // Rebuilding in the same storage empties the entries while references already handed
            // out stay valid.
            made->~AnimationPorts();
            new (made) AnimationPorts();
        });
        return made;
    }();
    return *ports;
}

}  // namespace game::character::animation
