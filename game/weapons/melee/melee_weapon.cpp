/*
 * Runs the moves of a weapon that hits through trigger volumes. Start-up records the authored
 * delay and move lengths and ties each trigger to the weapon; attack speed later rescales from
 * those records. An attack takes two calls: GetMeleeAttackState picks a move, and MeleeAttack,
 * given that state's number, opens the matching trigger's window.
 */
#include "game/weapons/melee/melee_weapon.h"

#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "game/character/player/player.h"
#include "game/character/stats/stats_list.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/melee/melee_damage_trigger.h"

namespace game::weapons {

using character::player::Player;
using character::stats::StatsList;

namespace {
// A body that is not the player gives 0, which both callers take as no change.
float AttackSpeedOf(HitEntity* body) {
    auto* player = dynamic_cast<Player*>(body);
    return player ? player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed) : 0;
}
}  // namespace

void MeleeWeapon::OnStart() {
    Archetype = WeaponArchetype::Melee;
    Weapon::OnStart();
    InitUpgrades();
}

bool MeleeWeapon::OwnerIsThePlayer() const { return dynamic_cast<Player*>(WeaponOwner()) != nullptr; }

void MeleeWeapon::InitUpgrades() {
    // These records are the baselines UpdateDelay divides, so they must be taken before any speed
    // is applied.
    animationsLength.clear();
    for (const auto& move : MeleeAnimations) animationsLength.push_back(move.AnimationLength);
    baseDelay = AttackDelay;
    for (auto& move : MeleeAnimations) {
        if (!move.DamageTrigger) continue;
        move.DamageTrigger->Init(*this);
        move.DamageTrigger->SetAttackStatus(false);
    }
    upgradesReady = true;
    if (OwnerIsThePlayer()) {
        // An upgrade table without the row reads 0: no stat, the authored speed.
        const float speed = AttackSpeedOf(WeaponOwner());
        if (speed > 0) {
            meleeWeaponPlayerAttackSpeed = speed;
            UpdateDelay(speed);
        }
    }
}

// Divides the recorded baselines, not the current values, so repeated calls do not compound: a
// delay of 1 becomes 0.5 at speed 2, and 0.25 at a later speed 4. A speed of zero or less is
// ignored.
void MeleeWeapon::UpdateDelay(float attackSpeed) {
    if (!upgradesReady || attackSpeed <= 0) return;
    AttackDelay = baseDelay / attackSpeed;
    // The second bound covers moves added after InitUpgrades: they have no recorded length and
    // keep their own.
    for (std::size_t i = 0; i < MeleeAnimations.size() && i < animationsLength.size(); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength[i] / attackSpeed;
}

void MeleeWeapon::UpdateStats(HitEntity* player) {
    const float speed = AttackSpeedOf(player);
    // The applied speed only rises here. Starting from 1, a stat of 0.8 is ignored.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    meleeWeaponPlayerAttackSpeed = speed;
    UpdateDelay(speed);
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    // The result is used as an index, so the upper bound has to be exclusive.
    animationRandom = engine::Random::Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[static_cast<std::size_t>(animationRandom)].AnimationState;
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DamageTriggerActivator(true);
}

void MeleeWeapon::DeInit() { DamageTriggerActivator(false); }

// Closes the window in both directions, so a weapon drawn or put away in mid-blow cannot arm later
// from a pending call. Only the trigger object's active state depends on the argument.
void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (auto& move : MeleeAnimations) {
        if (!move.DamageTrigger) continue;
        move.DamageTrigger->StopWindow();
        move.DamageTrigger->SetAttackStatus(false);
        move.DamageTrigger->Owner().SetActive(activate);
    }
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsActiveAndEnabled()) return;
    for (auto& move : MeleeAnimations) {
        // The loop does not stop at the first match: moves sharing a state each open their window
        // and raise the event.
        if (static_cast<int>(move.AnimationState) != attackState) continue;
        lastAttackTime = Now();
        // A move of 1 second arms at 0.2 and disarms at 1; shortened to 0.5 it arms at 0.1.
        if (move.DamageTrigger) move.DamageTrigger->StartWindow(move.AnimationLength / 5, move.AnimationLength);
        PerformAttackEvent.Raise(this);
    }
    HitAlarm();
}

// Called once per blow, whether or not a move matched or anyone was hit, but only the player's
// blows raise the alarm.
void MeleeWeapon::HitAlarm() {
    if (!OwnerIsThePlayer() || !Ports().OverallAlarm) return;
    Ports().OverallAlarm(*WeaponOwner(), nullptr, Owner().Position(), AlarmRange);
}

}  // namespace game::weapons
