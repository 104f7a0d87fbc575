/*
 * Hands out the process-wide damage ports that hit entities call through.
 */
#include "game/character/damage/damage_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::character::damage {

DamagePorts& GameDamagePorts() { return core::ProcessInstance<DamagePorts>(); }

}  // namespace game::character::damage
