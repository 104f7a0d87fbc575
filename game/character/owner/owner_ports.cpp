/*
 * Gives access to the player's port table, one for the process.
 */
#include "game/character/owner/owner_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::character::owner {

OwnerPorts& Ports() { return core::ProcessInstance<OwnerPorts>(); }

}  // namespace game::character::owner
