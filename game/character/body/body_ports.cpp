/*
 * Holds the process's one table of ports, built on the first call and renewed empty at the same
 * address, keeping references valid.
 */
#include "game/character/body/body_ports.h"

#include <new>

#include "engine/base/process_state.h"

namespace game::character::body {

BodyPorts& Ports() {
    static BodyPorts* ports = [] {
        auto* made = new BodyPorts();
        engine::RegisterProcessState([made] {
            made->~BodyPorts();
            new (made) BodyPorts();
        });
        return made;
    }();
    return *ports;
}

}  // namespace game::character::body
