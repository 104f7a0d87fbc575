#include "game/character/damage/damage_ports.h"

#include "engine/base/process_state.h"

namespace game::character::damage {

DamagePorts& GameDamagePorts() {
    static DamagePorts ports;
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = DamagePorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

}  // namespace game::character::damage
