#pragma once
// What the entity registry asks of a person's damageable status: the registry's alarms and
// queries pick the people out of everything registered by this interface, which the status of the
// city's people implements beside its damage base.

namespace game::character::damage {
class HitEntity;
}

namespace game::city::entities {

class NpcStatus {
public:
    virtual ~NpcStatus() = default;
    /// Somebody disturbed the person; it decides against whom it turns (none of its friends).
    virtual void OnStatusAlarm(character::damage::HitEntity* disturber) = 0;
    /// A coward answers every alarm within its range, whoever was hurt.
    virtual bool IsCoward() const = 0;
};

}  // namespace game::city::entities
