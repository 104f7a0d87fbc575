/*
 * Supplies what the weapon kinds share: fallback numbers at start, the search for the wielder, the
 * cooldown test and the sounds. Init leaves the wielder in weaponOwner, and the cooldown compares
 * the game clock with lastAttackTime, which nothing in this code sets.
 */
#include "game/weapons/core/weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::weapons {

float Now() { return static_cast<float>(engine::Time::GameTime()); }

namespace {

// The nearest damageable entity on the object or above it.
HitEntity* NearestEntity(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (auto* entity = at->Get<HitEntity>()) return entity;
    return nullptr;
}

}  // namespace

void Weapon::OnStart() {
    if (AttackDistance <= 0) AttackDistance = Archetype == WeaponArchetype::Melee ? 1.0f : CameraFarClip();
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    HitEntity* found = NearestEntity(Owner());
    if (!found) {
        // With no entity above the weapon, the player is taken only if the weapon is under the
        // motorcycle or the player's entity is inactive; otherwise the owner stays empty.
        HitEntity* player = Ports().Player ? Ports().Player() : nullptr;
        const bool onMotorcycle = Ports().UnderMotorcycle && Ports().UnderMotorcycle(Owner());
        if (player && (onMotorcycle || !player->IsActiveAndEnabled())) found = player;
    }
    // The port may answer with another entity; a null answer leaves the weapon without an owner.
    if (found && Ports().RerouteEntity) found = Ports().RerouteEntity(*found);
    weaponOwner = found ? engine::Ref<HitEntity>(*found) : engine::Ref<HitEntity>();
}

void Weapon::SetWeaponOwner(HitEntity* newOwner) {
    weaponOwner = newOwner ? engine::Ref<HitEntity>(*newOwner) : engine::Ref<HitEntity>();
}

// With a delay of 0.5 and an attack at 10.0, the weapon still cools at 10.4 and is ready at 10.5.
bool Weapon::IsOnCooldown() const { return Now() - lastAttackTime < AttackDelay; }

void Weapon::PlaySound(engine::AudioSource* audioSource, const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Weapon::PlayHitSound(engine::Vec3 hitPosition) const {
    if (!SoundHit) return;
    if (auto* sounds = core::PointSoundManager::Instance()) sounds->Play3DSoundOnPoint(hitPosition, SoundHit);
}

}  // namespace game::weapons
