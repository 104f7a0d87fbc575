// The effects on the player's body: speed, knock-down protection, defence, health and experience.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_effects.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/city/entities/entity_manager.h"
#include "game/core/flow/game_manager.h"

namespace game::character::combos {

player::Player* PlayerComboEffect::ThePlayer() {
    // While the world has no player body this stays empty and nullptr is returned, so callers
    // check the result on each use.
    if (!player)
        if (auto* found = FindPlayerBody(TheWorld())) player = engine::Ref<player::Player>(*found);
    return player.Get();
}

motor::AnimationController* PlayerComboEffect::TheMotor() {
    auto* body = ThePlayer();
    return body ? body->Motor() : nullptr;
}

// At 10 percent, 3 stacks give 1 + 10 × 3 / 100 = 1.3; no stacks give 1, which changes nothing.
float PlayerComboEffect::Factor(float percentPerStack) const {
    return 1 + percentPerStack * static_cast<float>(currStacks) / 100;
}

// ---- Speed ----------------------------------------------------------------------------------------

void SpeedBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    // The unboosted air speed is kept as the base for every later product. Without a motor at this
    // point the field's default stays in use.
    if (auto* motor = TheMotor()) airSpeed = motor->AirSpeed();
}

void SpeedBurstCombo::AddStackEffect() { ApplyAllBursts(); }

// StopEffect has already set currStacks to 0, so this burst drops out of the product; with no
// other burst running, k is 1 and the base speeds return.
void SpeedBurstCombo::ClearStacksEffects() { ApplyAllBursts(); }

void SpeedBurstCombo::ApplyAllBursts() {
    auto* motor = TheMotor();
    if (!motor) return;
    // Every running burst on the same body multiplies in: one ending leaves the others' share.
    float k = 1;
    // Bursts that act on a different motor are left out. Two on this one at 10 percent, with 2 and
    // 1 stacks, give 1.2 × 1.1 = 1.32.
    for (auto* burst : TheWorld().FindComponents<SpeedBurstCombo>(true))
        if (burst->currStacks > 0 && burst->TheMotor() == motor) k *= burst->Factor(burst->SpeedPercentPerStack);
    // Both speeds are computed from their base and not from the motor's current values, so
    // repeated calls do not compound.
    motor->SetSpeedMults(motor->StatsSpeedMults() * k);
    motor->SetAirSpeed(airSpeed * k);
}

// ---- Knock-down protection ------------------------------------------------------------------------

void ImuneToFallCombo::AddStackEffect() {
    auto* body = ThePlayer();
    if (!body) return;
    // On a change of body the counts go back to the old one before any are taken here; otherwise
    // they would later be released on a body that never took them. The first stack also passes
    // through, with nothing to give back.
    if (holder.Get() != body) {
        ClearStacksEffects();
        holder = engine::Ref<player::Player>(*body);
    }
    // What was taken is tallied apart from the flags, so the release stays exact even if a flag is
    // switched while the buff runs.
    if (CollisionInvul) {
        body->SetRDCollInvul(true);
        ++collisionTaken;
    }
    if (ExplosionInvul) {
        body->SetRDExpInvul(true);
        ++explosionTaken;
    }
}

void ImuneToFallCombo::ClearStacksEffects() {
    if (auto* body = holder.Get()) {
        // Each call with false returns a single count, so three stacks need three calls.
        for (; collisionTaken > 0; --collisionTaken) body->SetRDCollInvul(false);
        for (; explosionTaken > 0; --explosionTaken) body->SetRDExpInvul(false);
    }
    // If the holder is gone the loops never ran; the tallies must still drop to 0, or they would
    // be charged to the next body.
    collisionTaken = explosionTaken = 0;
}

// ---- Defence --------------------------------------------------------------------------------------

void DefenceBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    if (auto* body = ThePlayer()) {
        kept = body->Defence;
        keeping = true;
    }
}

const damage::Defence& DefenceBurstCombo::Base(const player::Player& body) const {
    // What the stats last set, so an upgrade bought since the scene started is not undone.
    const damage::Defence* stats = body.StatsDefence();
    return stats ? *stats : kept;
}

void DefenceBurstCombo::AddStackEffect() {
    auto* body = ThePlayer();
    if (!body) return;
    // No body was found at start, so its table is remembered now, before the line below overwrites
    // it.
    if (!keeping) {
        kept = body->Defence;
        keeping = true;
    }
    // Each stack rebuilds the table from the base: the third writes base + 3 × DefencePerStack,
    // not an addition to the second's result.
    body->Defence = Base(*body) + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects() {
    // Without a remembered table this effect has not written to the body, so there is nothing to
    // restore.
    if (auto* body = ThePlayer(); body && keeping) body->Defence = Base(*body);
}

// ---- Instant gains --------------------------------------------------------------------------------

void ExperienceBurstCombo::StartEffect(const ComboInfo& info) {
    const float m = std::min(PerKillExpMult * static_cast<float>(info.ComboMultiplier), MaxAdditionalExpMult);
    const float experience = info.LastVictim ? info.LastVictim->ExperienceForAKill : 0;
    // The cast drops the fraction: with the default values, a multiplier of 4 and a victim worth
    // 12 give 0.2 × 12 = 2.4, so 2 points.
    const int exp = static_cast<int>(m * experience);
    // The combos' own port wins when it is set; otherwise the entity registry's port receives the
    // points.
    const auto& add =
        Ports().AddExperience ? Ports().AddExperience : city::entities::EntityManager::Ports().AddExperience;
    if (add) add(exp, false);
    if (DebugLog && core::GameManager::ShowDebugs) engine::log::Info("Combo experience: {}", exp);
}

void HPRegenCombo::StartEffect(const ComboInfo& info) {
    auto* body = ThePlayer();
    if (!body) return;
    // By default a multiplier of 4 restores 0.2 of the maximum, and from 10 upwards the share
    // stays at 0.5.
    const float m = std::min(PerKillHPRegen * static_cast<float>(info.ComboMultiplier), MaxAdditionalHPRegen);
    // Straight onto the value: may pass the maximum until the next change or regeneration step.
    body->Health.Current += m * body->Health.Max;
    if (DebugLog) engine::log::Info("Combo health: {}", m * body->Health.Max);
}

}  // namespace game::character::combos
