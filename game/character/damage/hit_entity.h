#pragma once
// HitEntity: everything that can be hurt (bodies, NPC statuses, vehicles, driver seats, ragdolls,
// explosive props). It holds the health, the side, the defence table and the record of the last
// hit. Every hit passes through the virtual OnHit and every death through OnDie; subclasses extend
// both and call the base first.
//
// A dead entity ignores hits, so it is killed and reported to the entity registry exactly once per
// life. `Immortal` records and shows hits but changes nothing; `HpMax` (the player's invincibility)
// keeps the health and refuses death but still raises the hit events.

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/defence.h"
#include "game/character/damage/faction.h"
#include "game/character/damage/weapon_name_list.h"
#include "game/character/stats/character_stat.h"

namespace engine {
class Collider;
}

namespace game::character::damage {

class HitEntity : public engine::Component {
public:
    /// (damage after defence, attacker or nullptr)
    using ApplyDamage = engine::Signal<float, HitEntity*>;
    /// (attacker or nullptr)
    using HealthChagedEvent = engine::Signal<HitEntity*>;
    using AliveStateChagedEvent = engine::Signal<>;

    /// The tag of the player's objects; only the player listens for the invincibility notice.
    static constexpr const char* PlayerTag = "Player";

    /// Raised after a hit that reached the health, with the damage after defence.
    ApplyDamage DamageEvent;
    bool HpMax = false;
    damage::Faction Faction = damage::Faction::NoneFaction;
    engine::Ref<engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;
    engine::Vec3 LastHitVector{0};
    float LastDamage = 0;
    engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    /// Kept up to date by bodies that have a water sensor.
    bool IsInWater = false;
    stats::CharacterStat Health{"Health", 100, 0};
    bool Dead = false;
    /// Set by an ability just before it kills (the super kick writes SuperKick).
    WeaponNameList KilledByAbillity = WeaponNameList::None;
    damage::Defence Defence;
    float ExperienceForAKill = 100;
    /// Local offset (right, up, forward) of the point others aim at.
    engine::Vec3 NpcShootVectorOffset{0};
    HealthChagedEvent OnHitEvent;
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;
    /// Read by subclasses; no behaviour here.
    bool IsDebug = false;

    HitEntity();

    /// Alive again; with `setUpHealth` (and not invincible) at full health. Drops every DiedEvent
    /// listener, so listeners attach after it.
    virtual void Initialization(bool setUpHealth);
    /// Called by water sensors every step while under water. Nothing here.
    virtual void Drowning(float waterHeight, float drowningDamageCounter) {}
    /// Only when dead: full health, alive, raises ResurrectedEvent. DiedEvent listeners stay.
    virtual void Resurrect();
    /// A scripted kill: an Instant hit of twice the current health.
    virtual void Die();
    virtual void Die(HitEntity* lastHitOwner);
    /// `defenceReduction` is the attacker's defence piercing, taken off the defence row.
    virtual void OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                       engine::Vec3 hitVector, float defenceReduction);
    virtual void SpecifficEffect(engine::Vec3 hitPos);
    /// Heals when alive and hurt. Answers whether the pickup was used up: never, here.
    virtual bool OnHealthPickUp(float hp);
    /// For clip and script events: calls OnDie.
    virtual void OnDieEventCaller();
    virtual void OnDie();

    /// The table that reduces this entity's hits: its own Defence; a driver's seat uses its
    /// driver's.
    virtual const damage::Defence& DefenceTable() const { return Defence; }

    bool IsDead() const { return Dead; }
    /// The aim point's offset in world axes.
    engine::Vec3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(engine::Vec3 offset) { NpcShootVectorOffset = offset; }
    /// Whether a hit of `damage` would take all the health.
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    /// Listener of the invincibility notice: on sets it, off clears it unless a gift still runs.
    void HPBuff(bool on);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace game::character::damage
