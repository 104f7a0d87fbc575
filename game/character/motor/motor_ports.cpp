/*
 * Gives callers one process-wide MotorPorts, by reference to fill or read.
 */
#include "game/character/motor/motor_ports.h"

#include "game/core/objects/registered_instance.h"

namespace game::character::motor {

MotorPorts& GameMotorPorts() { return core::ProcessInstance<MotorPorts>(); }

}  // namespace game::character::motor
