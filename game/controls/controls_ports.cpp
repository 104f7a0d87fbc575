/*
 * Hands out one shared set of ports, created on first use along with a single registered reset
 * that empties it.
 */
#include "game/controls/controls_ports.h"

#include "engine/base/process_state.h"

namespace game::controls {

ControlsPorts& GameControlsPorts() {
    static ControlsPorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = ControlsPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

}  // namespace game::controls
