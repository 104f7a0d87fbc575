/*
 * Builds the hero's combo objects at set-up time: effect components sit beside a combo controller,
 * and their particle auras hang from the body. MakeEffect adds and fills in an effect, Aura makes
 * its sparks, and the controller's table then links kill counts to references to those effects, so
 * the effects must exist before the table is written. Nothing here counts kills or starts a buff;
 * that is left to the controller and the effects. In a development run a key component also makes
 * dummies and kills them in the player's name.
 */
#include "content/hero/hero_combos.h"

#include <cmath>

#include "content/people/figure.h"
#include "content/session/game_session.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_effects.h"
#include "game/character/combos/combos_placeholder.h"
#include "game/character/combos/special_weapon_combo_controller.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"

namespace content::hero {
namespace {

namespace combos = game::character::combos;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using game::character::damage::DamageType;

/// Linear colour of an sRGB hex value with an alpha.
Vec4 Linear(std::uint32_t hex, float alpha) {
    // The power 2.2 approximates the sRGB curve: F6 is 246 / 255 = 0.965, which becomes about
    // 0.92. Alpha skips the curve.
    auto channel = [&](int shift) { return std::pow(static_cast<float>((hex >> shift) & 0xFF) / 255.0f, 2.2f); };
    return {channel(16), channel(8), channel(0), alpha};
}

/// A buff's look on the body: a burst of flat sparks from the waist at the start, then a few
/// rising round the hero while the buff runs.
class BuffAura final : public engine::Component, public combos::BuffVisual {
public:
    engine::Ref<engine::ParticleSystem> Particles;

