/*
 * Binds a pooled hit-box to whoever sits at the wheel and routes the seat's hits and death. Init
 * wipes the last use, then looks for a traffic figure first and the player's body second, and the
 * references it stores decide every later call. OnHit filters a hit and sends it on or takes it
 * here, and OnDie ends the driver before the object goes back to the pool.
 */
#include "game/character/driver/driver_status.h"

#include "engine/scene/scene_object.h"
#include "game/character/driver/driver_ports.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/driver/dummy_driver.h"

namespace game::character::driver {

namespace {
// Copies two numbers, not a link: afterwards the seat's health and the driver's run apart.
void TakeHealth(damage::HitEntity& into, const damage::HitEntity& from) {
    into.Health.Max = from.Health.Max;
    into.Health.Current = from.Health.Current;
}
}  // namespace

void DriverStatus::Init(engine::SceneObject& driver, bool Vulnerable) {
    Initialization(true);
    InArmoredVehicle = !Vulnerable;
    Dead = false;
    // Both references are cleared first because the branches below may return without setting
    // them, and a reused seat would then answer for its former driver.
    playerScript.Reset();
    defenceSource.Reset();
    IsPlayer = false;
    dummyDriver = driver.Get<vehicles::DummyDriver>();
    if (vehicles::DummyDriver* dummy = dummyDriver.Get()) {
        if (HitEntity* status = dummy->DriverNPCStatus()) {
            TakeHealth(*this, *status);
            defenceSource = status;
            Faction = status->Faction;
        }
        return;
    }
    // The player's body is the damage base on an object tagged as the player.
    HitEntity* player = driver.CompareTag(PlayerTag) ? driver.Get<HitEntity>() : nullptr;
    if (!player) return;
    playerScript = player;
    TakeHealth(*this, *player);
    defenceSource = player;
    IsPlayer = true;
    Faction = player->Faction;
}

void DriverStatus::OnHit(damage::DamageType damageType, HitEntity* owner, float damage, engine::Vec3 hitPos,
                         engine::Vec3 hitVector, float defenceReduction) {
    const auto& ports = GameDriverPorts();
    const bool robot = IsPlayer && ports.PlayerIsTransformer && ports.PlayerIsTransformer();
    // The shield comes before the crime report, so a hit the armour stops is not reported either.
    // Instant damage passes any armour.
    if (damageType != damage::DamageType::Instant && InArmoredVehicle && !robot) return;
    if (owner && owner->Faction == damage::Faction::Player && ports.PlayerAttackHuman) ports.PlayerAttackHuman(*this);
    if (IsPlayer) {
        if (HitEntity* player = playerScript.Get())
            player->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

const damage::Defence& DriverStatus::DefenceTable() const {
    const HitEntity* source = defenceSource.Get();
    // Once the source is gone or was never set, the seat's own table answers.
    return source ? source->Defence : Defence;
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    if (IsPlayer) {
        if (const auto& dieInCar = GameDriverPorts().DieInCar) dieInCar();
    } else if (vehicles::DummyDriver* dummy = dummyDriver.Get()) {
        // A seat made alive for neither a traffic driver nor the player has nobody to kill.
        dummy->DriverDie();
    }
    // Returning to the pool comes last, after the driver's death has been passed on.
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

}  // namespace game::character::driver
