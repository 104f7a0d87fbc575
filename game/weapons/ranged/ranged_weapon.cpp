// RangedWeapon: start step, magazine, reserve, reload and attack state.
#include "game/weapons/ranged/ranged_weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/character/stats/stats_list.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::weapons {

using character::player::Player;
using character::stats::StatsList;

namespace {
// Reads the stat of the player the port names, not of the weapon's holder. Without a port or a
// player it gives 0, which leaves damage unchanged in SetPlayerStats.
float PlayerStat(StatsList stat) {
    auto* player = dynamic_cast<Player*>(Ports().Player ? Ports().Player() : nullptr);
    return player ? player->stats.GetPlayerStat(stat) : 0;
}
}  // namespace

void RangedWeapon::OnStart() {
    Weapon::OnStart();
    // The tangent turns the angle in degrees into the scatter radius at distance one: 5 degrees
    // gives about 0.087. It is taken once, so a later change of ScatterAngle to another nonzero
    // value does not alter the spread.
    maxScatterRadius = std::tan(ScatterAngle * 3.14159265f / 180);
    if (DebugLog) engine::log::Info(Owner().Name() + " scatter radius " + std::to_string(maxScatterRadius));
    if (!Muzzle) {
        if (auto* found = Owner().FindChild(MuzzleName))
            Muzzle = engine::Ref<engine::SceneObject>(*found);
        else
            engine::log::Error("Can't find Muzzle");
    }
    Archetype = WeaponArchetype::Ranged;
    // The weapon's own object stands in when no model is listed. OnFrame leaves that object alone,
    // because hiding it would switch off the weapon itself.
    if (WeaponObjects.empty()) WeaponObjects.emplace_back(Owner());
}

bool RangedWeapon::OwnerIsThePlayer() const { return player && player.Get() == WeaponOwner(); }

void RangedWeapon::Init() {
    Weapon::Init();
    // Set only when the holder is a Player, so this reference also serves as the test for the
    // shared reserve, the stamina count and the scatter stat.
    player = dynamic_cast<Player*>(WeaponOwner()) ? weaponOwner : engine::Ref<HitEntity>();
    // The player's weapons reload from the store's reserve of their kind; NPC weapons keep theirs.
    AmmoContainer.Reset();
    if (player)
        if (auto* store = ammo::AmmoManager::Instance())
            if (auto* container = store->GetContainer(AmmoType))
                AmmoContainer = engine::Ref<ammo::JointAmmoContainer>(*container);
    // An empty magazine is filled at once, without RechargeDelay. This has to follow the container
    // lookup, because the rounds are drawn from the reserve chosen there.
    if (IsCartridgeEmpty()) RechargeFinish();
    // Every draw starts from the authored damage, so the bonus applied below never compounds, even
    // when the holder draws the weapon again without putting it away.
    if (originTaken)
        Damage = originDamage;
    else
        originDamage = Damage;
    originTaken = true;
    // The player's own weapon, and one left without any owner, take the player's bonus.
    if (WeaponOwner() == player.Get()) SetPlayerStats(false);
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    // The owner must still be set here, since StorePlayerReserve saves nothing for a weapon
    // without one.
    Discharge();
    Damage = originDamage;
}

void RangedWeapon::OnDisable() {
    // A reload of a weapon put away is abandoned; the next Init refills an empty magazine.
    if (rechargeRoutine) StopRoutine(rechargeRoutine);
    rechargeRoutine = 0;
    IsRecharging = false;
}

int RangedWeapon::Reserve() const {
    // The container, when there is one, replaces the weapon's own counter. SetReserve makes the
    // same choice, so reads and writes meet in one place.
    if (const auto* container = AmmoContainer.Get()) return container->AmmoCount();
    return AmmoOutOfCartridgeCount;
}

void RangedWeapon::SetReserve(int count) {
    if (auto* container = AmmoContainer.Get())
        container->SetAmmoCount(count);
    else
        AmmoOutOfCartridgeCount = count;
}

