#pragma once
// The templates of the city's people: a civilian body in each of the twelve looks with its own
// ragdoll, and the calm controllers (standing and sidewalk walker) they exchange through the pool.
// The fighting controller is not among a civilian's controllers yet: alarms and hits leave a
// civilian calm (knocked down, it gets up and walks on).

#include "engine/scene/template.h"

namespace content::people::npc {

/// "Civilian" + look name: a civilian of the look (index modulo the count).
const engine::Template& CivilianTemplate(int look);
/// "CivilianRagdoll" + look name: its ragdoll, in the same clothes.
const engine::Template& CivilianRagdoll(int look);
/// "SimpleHumanoidController" and "PedestrianHumanoidController", each with its front sensor.
const engine::Template& SimpleControllerTemplate();
const engine::Template& PedestrianControllerTemplate();

}  // namespace content::people::npc