    // The length is ignored because the sparks run until StopEffect, however long the buff lasts.
    void SetDuration(float, bool) override {}
    void StartEffect() override {
        if (!Particles) return;
        Particles->Play();
        Particles->Emit(12);
    }
    void StopEffect() override {
        if (Particles) Particles->Stop();
    }
};

// The aura is a child of the body, not of the combo holder, so it stays round the hero when
// "Combos" is moved elsewhere.
engine::Ref<engine::Component> Aura(SceneObject& body, const std::string& name, std::uint32_t colour, float rise) {
    auto& object = body.AddChild(name);
    object.SetLocalPosition(Vec3(0, 0.9f, 0));
    auto& particles = object.Add<engine::ParticleSystem>();
    // Without this the sparks would show as soon as the body is enabled, before any buff has
    // started.
    particles.PlayOnEnable = false;
    particles.RatePerSecond = 6;
    particles.Lifetime = 0.8f;
    particles.Speed = rise;
    particles.Spread = 85;
    particles.StartSize = 0.11f;
    particles.EndSize = 0.03f;
    particles.StartColor = Linear(colour, 0.9f);
    // The end colour keeps the same hue at alpha 0, so sparks fade out without a colour shift.
    particles.EndColor = Linear(colour, 0);
    particles.Drag = 0.6f;
    // The steady flow keeps about 6 * 0.8 = 5 sparks alive and a start adds 12, so one start stays
    // well below 40; the cap bites when starts follow each other within a spark's lifetime.
    particles.MaxParticles = 40;
    auto& aura = object.Add<BuffAura>();
    aura.Particles = engine::Ref<engine::ParticleSystem>(particles);
    return engine::Ref<engine::Component>(aura);
}

template <class Effect>
Effect& MakeEffect(SceneObject& holder, const char* icon, const char* label, float duration, int maxStacks) {
    auto& effect = holder.Add<Effect>();
    effect.HudIcon = icon;
    effect.HudLabel = label;
    effect.EffectDuration = duration;
    effect.MaxStacks = maxStacks;
    return effect;
}

// Brings the different effect types to one base reference, so that they can share a list in the
// trigger table.
template <class T>
engine::Ref<combos::BaseComboEffect> EffectRef(T& effect) {
    return engine::Ref<combos::BaseComboEffect>(effect);
}

/// The trail of wind streaks behind the flying hero.
void AddFlightTrail(SceneObject& body) {
    auto& trail = body.AddChild("FlightTrail");
    trail.SetLocalPosition(Vec3(0, 1, -0.3f));
    trail.SetLocalRotation(engine::Euler({-90, 0, 0}));
    auto& streaks = trail.Add<engine::ParticleSystem>();
    streaks.PlayOnEnable = false;
    streaks.RatePerSecond = 24;
    streaks.Lifetime = 0.5f;
    streaks.Speed = 3;
    streaks.Spread = 12;
    streaks.StartSize = 0.12f;
    streaks.EndSize = 0.02f;
    streaks.StartColor = Linear(0xF6EAD0, 0.7f);
    streaks.EndColor = Linear(0xF6EAD0, 0);
    trail.Add<combos::VFXTriggerableOnFly>();
}

/// The practice key: M+K in a development run.
class ComboPracticeKey final : public engine::Component {
    void OnFrame() override {
        auto* input = TheWorld().Service<engine::InputSystem>();
        if (!input || !input->DeveloperKeyDown("M+K")) return;
        auto* player = Get<game::character::player::Player>();
        if (!player || player->IsDead()) return;
        // Counting before use makes the first dummy number 1, which is odd and goes 0.8 to the
        // left; the second goes 0.8 to the right, so successive dummies do not land in one spot.
        ++count;
        auto& dummy = TheWorld().CreateObject("PracticeDummy" + std::to_string(count));
        const Vec3 ahead = Owner().Forward() * 2.2f + Owner().Right() * (count % 2 == 0 ? 0.8f : -0.8f);
        dummy.SetPosition(Owner().Position() + ahead);
        dummy.SetRotation(engine::LookRotation(-Owner().Forward()));
        people::BuildFigure(dummy, people::DummyLook());
        auto& entity = dummy.Add<game::character::damage::HitEntity>();
        entity.Faction = game::character::damage::Faction::Civilian;
        entity.ExperienceForAKill = 20;
        // Initialization comes before the hit, which reads Health.Max. Twice that maximum still
        // kills if up to half the damage is taken off, and passing the player as the attacker
        // makes the kill the hero's.
        entity.Initialization(true);
        entity.OnHit(DamageType::MeleeHit, player, entity.Health.Max * 2, dummy.Position() + Vec3(0, 1.2f, 0),
                     Owner().Forward(), 0);
        if (entity.IsDead()) entity.OnDie();
        StartRoutine(TopplesAndGoes(engine::Ref<SceneObject>(dummy), Owner().Forward()));
    }

    /// The knocked-out dummy tips over backwards and is cleared away.
    engine::Routine TopplesAndGoes(engine::Ref<SceneObject> dummy, Vec3 push) {
        // The parameters are held by value because the routine outlives the call that started it.
        // Several may run at once, one per dummy.
        const engine::Quat standing = dummy->Rotation();
        // Turning about up x push carries the head towards push, away from the hero. A vertical
        // push would give a zero axis that cannot be normalised.
        const Vec3 axis = glm::normalize(glm::cross(Vec3(0, 1, 0), push));
        const double start = engine::Time::GameTime();
        for (float k = 0; k < 1;) {
            co_await engine::NextFrame{};
            // The dummy may have been destroyed during the wait, so the reference is tested again
            // after it.
            if (!dummy) co_return;
            k = std::min(1.0f, static_cast<float>(engine::Time::GameTime() - start) / 0.45f);
            // Squaring k makes the fall start slowly and speed up: halfway through the 0.45 s the
            // tilt is 88 * 0.25 = 22 degrees. Turning from the stored pose avoids adding up
            // errors.
            dummy->SetRotation(engine::AngleAxis(88 * k * k, axis) * standing);
        }
        co_await engine::Seconds{1.6f};
        if (dummy) dummy->Destroy();
    }