void RangedWeapon::StorePlayerReserve() const {
    const auto* container = AmmoContainer.Get();
    // Only a reserve held in a container is saved, and only for the default player. If no port
    // names a default player, the current one is used for the comparison.
    if (!container || EnergyCost > 0 || !WeaponOwner()) return;
    HitEntity* defaultPlayer =
        Ports().DefaultPlayer ? Ports().DefaultPlayer() : (Ports().Player ? Ports().Player() : nullptr);
    if (WeaponOwner() == defaultPlayer) container->SaveAmmo();
}

int RangedWeapon::GetAmmoInCartrige() const {
    // Whole shots the stamina can pay for: 25 at a cost of 10 gives 2. Other holders fall through
    // to the magazine count.
    if (EnergyCost > 0)
        if (auto* body = dynamic_cast<Player*>(player.Get()))
            return static_cast<int>(body->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

int RangedWeapon::AmmoCount() const { return Reserve() + ammoInCartridgeCount; }

std::string RangedWeapon::AmmoCountText() const {
    if (!IsFiniteAmmo) return std::to_string(AmmoInCartridgeCount());
    return std::to_string(AmmoInCartridgeCount()) + " / " + std::to_string(Reserve());
}

bool RangedWeapon::FriendlyInLineOfFire() const {
    HitEntity* owner = WeaponOwner();
    if (!owner) return false;
    engine::Ray ray;
    bool haveRay = false;
    // The player is checked along the camera ray, where the shot is aimed. Other holders are
    // checked from the muzzle, or from the body without one, along the body's forward axis.
    if (dynamic_cast<Player*>(owner)) {
        if (auto* aim = TargetManager::Instance()) {
            ray = aim->GetCameraScreenPointToRay();
            haveRay = true;
        }
    } else {
        ray.Origin = Muzzle ? Muzzle->Position() : owner->Owner().Position();
        ray.Direction = owner->Owner().Forward();
        haveRay = true;
    }
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    engine::RaycastHit hit;
    if (haveRay && physics &&
        physics->Raycast(ray.Origin, ray.Direction, hit, AttackDistance,
                         engine::Layers::Bit(engine::Layers::NameToLayer("Character")))) {
        auto* entity = hit.Object ? hit.Object->Get<HitEntity>() : nullptr;
        // The holder's own body does not count as a friend in the way.
        if (entity && entity != owner && AreFriendly(entity->Faction, owner->Faction)) return true;
    }
    return false;
}

// The order of the checks is the order of precedence: a friend in the way outranks the attack
// delay, and the delay outranks a reload. The query has side effects, as it stamps
// LastGetStateTime, which keeps a big gun's model visible, and may start a reload when the
// magazine is empty.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Now();
    if (FriendlyInLineOfFire()) return RangedAttackState::ShootInFriendly;
    if (Now() - lastAttackTime < AttackDelay) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    CheckRecharge();
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

void RangedWeapon::CheckRecharge() {
    // Nothing starts while a reload runs, when the magazine is full, or when finite ammo has no
    // reserve left.
    if (IsRecharging || ammoInCartridgeCount >= AmmoCartridgeCapacity) return;
    if (IsFiniteAmmo && Reserve() <= 0) return;
    RechargeCall();
}

void RangedWeapon::RechargeCall() {
    // At most one reload is kept: a new call drops the running one and the delay begins again.
    if (rechargeRoutine) StopRoutine(rechargeRoutine);
    // The weapon is passed as a parameter, not captured. Parameters live in the coroutine's frame,
    // while a capture would die with the temporary lambda at the end of this statement, before the
    // wait is over.
    rechargeRoutine = StartRoutine([](RangedWeapon* self) -> engine::Routine {
        self->RechargeStart();
        co_await engine::Seconds{self->RechargeDelay};
        // Cleared before RechargeFinish raises its events, so a listener that disables the weapon
        // or starts another reload does not stop the routine it is being called from.
        self->rechargeRoutine = 0;
        self->RechargeFinish();
    }(this));
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Now();
    RechargeStartedEvent.Raise(this);
    if (BigGun)
        for (auto& model : WeaponObjects)
            if (model) model->SetActive(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With a capacity of 30, 12 rounds loaded and 10 in reserve, 10 are taken: the magazine
        // holds 22 and the reserve 0. The outer max keeps a magazine above its capacity from
        // handing rounds back.
        const int taken = std::max(0, std::min(Reserve(), AmmoCartridgeCapacity - ammoInCartridgeCount));
        SetReserve(Reserve() - taken);
        ammoInCartridgeCount += taken;
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent.Raise(this);
    RechargeSuccessfullEvent.Raise(this);
    StorePlayerReserve();
}

// Runs from 0 at the start of a reload to 1 at its end and is not clamped, so it keeps growing
// afterwards and means something only while IsRecharging is set.
float RangedWeapon::GetRechargeStatus() const { return (Now() - rechargeStartTime) / RechargeDelay; }

void RangedWeapon::Discharge() {
    // Finite rounds go back to the reserve, so putting the weapon away loses none: 8 loaded and 40
    // in reserve become 0 and 48.
    if (IsFiniteAmmo) {
        SetReserve(Reserve() + ammoInCartridgeCount);
        StorePlayerReserve();
    }
    ammoInCartridgeCount = 0;
}

void RangedWeapon::ChangeAmmo(int amount) {
    // The sign picks the store. Spending lowers the magazine, or takes one EnergyCost from a
    // player's stamina whatever the amount, while a gain goes to the reserve and reaches the
    // magazine only by a reload.
    if (amount <= 0) {
        auto* body = dynamic_cast<Player*>(WeaponOwner());
        if (EnergyCost != 0 && body)
            body->stats.stamina.Change(-EnergyCost);
        else
            SetAmmoInCartridgeCount(ammoInCartridgeCount + amount);
    } else {
        SetReserve(Reserve() + amount);
    }
    AmmoChangedEvent.Raise(this);
}

void RangedWeapon::SetPlayerStats(bool reset) {
    // Computed from originDamage, so repeated calls do not compound: 20 with a bonus of 0.25 gives
    // 25 each time. Init must have stored originDamage first.
    Damage = reset ? originDamage : originDamage * (1 + PlayerStat(StatsList::RangedWeaponDamage));
}

engine::Vec3 RangedWeapon::GetScatterVector() {
    if (ScatterAngle == 0) return engine::Vec3(0);
    const float r = engine::Random::Value();
    const float a = engine::Random::Range(0.0f, 360.0f) * 3.14159265f / 180;
    // Squaring draws the shots towards the centre: an r of 0.5 lands at a quarter of the full
    // radius.
    float radius = r * r * maxScatterRadius;
    if (OwnerIsThePlayer()) radius *= PlayerStat(StatsList::ScatterBullets);
    // The offset lies in the plane of this object's up and right axes. The muzzle is preferred,
    // then the holder, then the weapon.
    const engine::SceneObject* frame = Muzzle ? Muzzle.Get() : (WeaponOwner() ? &WeaponOwner()->Owner() : &Owner());
    return frame->Up() * (radius * std::sin(a)) + frame->Right() * (radius * std::cos(a));
}

bool RangedWeapon::PrepareAttack() {
    // A refusal spends no ammo, though the query may have started a reload. On success the delay
    // restarts and the round is gone before listeners hear of the attack, so this must be called
    // once a shot.
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Now();
    ChangeAmmo(-1);
    PerformAttackEvent.Raise(this);
    return true;
}

void RangedWeapon::OnFrame() {
    // During a reload the visibility is left alone, so the models that RechargeStart showed stay
    // visible until it ends.
    if (!BigGun || IsRecharging) return;
    // Each state query refreshes the time stamp, so the models hide once nobody has asked for
    // longer than TimeToDisableBigGunModel.
    const bool shown = Now() - LastGetStateTime <= TimeToDisableBigGunModel;
    for (auto& model : WeaponObjects)
        if (model && model.Get() != &Owner()) model->SetActive(shown);
}

}  // namespace game::weapons
