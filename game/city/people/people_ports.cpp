/*
 * Holds the two process-wide objects of the city's people, each built on first use and reset for a
 * fresh game.
 */
#include "game/city/people/people_ports.h"

#include <new>

#include "engine/base/process_state.h"
#include "game/city/people/npc_list.h"

namespace game::city::people {

PeoplePorts& Ports() {
    static PeoplePorts* ports = [] {
        auto* made = new PeoplePorts();
        // Rebuilt in the same storage, so references handed out earlier by Ports() still point at
        // the live object.
        engine::RegisterProcessState([made] {
            made->~PeoplePorts();
            new (made) PeoplePorts();
        });
        return made;
    }();
    return *ports;
}

NPCListScriptable& SpawnedNPCsList() {
    static NPCListScriptable* list = [] {
        auto* made = new NPCListScriptable();
        engine::RegisterProcessState([made] { made->Clear(); });
        return made;
    }();
    return *list;
}

}  // namespace game::city::people
