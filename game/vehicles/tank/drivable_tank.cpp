/*
 * Tells whether the tank stands on the ground and passes a collision hit to a person it touches.
 */
#include "game/vehicles/tank/drivable_tank.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/character/driver/driver_status.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/base_status_npc.h"

namespace game::vehicles::tank {

void DrivableTank::CheckLocationOnGround() {
    OnGround = false;
    // One grounded wheel on either side is enough.
    for (const auto* side : {&WheelCollidersLeft, &WheelCollidersRight})
        for (const auto& wheel : *side)
            if (wheel && wheel->IsGrounded()) OnGround = true;
}

void DrivableTank::OnContactSpecific(const engine::Contact& contact) {
    // The first point is read below, so a contact without points must stop here.
    if (contact.PointCount() == 0) return;
    engine::SceneObject& other = contact.Other->Owner();
    // Searches upward because the collider that was struck may sit on a child object of the
    // person.
    auto* person = other.GetInParent<city::people::BaseStatusNPC>();
    if (!person) return;
    const engine::ContactPoint& first = contact.Points()[0];
    person->OnHit(character::damage::DamageType::Collision, CurrentDriver.Get(), CrushDamage, first.Point, first.Normal,
                  0);
}

}  // namespace game::vehicles::tank
