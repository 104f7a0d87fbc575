#pragma once
// NPCListScriptable: the list of the people lent out now, shared by the sector stash and the
// population director. Every humanoid person is on it while it is lent.

#include "engine/base/ref.h"
#include "game/core/objects/list_asset.h"

namespace game::city::people {

class BaseNPC;

class NPCListScriptable : public core::BaseListScriptable<engine::Ref<BaseNPC>> {};

/// The game's one list of lent people (process state: a fresh game starts with an empty one).
NPCListScriptable& SpawnedNPCsList();

}  // namespace game::city::people
