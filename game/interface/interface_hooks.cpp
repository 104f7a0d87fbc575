/*
 * Keeps the one set of hooks in the process instance, shared by every caller.
 */
#include "game/interface/interface_hooks.h"

#include "game/core/objects/registered_instance.h"

namespace game::interface {

InterfaceHooks& Hooks() { return core::ProcessInstance<InterfaceHooks>(); }

}  // namespace game::interface
