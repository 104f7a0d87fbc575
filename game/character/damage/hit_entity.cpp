/*
 * Carries a hit from its raw damage through defence and health to death and the signals that
 * report it. OnHit reduces the damage, records the hit, changes Health and calls OnDie once
 * nothing is left; the scripted Die takes the same path. OnDie sets Dead, which blocks further
 * hits until Initialization or Resurrect clears it and registers the entity again. Invincibility
 * is read from the damage ports at start and then follows the game event.
 */
#include "game/character/damage/hit_entity.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/damage_ports.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/events/messager.h"

namespace game::character::damage {

using city::entities::EntityManager;

namespace {
// Room reserved up front, not a limit: the table can grow past it.
constexpr int DefenceRows = 10;
constexpr const char* DieMessage = "OnDieEventCaller";
}  // namespace

HitEntity::HitEntity() {
    ListenFor(DieMessage, [this](const engine::MessageArgument&) { OnDieEventCaller(); });
}

void HitEntity::OnCreate() { Defence.Init(DefenceRows); }

void HitEntity::OnStart() {
    if (!Owner().CompareTag(PlayerTag)) return;
    core::Messager::AddListener(core::GameEvent::ChangeInvincibleState, *this, &HitEntity::HPBuff);
    const auto& ports = GameDamagePorts();
    // An unfilled port counts as no running gift.
    HpMax = ports.CheckInvincibleState && ports.CheckInvincibleState();
    engine::log::Info("目前玩家的无敌状态为：{}", HpMax ? "True" : "False");
}

void HitEntity::OnDestroy() {
    core::Messager::RemoveListener(core::GameEvent::ChangeInvincibleState, *this, &HitEntity::HPBuff);
}

void HitEntity::HPBuff(bool on) {
    const auto& ports = GameDamagePorts();
    if (on)
        HpMax = true;
    else if (!(ports.CheckInvincibleState && ports.CheckInvincibleState()))
        HpMax = false;
}

void HitEntity::Initialization(bool setUpHealth) {
    Dead = false;
    // Listeners from an earlier life would otherwise fire again at the next death.
    DiedEvent.Clear();
    if (setUpHealth && !HpMax) Health.Setup();
    EntityManager::Instance().Register(*this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    EntityManager::Instance().Register(*this);
    ResurrectedEvent.Raise();
}

void HitEntity::Die() { Die(nullptr); }

// With 80 health the hit is 160; an Instant row of 0.5 leaves 80, which still kills.
void HitEntity::Die(HitEntity* lastHitOwner) {
    // Twice the health, so that the kill runs through OnHit with its records and reactions; an
    // Instant row above 0.5, Immortal or invincibility survive it.
    OnHit(DamageType::Instant, lastHitOwner, 2 * Health.Current, engine::Vec3(0), engine::Vec3(0), 0);
}

void HitEntity::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                      engine::Vec3 hitVector, float defenceReduction) {
    if (Dead) return;
    const float row = DefenceTable().GetValue(damageType);
    // Piercing lowers the row but not below zero. A row of 0.6 against a reduction of 0.2 leaves
    // 0.4, so 50 damage becomes 30; a reduction of 0.6 or more lets all 50 through.
    const float defence = row > defenceReduction ? row - defenceReduction : 0;
    damage -= defence * damage;

    // The record is written before any signal is raised, so listeners and OnDie can read who
    // struck, how hard and with what.
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        if (HpMax)
            Health.Change(0, true);
        else
            Health.Change(-damage, false);
        OnHitEvent.Raise(owner);
        // Death is handled before DamageEvent, so for a fatal hit its listeners run after OnDie
        // and can find Dead already set.
        if (Health.Current <= 0) OnDie();
        DamageEvent.Raise(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(engine::Vec3 hitPos) {
    const auto& ports = GameDamagePorts();
    switch (HitEffect) {
        case HitEffectType::Blood:
            if (ports.EmitBlood) ports.EmitBlood(hitPos);
            break;
        case HitEffectType::Sparks:
            if (ports.EmitSparks) ports.EmitSparks(hitPos);
            break;
    }
}

// The answer is false even when health was restored, so a subclass that uses up pickups has to
// give its own.
bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDieEventCaller() { OnDie(); }

void HitEntity::OnDie() {
    if (Dead || HpMax) return;
    // Set before the registry and the listeners are told, so a hit or a second OnDie coming from
    // them returns early.
    Dead = true;
    EntityManager::Instance().OnDeath(*this);
    DiedEvent.Raise();
}

// Turns the local offset with the owner's axes: an offset of (0, 1.5, 0) gives 1.5 along the
// owner's up direction, whichever way it leans.
engine::Vec3 HitEntity::NPCShootVectorOffset() const {
    const auto& o = Owner();
    return o.Right() * NpcShootVectorOffset.x + o.Up() * NpcShootVectorOffset.y + o.Forward() * NpcShootVectorOffset.z;
}

}  // namespace game::character::damage
