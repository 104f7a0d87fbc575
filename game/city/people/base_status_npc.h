#pragma once
// BaseStatusNPC: the damageable part of a person of the city, on the body's root beside its
// BaseNPC. Every hit with an attacker alarms the people within 20 m; alarms reach the body, which
// decides whom to fight. A hard contact (10 m/s along the normal, three times as hard against big
// dynamic things, twice from behind) hurts by its strength and knocks down; so does being carried
// faster than 8 m/s over a second, except in the first 2 s after the body is enabled. At death it
// drops a pickup 1 m to its right and goes back to its pool with its body and controller.

#include <memory>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/npc_status.h"
#include "game/core/objects/initable.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class SceneObject;
struct Contact;
}  // namespace engine

namespace game::city::people {

class BaseNPC;

class BaseStatusNPC : public character::damage::HitEntity, public entities::NpcStatus, public core::IInitable {
public:
    static constexpr float AlarmShoutRange = 20;
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float ContactKnockingTreshold = 10;
    static constexpr float MinVelocityToFall = 8;  ///< m/s over the ground.
    static constexpr float CheckSpeedTime = 2;     ///< s of no speed check after enabling.
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    /// The body beside this status (found at creation).
    BaseNPC* Npc() const { return baseNPC.Get(); }
    /// The robot that turns into a car is a person too; its drops differ.
    bool isTransformer = false;

    /// Pool loan: alive, at full health, registered.
    void Init() override;
    void DeInit() override {}

    void OnStatusAlarm(character::damage::HitEntity* disturber) override;
    bool IsCoward() const override;

    void OnHit(character::damage::DamageType damageType, character::damage::HitEntity* owner, float damage,
               engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override;
    /// At every death: a health pack when the player is at a quarter of its health or below, else
    /// money (an energy cell from the robot in the robot's game).
    virtual void DropPickup();
    /// The contact step: the contact's strength (along the normal, three times against big
    /// dynamic things, twice from behind), then OnContactImpact.
    virtual void OnHardContact(const engine::Contact& contact);
    /// A contact of strength `impact` with `other` at `point`: from 10 either way it hurts by
    /// |impact| (never heals), the driver of a car being the attacker, and knocks down.
    void OnContactImpact(float impact, engine::SceneObject& other, engine::Vec3 point, engine::Vec3 normal,
                         const engine::Contact* contact);
    /// What a knock-down does to this kind of person; none for the base.
    virtual void OnContactSpecific(const engine::Contact* contact) {}
    void VelocityCheck();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void SlowUpdate();

    engine::Ref<BaseNPC> baseNPC;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    engine::Vec3 lastPosition{0};
    float checkSpeedTimer = 0;
};

}  // namespace game::city::people
