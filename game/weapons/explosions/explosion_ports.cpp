/*
 * Hands out the one process-wide table of port functions, created through the shared instance
 * registry.
 */
#include "game/weapons/explosions/explosion_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::weapons::explosions {

ExplosionPorts& GameExplosionPorts() { return core::ProcessInstance<ExplosionPorts>(); }

}  // namespace game::weapons::explosions
