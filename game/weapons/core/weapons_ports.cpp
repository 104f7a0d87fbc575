/*
 * Holds the process-wide ports of the weapons, and answers whether two sides are friendly and how
 * far the camera sees, each with a fallback for when its source is absent.
 */
#include "game/weapons/core/weapons_ports.h"

#include "engine/base/process_state.h"
#include "engine/render/camera.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/entity_manager.h"

namespace game::weapons {

WeaponsPorts& Ports() {
    static WeaponsPorts ports;
    // Registers the reset once, however often Ports is called. The reset assigns in place, so
    // references handed out earlier stay valid.
    static const bool registered = [] {
        engine::RegisterProcessState([] { ports = WeaponsPorts{}; });
        return true;
    }();
    (void)registered;
    return ports;
}

bool AreFriendly(Faction a, Faction b) {
    // The relation table is the city's; it answers once the factions are loaded.
    auto& relations = city::entities::EntityManager::Ports().GetRelations;
    if (relations) return relations(a, b) == city::entities::Relations::Friendly;
    // Without the relation table only members of the same faction are friendly.
    return a == b;
}

// A null on either side counts as not friendly.
bool AreFriendly(const HitEntity* a, const HitEntity* b) { return a && b && AreFriendly(a->Faction, b->Faction); }

float CameraFarClip() {
    auto* director = camera::CameraManager::Instance();
    if (director && director->QuendaCamera) return director->QuendaCamera->FarClip;
    if (auto* main = engine::Camera::Main()) return main->FarClip;
    return 1000;
}

}  // namespace game::weapons
