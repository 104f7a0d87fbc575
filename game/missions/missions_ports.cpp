/*
 * Holds the process-wide ports through which quest code reaches other folders.
 */
#include "game/missions/missions_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::missions {

MissionsPorts& GameMissionsPorts() { return core::ProcessInstance<MissionsPorts>(); }

}  // namespace game::missions
