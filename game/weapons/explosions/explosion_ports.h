#pragma once
// The calls of the explosion to the kinds of targets that live above the weapons: the city's NPC
// bodies and loose props and the vehicles. Each owning folder fills its entries when the game
// starts; an empty entry means that kind is not in the game (the target is only damaged, or left).
//
// Process state: a fresh game starts with empty ports.

#include <functional>

#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::weapons::explosions {

struct ExplosionPorts {
    /// An NPC body that is alive and may fall: it falls as a ragdoll pushed by `force`. Answers
    /// whether the entity is such a body (handled or not).
    std::function<bool(character::damage::HitEntity& entity, engine::Vec3 force)> RagdollNpc;
    /// The rigid body of the vehicle that owns a vehicle's status, or none when the entity is no
    /// vehicle's; `heavy` is set for a tank.
    std::function<engine::Rigidbody*(character::damage::HitEntity& entity, bool& heavy)> VehicleBody;
    /// Whether the object carries a loose prop (a pseudo-dynamic object).
    std::function<bool(engine::SceneObject& object)> IsProp;
    /// Turns the prop on the object into a loose physical body with that push.
    std::function<void(engine::SceneObject& object, engine::Vec3 force, engine::Vec3 torque)> ReplaceOnDynamic;
    /// The entity a body-part receiver stands for, or none when the entity is no receiver (the
    /// damage areas hit the body once, not each of its parts).
    std::function<character::damage::HitEntity*(character::damage::HitEntity& entity)> RerouteEntity;
};

ExplosionPorts& GameExplosionPorts();

}  // namespace game::weapons::explosions
