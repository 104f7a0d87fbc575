/*
 * Gives access to the shared combo ports and finds the player's body in a world by its tag.
 */
#include "game/character/combos/combo_ports.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/core/objects/registered_instance.h"

namespace game::character::combos {

ComboPorts& Ports() { return core::ProcessInstance<ComboPorts>(); }

player::Player* FindPlayerBody(engine::World& world) {
    // Tagged objects without a Player are passed over, and the first match ends the search.
    for (auto* object : world.FindAllWithTag(damage::HitEntity::PlayerTag))
        if (auto* body = object->Get<player::Player>()) return body;
    return nullptr;
}

}  // namespace game::character::combos
