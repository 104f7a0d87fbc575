#pragma once
// The calls that bodies and ragdolls make to folders above the character: pickups, quests, the
// player's owner and the player's control. Each owning folder fills its entries when the game
// starts; an empty entry does nothing (a unit test, or a scene without that service).
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

#include "engine/math/types.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/faction.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::character::body {

class Human;

struct BodyPorts {
    // Pickups, placed from their pools.
    std::function<void(engine::Vec3 at)> GenerateMoneyOnPoint;
    /// `size` -1 picks a random size.
    std::function<void(engine::Vec3 at, int size)> GenerateHealthPackOnPoint;
    std::function<void(engine::Vec3 at, int ammoType)> GenerateBulletsOnPoint;

    /// The quests' notice of a body's death (killer may be none).
    std::function<void(engine::Vec3 at, damage::Faction faction, damage::HitEntity& victim, damage::HitEntity* killer)>
        NpcKilledEvent;
    /// Alarms the people within `range` of `point` that `disturber` hit `victim` (the city's
    /// registry; at most once per 2 s per disturber).
    std::function<void(damage::HitEntity& disturber, damage::HitEntity& victim, engine::Vec3 point, float range)>
        OverallAlarm;

    /// The player's owner: the death ragdoll for the kind of the last hit (may be none), the
    /// ragdoll kept for the player's body, and the player's entity (its health decides drops).
    std::function<const engine::Template*(damage::DamageType lastHit)> GetSpecificRagdoll;
    std::function<engine::SceneObject*()> PlayerRagdoll;
    std::function<damage::HitEntity*()> Player;
    /// Whether the player has a clear line of sight to the point.
    std::function<bool(engine::Vec3 point)> PlayerSeesPoint;

    /// The driver of the vehicle that `other` belongs to, or none (the vehicles' statuses).
    std::function<damage::HitEntity*(engine::SceneObject& other)> VehicleDriver;
    /// A transforming robot in its car form is never ragdolled.
    std::function<bool(Human& body)> InCarForm;

    /// The player's control, at the end of a ragdoll episode: face the way the body stands and
    /// take the controls again.
    std::function<void(Human& player)> ResetRotation;
    std::function<void(Human& player, bool enabled)> SetPlayerEnabled;
};

BodyPorts& Ports();

}  // namespace game::character::body