    int count = 0;
};

}  // namespace

void AddHeroCombos(SceneObject& root) {
    auto& holder = root.AddChild("Combos");
    holder.Add<combos::CombosPlaceholder>();
    auto& overall = holder.AddChild("OverallCombo");
    auto& controller = overall.Add<combos::SpecialWeaponComboController>();
    controller.WeaponDependent = false;

    auto& speed = MakeEffect<combos::SpeedBurstCombo>(overall, "speedometer2", "疾速", 6, 3);
    speed.SpeedPercentPerStack = 10;
    speed.VFX = Aura(root, "SpeedAura", 0xF6EAD0, 1.2f);
    auto& health = MakeEffect<combos::HPRegenCombo>(overall, "heart-pulse-fill", "回血", 0, 1);
    auto& experience = MakeEffect<combos::ExperienceBurstCombo>(overall, "star-fill", "经验", 0, 1);
    auto& defence = MakeEffect<combos::DefenceBurstCombo>(overall, "shield-fill", "铁壁", 8, 3);
    defence.DefencePerStack.SetValue(DamageType::Bullet, 0.1f);
    defence.DefencePerStack.SetValue(DamageType::MeleeHit, 0.1f);
    defence.DefencePerStack.SetValue(DamageType::Explosion, 0.1f);
    defence.DefencePerStack.SetValue(DamageType::Energy, 0.1f);
    defence.VFX = Aura(root, "DefenceAura", 0x5FD0D0, 0.6f);
    auto& steady = MakeEffect<combos::ImuneToFallCombo>(overall, "shield-shaded", "不倒", 8, 1);
    steady.CollisionInvul = true;
    steady.ExplosionInvul = true;
    steady.VFX = Aura(root, "SteadyAura", 0xDCAE56, 0.4f);
    auto& rage = MakeEffect<combos::EnrageCombo>(overall, "fire", "狂暴", 6, 1);
    rage.VFX = Aura(root, "RageAura", 0xBC582C, 2.2f);

    // The references stay valid after this function returns, since the effects belong to the
    // "OverallCombo" object and the locals merely name them.
    controller.comboEffectTriggers = {
        {2, {EffectRef(speed), EffectRef(health)}},
        {3, {EffectRef(experience), EffectRef(defence)}},
        {4, {EffectRef(steady)}},
        {5, {EffectRef(rage)}},
    };
    AddFlightTrail(root);
    // The options service may be absent, in which case no practice key is added.
    if (auto* options = root.TheWorld().Service<SessionOptions>(); options && options->Development)
        AddComboPracticeKey(root);
}

// The controller and effects go on the weapon, but the auras go on the body so that they surround
// the hero. Another weapon with the same holder adds its own pair of auras there.
void AddWeaponCombo(SceneObject& weapon, SceneObject& auraHolder) {
    auto& controller = weapon.Add<combos::SpecialWeaponComboController>();
    controller.WeaponDependent = true;
    auto& damage = MakeEffect<combos::DamageBurstCombo>(weapon, "bullseye", "强攻", 6, 3);
    damage.DamagePercentPerStack = 15;
    damage.VFX = Aura(auraHolder, "DamageAura", 0xC2473A, 1.0f);
    // This one gets no aura, unlike the overall speed burst.
    auto& speed = MakeEffect<combos::SpeedBurstCombo>(weapon, "speedometer2", "疾速", 5, 2);
    auto& rage = MakeEffect<combos::EnrageCombo>(weapon, "fire", "狂暴", 6, 1);
    rage.IsFinisher = true;
    rage.VFX = Aura(auraHolder, "FinisherAura", 0xBC582C, 2.6f);
    // Counts 4 and 5 have no entry, so they bring in no new effect before the finisher at 6.
    controller.comboEffectTriggers = {
        {2, {EffectRef(damage)}},
        {3, {EffectRef(speed)}},
        {6, {EffectRef(rage)}},
    };
}

// Does not test for a development run itself; AddHeroCombos does that before calling.
void AddComboPracticeKey(SceneObject& root) { root.Add<ComboPracticeKey>(); }

}  // namespace content::hero
