/*
 * Builds the looks and blast components of combat: muzzle flashes, tracers, sparks, blood,
 * explosions and burning ground. Recipes of plain numbers go through Particles, which turns each
 * into a child particle system, and the Build functions group such children under one root. Two
 * kinds of user share them: BuildCombatEffects makes scene-wide objects whose bursts do not play
 * on enable, while the template functions describe copies whose bursts do. Each template is a
 * function-local static, so its address stays valid and can be stored in components. Damage, range
 * and force values come from LoadEffectsTuning, most of the visual numbers are here.
 */
#include "content/effects/combat_effects.h"

#include "content/effects/effect_parts.h"
#include "content/effects/effect_textures.h"
#include "content/effects/effects_tuning.h"
#include "content/kit/colour.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/character/animation/animation_ports.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/effects/area_vfx.h"
#include "game/weapons/effects/explosion_sfx.h"
#include "game/weapons/effects/fading_light.h"
#include "game/weapons/effects/scene_effects.h"
#include "game/weapons/explosions/effect_area.h"
#include "game/weapons/explosions/explosion.h"

namespace content::effects {
namespace {

using engine::Vec3;
using engine::Vec4;
namespace fx = game::weapons::effects;
namespace blasts = game::weapons::explosions;

constexpr int ZoneLayer = 23;

/// sRGB hex with an alpha, as the particles want it (linear).
Vec4 Colour(std::uint32_t hex, float alpha = 1, float brightness = 1) {
    // Alpha is set after the brightness multiply, so brightening a colour does not change its
    // opacity.
    Vec4 c = kit::Rgb(hex) * brightness;
    c.w = alpha;
    return c;
}

// The numbers for one particle system at scale 1. Fields left out keep these defaults, such as a
// spread of 180 and a fade to transparent white. The recipes name their fields in declaration
// order, as the language requires, so reordering the members breaks them.
struct Recipe {
    const char* Name;
    EffectShape Shape;
    int Burst = 0;
    float Lifetime = 1;
    float Speed = 0;
    float Spread = 180;
    float StartSize = 1;
    float EndSize = 1;
    Vec4 StartColor{1};
    Vec4 EndColor{1, 1, 1, 0};
    Vec3 Gravity{0};
    float Drag = 0;
    float Rate = 0;  ///< A looping source when above 0.
    /// Where the source sits. Sheets at one spot draw in no fixed order, so smoke sits a little
    /// below the fire (farther from a camera above it) and the fire draws over it.
    Vec3 Offset{0};
};

/// A particle system after `recipe`, sizes and speeds times `scale`. Scene-wide effects play only
/// when placed; lent copies play as they come out of the pool.
engine::ParticleSystem& Particles(engine::SceneObject& parent, const Recipe& recipe, float scale, bool playOnEnable) {
    auto& o = parent.AddChild(recipe.Name);
    // The offset scales too, so the layers of a small blast keep their relative places.
    o.SetLocalPosition(recipe.Offset * scale);
    auto& p = o.Add<engine::ParticleSystem>();
    p.FacingMaterial = EffectMaterial(recipe.Shape);
    p.PlayOnEnable = playOnEnable;
    p.Looping = recipe.Rate > 0;
    p.Duration = 1;
    p.RatePerSecond = recipe.Rate;
    p.Burst = recipe.Burst;
    // Room for two overlapping bursts, or half as many again as a looping source keeps alive, and
    // never below 8. The smoke burst of 18 gets 36; a flame at 14 a second living 0.7 s gets 14; a
    // flash burst of 2 would get 4 and is raised to 8.
    p.MaxParticles = std::max(8, recipe.Burst * 2 + static_cast<int>(recipe.Rate * recipe.Lifetime * 1.5f));
    p.Lifetime = recipe.Lifetime;
    // Speed, sizes and gravity scale together while lifetime, spread and drag do not. A smaller
    // effect therefore follows the same paths in miniature and takes just as long.
    p.Speed = recipe.Speed * scale;
    p.Spread = recipe.Spread;
    p.StartSize = recipe.StartSize * scale;
    p.EndSize = recipe.EndSize * scale;
    p.StartColor = recipe.StartColor;
    p.EndColor = recipe.EndColor;
    p.Gravity = recipe.Gravity * scale;
    p.Drag = recipe.Drag;
    p.ScaleWithObject = true;
    return p;
}

// Range is used as given, with no scaling here, so a caller with a scaled effect must multiply it
// first.
void FlashLight(engine::SceneObject& parent, Vec3 colour, float intensity, float range, float fade) {
    auto& o = parent.AddChild("Light");
    auto& light = o.Add<engine::Light>();
    light.Kind = engine::LightKind::Point;
    light.Color = colour;
    light.Range = range;
    // The light starts dark and disabled. The peak intensity and fade time go to the FadingLight
    // instead, which is handed the light below.
    light.Intensity = 0;
    light.SetEnabled(false);
    auto& flash = o.Add<fx::FadingLight>();
    flash.Intensity = intensity;
    flash.FadeTime = fade;
    flash.Light = light;
}

// The blast: a white flash, an orange ball that swells and cools, dark smoke that rolls up and
// hangs, sparks and chunks thrown out and falling, a shock ring, a hot light and the camera's push.
void BuildBlast(engine::SceneObject& root, float scale, bool playOnEnable) {
    // Two glow sheets on one spot for 0.16 s, a little above the centre. They have no speed, so
    // the growth in size is the whole motion.
    Particles(root,
              {.Name = "Flash",
               .Shape = EffectShape::Glow,
               .Burst = 2,
               .Lifetime = 0.16f,
               .StartSize = 3.2f,
               .EndSize = 5.5f,
               .StartColor = {1.0f, 0.92f, 0.62f, 1},
               .EndColor = {0.95f, 0.55f, 0.12f, 0},
               .Offset = {0, 0.35f, 0}},
              scale, playOnEnable);
    // Positive gravity lifts the ball while drag brakes the first push, so it bursts out and then
    // rolls upwards.
    Particles(root,
              {.Name = "Fireball",
               .Shape = EffectShape::Puff,
               .Burst = 16,
               .Lifetime = 0.6f,
               .Speed = 6,
               .Spread = 100,
               .StartSize = 2.0f,
               .EndSize = 3.8f,
               .StartColor = Colour(0xFFC850, 1),
               .EndColor = Colour(0xC2473A, 0.2f),
               .Gravity = {0, 5, 0},
               .Drag = 2.5f,
               .Offset = {0, 0.6f, 0}},
              scale, playOnEnable);
    // Sits 0.7 below the centre against the fireball's 0.6 above, which gives the drawing order
    // described at Recipe's Offset. At 3.2 s it is the longest-lived part, so whatever removes the
    // blast sooner cuts the smoke short.
    Particles(root,
              {.Name = "Smoke",
               .Shape = EffectShape::Puff,
               .Burst = 18,
               .Lifetime = 3.2f,
               .Speed = 3.4f,
               .Spread = 45,
               .StartSize = 1.8f,
               .EndSize = 4.6f,
               .StartColor = Colour(0x3A3430, 0.95f),
               .EndColor = Colour(0x6E6862, 0),
               .Gravity = {0, 1.6f, 0},
               .Drag = 1.6f,
               .Offset = {0, -0.7f, 0}},
              scale, playOnEnable);
    // Colour channels above 1 make the sparks brighter than plain white. At scale 0.45 the speed
    // of 15 becomes 6.75 and the pull of 14 becomes 6.3.
    Particles(root,
              {.Name = "Sparks",
               .Shape = EffectShape::Spark,
               .Burst = 30,
               .Lifetime = 0.9f,
               .Speed = 15,
               .Spread = 80,
               .StartSize = 0.28f,
               .EndSize = 0.1f,
               .StartColor = {1.8f, 1.3f, 0.6f, 1},
               .EndColor = {1.2f, 0.45f, 0.12f, 0},
               .Gravity = {0, -14, 0},
               .Drag = 0.6f},
              scale, playOnEnable);
    // Start and end share one colour and differ in alpha, so the chunks fade without changing
    // tint.
    Particles(root,
              {.Name = "Debris",
               .Shape = EffectShape::Droplet,
               .Burst = 10,
               .Lifetime = 1.4f,
               .Speed = 10,
               .Spread = 60,
               .StartSize = 0.32f,
               .EndSize = 0.26f,
               .StartColor = Colour(0x35302C),
               .EndColor = Colour(0x35302C, 0),
               .Gravity = {0, -18, 0}},
              scale, playOnEnable);
    // A single sheet without speed: the shock wave is its size going from 1 to 13 in 0.35 s, or
    // from 0.45 to 5.85 in the small blast.
    Particles(root,
              {.Name = "Ring",
               .Shape = EffectShape::Ring,
               .Burst = 1,
               .Lifetime = 0.35f,
               .StartSize = 1,
               .EndSize = 13,
               .StartColor = {1.5f, 1.2f, 0.85f, 0.9f},
               .EndColor = {1.2f, 0.9f, 0.7f, 0}},
              scale, playOnEnable);
    // The range follows the scale (8.1 at 0.45), but intensity and fade time stay the same for all
    // sizes.
    FlashLight(root, {1.5f, 0.85f, 0.4f}, 3, 18 * scale, 0.55f);
}

// Muzzle flashes point their particles along the object's forward axis.
void BuildMuzzle(engine::SceneObject& root, Vec4 core, Vec4 tail) {
    // The tilt is put on a child so the root keeps its own axes and can be aimed by its forward
    // direction.
    auto& emitter = root.AddChild("Emitter");
    // A quarter turn about x carries the emitter's up axis onto the root's forward axis.
    emitter.SetLocalEulerAngles({90, 0, 0});
    // Scale is fixed at 1 and play-on-enable is off in all three systems, so nothing flashes when
    // the scene is built.
    Particles(emitter,
              {.Name = "Flash",
               .Shape = EffectShape::Star,
               .Burst = 2,
               .Lifetime = 0.06f,
               .Speed = 1,
               .Spread = 10,
               .StartSize = 0.5f,
               .EndSize = 0.7f,
               .StartColor = core,
               .EndColor = tail},
              1, false);
    // Speed 9 for 0.07 s carries the streaks about 0.6 units out of the barrel.
    Particles(emitter,
              {.Name = "Tongue",
               .Shape = EffectShape::Spark,
               .Burst = 6,
               .Lifetime = 0.07f,
               .Speed = 9,
               .Spread = 9,
               .StartSize = 0.24f,
               .EndSize = 0.06f,
               .StartColor = core,
               .EndColor = tail},
              1, false);
    // The offset is in the tilted emitter's axes, so its y of 0.25 moves the smoke forward from
    // the muzzle, not up. It outlives the flash about tenfold, 0.7 s against 0.06 s.
    Particles(emitter,
              {.Name = "Smoke",
               .Shape = EffectShape::Puff,
               .Burst = 2,
               .Lifetime = 0.7f,
               .Speed = 1.1f,
               .Spread = 30,
               .StartSize = 0.15f,
               .EndSize = 0.6f,
               .StartColor = Colour(0xB8B2AA, 0.35f),
               .EndColor = Colour(0xD8D2CA, 0),
               .Gravity = {0, 0.6f, 0},
               .Drag = 1.5f,
               .Offset = {0, 0.25f, 0}},
              1, false);
}

// Sets up the look and numbers of a flying streak. No line points are set here; the TracerStreak
// gets the speed, length and life.
void BuildTrace(engine::SceneObject& root, Vec4 head, float width, float speed, float length, float life) {
    auto& line = root.Add<engine::LineRenderer>();
    line.FacingMaterial = EffectMaterial(EffectShape::Beam);
    // Line points are world positions, so moving or turning the object does not drag the streak
    // along.
    line.UseWorldSpace = true;
    line.StartWidth = width * 0.5f;
    line.EndWidth = width;
    // The start of the line is the tail: half the width and a quarter of the opacity. A width of
    // 0.22 tapers to 0.11 there.
    line.StartColor = {head.x, head.y, head.z, 0.25f};
    line.EndColor = head;
    auto& streak = root.Add<TracerStreak>();
    streak.Speed = speed;
    streak.Length = length;
    streak.LifeTime = life;
}

// The hit on a hard surface: thrown sparks, a very short glow, a trace of dust and a small light.
// The flag lets the same build serve an object that must wait to be played.
void BuildSparks(engine::SceneObject& root, bool playOnEnable) {
    Particles(root,
              {.Name = "Sparks",
               .Shape = EffectShape::Spark,
               .Burst = 18,
               .Lifetime = 0.35f,
               .Speed = 7.5f,
               .Spread = 75,
               .StartSize = 0.3f,
               .EndSize = 0.08f,
               .StartColor = {1.0f, 0.8f, 0.3f, 1},
               .EndColor = {0.95f, 0.4f, 0.08f, 0},
               .Gravity = {0, -10, 0}},
              1, playOnEnable);
    Particles(root,
              {.Name = "Flash",
               .Shape = EffectShape::Glow,
               .Burst = 1,
               .Lifetime = 0.06f,
               .StartSize = 0.6f,
               .EndSize = 0.9f,
               .StartColor = {1.8f, 1.5f, 1.0f, 1},
               .EndColor = {1.5f, 1.0f, 0.5f, 0}},
              1, playOnEnable);
    // Spread is left at its default of 180, so the dust drifts out in all directions where the
    // sparks keep to a narrower cone. The offset puts it below the glow, as with the blast's
    // smoke.
    Particles(root,
              {.Name = "Dust",
               .Shape = EffectShape::Puff,
               .Burst = 2,
               .Lifetime = 0.5f,
               .Speed = 0.8f,
               .StartSize = 0.2f,
               .EndSize = 0.7f,
               .StartColor = Colour(0x9A948C, 0.45f),
               .EndColor = Colour(0xB8B2AA, 0),
               .Drag = 2,
               .Offset = {0, -0.3f, 0}},
              1, playOnEnable);
    // A faint light by the blast's measure: intensity 1.2 against 3, range 4 against 18, gone in
    // 0.12 s.
    FlashLight(root, {1.5f, 1.1f, 0.6f}, 1.2f, 4, 0.12f);
}

// Stylised blood: a few round red drops that fly and fall, and a brief red puff. No gore.
const Vec4 BloodRed = Colour(0xB3242E);
// Shared red drops and a puff for a hit on a body. Gravity of 12 pulls the drops down within their
// 0.6 s, while the puff has none and is slowed by drag.
void BuildBlood(engine::SceneObject& root, bool playOnEnable) {
    Particles(root,
              {.Name = "Drops",
               .Shape = EffectShape::Droplet,
               .Burst = 8,
               .Lifetime = 0.6f,
               .Speed = 3.6f,
               .Spread = 60,
               .StartSize = 0.22f,
               .EndSize = 0.12f,
               .StartColor = BloodRed,
               .EndColor = Colour(0x8E1A24, 0.3f),
               .Gravity = {0, -12, 0}},
              1, playOnEnable);
    // Both colours are the same red, so the puff thins out through alpha alone.
    Particles(root,
              {.Name = "Puff",
               .Shape = EffectShape::Puff,
               .Burst = 2,
               .Lifetime = 0.35f,
               .Speed = 0.6f,
               .StartSize = 0.3f,
               .EndSize = 0.75f,
               .StartColor = Colour(0xC23440, 0.55f),
               .EndColor = Colour(0xC23440, 0),
               .Drag = 2,
               .Offset = {0, -0.25f, 0}},
              1, playOnEnable);
}

// The secondary drip, made as a pooled copy: it plays when enabled and carries the component that
// clears leftover particles on return. Drops shrink to 60 per cent, so a size of 0.1 ends at 0.06.
void BuildSplash(engine::SceneObject& root, int drops, float size) {
    root.Add<ClearParticlesOnReturn>();
    Particles(root,
              {.Name = "Drip",
               .Shape = EffectShape::Droplet,
               .Burst = drops,
               .Lifetime = 0.9f,
               .Speed = 1.8f,
               .Spread = 40,
               .StartSize = size,
               .EndSize = size * 0.6f,
               .StartColor = BloodRed,
               .EndColor = Colour(0x8E1A24, 0),
               .Gravity = {0, -9, 0}},
              1, true);
}

// The static is made on the first call and kept, so BuildCombatEffects can store its address. This
// variant has fewer, larger drops: 5 of 0.1 against 8 of 0.07.
const engine::Template& BloodSplashA() {
    static const engine::Template splash{"BloodSplashA", [](engine::SceneObject& root) { BuildSplash(root, 5, 0.1f); }};
    return splash;
}
// The finer variant, listed beside the first so that splashes need not look alike.
const engine::Template& BloodSplashB() {
    static const engine::Template splash{"BloodSplashB",
                                         [](engine::SceneObject& root) { BuildSplash(root, 8, 0.07f); }};
    return splash;
}

// Puts the blast component on a root and copies the tuning into it. The three explosion templates
// share it and differ in their numbers, the ragdoll flag and, for the landing, the visual.
void ArmExplosion(engine::SceneObject& root, const BlastTuning& tuning, bool ragdoll) {
    auto& e = root.Add<blasts::Explosion>();
    // Movers are what the blast acts on, while the line-of-sight layers are what can shield them
    // from it.
    e.AffectedLayerMask = engine::Layers::Movers();
    e.ExplosionBlockerLayerMask = engine::Layers::LineOfSight();
    // Holds a plain pointer, which stays good because the template is a static.
    // LandingExplosionTemplate replaces it after this call.
    e.ExplosionFxPrefab = &BlastVisualTemplate();
    e.MaxDamage = tuning.MaxDamage;
    e.ExplosionRange = tuning.ExplosionRange;
    e.MaxForce = tuning.MaxForce;
    e.ChangeHumanOnRagdoll = ragdoll;
    // The force is weighted per kind of target, so one MaxForce can push people, cars and props
    // differently.
    e.ForceMultipliers.human = tuning.Human;
    e.ForceMultipliers.ragdoll = tuning.Ragdoll;
    e.ForceMultipliers.car = tuning.Car;
    e.ForceMultipliers.hevyVehicle = tuning.HeavyVehicle;
    e.ForceMultipliers.PDO = tuning.Prop;
}

}  // namespace

// Builds one flash under `parent` and returns its root, on which callers find the GunSFX. A new
// kind needs a name here as well as a case below; without them it would take the last name and
// have no particles.
engine::SceneObject& BuildMuzzleFlash(engine::SceneObject& parent, MuzzleFlashKind kind) {
    auto& root = parent.AddChild(kind == MuzzleFlashKind::Gun     ? "GunShotSfx"
                                 : kind == MuzzleFlashKind::Laser ? "LaserShotSfx"
                                                                  : "AlternativeLaserShotSfx");
    root.Add<fx::GunSFX>();
    switch (kind) {
        case MuzzleFlashKind::Gun:
            BuildMuzzle(root, {1.0f, 0.82f, 0.38f, 1}, {0.95f, 0.45f, 0.08f, 0});
            break;
        case MuzzleFlashKind::Laser:
            BuildMuzzle(root, {0.4f, 1.0f, 1.0f, 1}, {0.1f, 0.6f, 0.9f, 0});
            break;
        case MuzzleFlashKind::AlternativeLaser:
            BuildMuzzle(root, {1.0f, 0.4f, 0.9f, 1}, {0.7f, 0.1f, 0.6f, 0});
            break;
    }
    return root;
}

// The full-size blast as a pooled copy. Its particles play on enable, and the camera push and the
// clearing component are added here because BuildBlast is also used without them.
const engine::Template& BlastVisualTemplate() {
    static const engine::Template blast{"BlastVisual", [](engine::SceneObject& root) {
                                            BuildBlast(root, 1, true);
                                            root.Add<BlastCameraPush>();
                                            root.Add<ClearParticlesOnReturn>();
                                        }};
    return blast;
}

// The same blast at 0.45: the flash starts at 1.44 instead of 3.2. The camera push does not follow
// that scale, so its reach is set separately.
const engine::Template& SmallBlastVisualTemplate() {
    static const engine::Template blast{"SmallBlastVisual", [](engine::SceneObject& root) {
                                            BuildBlast(root, 0.45f, true);
                                            root.Add<BlastCameraPush>().Reach = 15;
                                            root.Add<ClearParticlesOnReturn>();
                                        }};
    return blast;
}

// The tuning is read inside the builder, when an object is built, and not when this function is
// called.
const engine::Template& ExplosionTemplate() {
    static const engine::Template explosion{
        "Explosion", [](engine::SceneObject& root) { ArmExplosion(root, LoadEffectsTuning().Explosion, false); }};
    return explosion;
}

// Same component as ExplosionTemplate, with its own tuning block and the ragdoll flag on.
const engine::Template& RagdollExplosionTemplate() {
    static const engine::Template explosion{"RagdollExplosion", [](engine::SceneObject& root) {
                                                ArmExplosion(root, LoadEffectsTuning().RagdollExplosion, true);
                                            }};
    return explosion;
}

// Burning ground in two layers: the root holds the trigger sphere and the damage, and the child
// "Look" holds the flames and smoke. Both take radius and duration from one tuning block, so what
// is seen and what hurts stay matched.
const engine::Template& FireAreaTemplate() {
    static const engine::Template area{"FireArea", [](engine::SceneObject& root) {
                                           const FireAreaTuning& tuning = LoadEffectsTuning().FireArea;
                                           root.SetLayer(ZoneLayer);
                                           auto& sphere = root.Add<engine::SphereCollider>(tuning.Radius);
                                           // As a trigger the sphere reports overlaps without
                                           // blocking movement.
                                           sphere.SetTrigger(true);
                                           auto& look = root.AddChild("Look");
                                           root.Add<ClearParticlesOnReturn>();
                                           auto& vfx = look.Add<fx::AreaVFX>();
                                           vfx.EffectDuration = tuning.Duration;
                                           // The visuals and the damage area below are given this
                                           // one sphere, so a change to it reaches both.
                                           vfx.SampleCollider = sphere;
                                           vfx.ScaleMultiplier = {0, 0.4f, 0};
                                           // Flames over the patch, a little smoke above them.
                                           const Vec3 spots[] = {{0, 0, 0},         {0.9f, 0, 0.3f},  {-0.7f, 0, 0.8f},
                                                                 {-0.5f, 0, -0.9f}, {0.6f, 0, -0.8f}, {1.6f, 0, -0.2f},
                                                                 {-1.5f, 0, 0.1f}};
                                           for (const Vec3& spot : spots) {
                                               // With a Rate and no Burst these are looping
                                               // sources. About 10 puffs per flame are alive at
                                               // once, near 70 for the seven spots.
                                               auto& flame = Particles(look,
                                                                       {.Name = "Flame",
                                                                        .Shape = EffectShape::Puff,
                                                                        .Lifetime = 0.7f,
                                                                        .Speed = 2.2f,
                                                                        .Spread = 20,
                                                                        .StartSize = 1.1f,
                                                                        .EndSize = 0.3f,
                                                                        .StartColor = Colour(0xFFB040, 0.95f),
                                                                        .EndColor = Colour(0xC2473A, 0.35f),
                                                                        .Rate = 14},
                                                                       1, true);
                                               // The spots are laid out for a radius of 2.5 and
                                               // stretched to the tuned one: at radius 5 the
                                               // farthest goes from 1.6 to 3.2. This must follow
                                               // Particles, which sets the position from the
                                               // recipe's offset.
                                               flame.Owner().SetLocalPosition(spot * (tuning.Radius / 2.5f));
                                               // The flames are registered with the area's visuals;
                                               // the smoke below is not on that list.
                                               vfx.EffectObjects.emplace_back(flame.Owner());
                                           }
                                           auto& smoke = Particles(look,
                                                                   {.Name = "Smoke",
                                                                    .Shape = EffectShape::Puff,
                                                                    .Lifetime = 2.2f,
                                                                    .Speed = 2,
                                                                    .Spread = 25,
                                                                    .StartSize = 1,
                                                                    .EndSize = 3,
                                                                    .StartColor = Colour(0x4A423C, 0.5f),
                                                                    .EndColor = Colour(0x8E8884, 0),
                                                                    .Drag = 0.5f,
                                                                    .Rate = 4},
                                                                   1, true);
                                           // Placed one unit up whatever the radius, so the smoke
                                           // rises from above the flames.
                                           smoke.Owner().SetLocalPosition({0, 1, 0});
                                           // Added last, because it needs both the collider and
                                           // the visuals made above.
                                           auto& area = root.Add<blasts::DamageOverTimeArea>();
                                           area.TriggerCollider = sphere;
                                           area.EffectDuration = tuning.Duration;
                                           area.AffectedLayers = engine::Layers::Movers();
                                           area.VisualEffects = vfx;
                                           // Equal limits keep the burning radius constant.
                                           area.MinRadius = area.MaxRadius = tuning.Radius;
                                           area.TicPeriod = tuning.TicPeriod;
                                           area.DamagePerTic = tuning.DamagePerTic;
                                           area.DamageType = game::character::damage::DamageType::Explosion;
                                       }};
    return area;
}

// A steady beam, unlike the streaks from BuildTrace: it has no TracerStreak and no points, so its
// user has to set both ends, in world space.
const engine::Template& LaserLineTemplate() {
    static const engine::Template laser{"LaserLine", [](engine::SceneObject& root) {
                                            auto& line = root.Add<engine::LineRenderer>();
                                            line.FacingMaterial = EffectMaterial(EffectShape::Beam);
                                            line.UseWorldSpace = true;
                                            line.StartWidth = 0.09f;
                                            line.EndWidth = 0.06f;
                                            line.StartColor = {0.55f, 1.0f, 1.0f, 0.95f};
                                            line.EndColor = {0.35f, 0.9f, 1.0f, 0.85f};
                                        }};
    return laser;
}

// The hard-landing blast, derived from the ragdoll explosion so that retuning that one changes
// this one too.
const engine::Template& LandingExplosionTemplate() {
    static const engine::Template explosion{"LandingExplosion", [](engine::SceneObject& root) {
                                                // A copy, not a reference, so halving the values
                                                // leaves the shared tuning untouched.
                                                BlastTuning tuning = LoadEffectsTuning().RagdollExplosion;
                                                // Damage and range are halved but the force is not:
                                                // 100 damage would become 50, with the same push.
                                                tuning.MaxDamage *= 0.5f;
                                                tuning.ExplosionRange *= 0.5f;
                                                ArmExplosion(root, tuning, true);
                                                // Has to come after ArmExplosion, which sets the
                                                // full-size visual. Get finds the component that
                                                // call has just added.
                                                root.Get<blasts::Explosion>()->ExplosionFxPrefab =
                                                    &SmallBlastVisualTemplate();
                                            }};
    return explosion;
}

// Sets up the scene-wide effects under one root and connects them to the weapons. The traces and
// muzzle flashes are built before the wiring stores them, and the InitExplosion port is replaced
// by each call.
engine::SceneObject& BuildCombatEffects(engine::SceneBuilder& scene) {
    // The hero's ground smash and hard landing set off their explosion here, sparing the hero.
    game::character::animation::Ports().InitExplosion = [](engine::SceneObject& explosion,
                                                           game::character::damage::HitEntity* initiator,
                                                           engine::SceneObject& ignored) {
        // Init takes a list of objects to leave unharmed, so the single one is wrapped in an
        // array.
        engine::SceneObject* spared[] = {&ignored};
        // An object without an Explosion component is passed over silently.
        if (auto* blast = explosion.Get<blasts::Explosion>()) blast->Init(initiator, spared);
    };
    auto& root = scene.Root("CombatEffects");
    auto& trace = root.AddChild("Trace");
    trace.Add<fx::TraceSFX>();
    // The bullet streak. Against it the laser below is thinner (0.14 to 0.22), nearly twice as
    // fast (300 to 160) and shorter lived.
    BuildTrace(trace, {1.0f, 0.85f, 0.4f, 1}, 0.22f, 160, 6, 0.16f);
    auto& laser = root.AddChild("LaserTrace");
    laser.Add<fx::LaserTraceSFX>();
    BuildTrace(laser, {0.45f, 1.0f, 1.0f, 1}, 0.14f, 300, 12, 0.1f);
    auto& sparks = root.AddChild("Sparks");
    sparks.Add<fx::SparksHitEffect>();
    BuildSparks(sparks, false);
    auto& blood = root.AddChild("Blood");
    // Pointers to the static templates, so they stay valid for as long as the program runs.
    blood.Add<fx::BloodHitEffect>().BloodSFXPrefabs = {&BloodSplashA(), &BloodSplashB()};
    BuildBlood(blood, false);
    // The weapon manager's muzzle flashes, with the two traces.
    auto& wiring = root.Add<ShotEffectsWiring>();
    wiring.GunShot = BuildMuzzleFlash(root, MuzzleFlashKind::Gun).Get<fx::GunSFX>();
    wiring.LaserShot = BuildMuzzleFlash(root, MuzzleFlashKind::Laser).Get<fx::GunSFX>();
    wiring.AlternativeLaserShot = BuildMuzzleFlash(root, MuzzleFlashKind::AlternativeLaser).Get<fx::GunSFX>();
    wiring.Trace = trace.Get<fx::TraceSFX>();
    wiring.LaserTrace = laser.Get<fx::LaserTraceSFX>();
    auto& blast = root.AddChild("Blast");
    // The time comes from tuning; BuildBlast's smoke needs 3.2 s to fade out fully.
    blast.Add<fx::ExplosionSFX>().PrefabDestructTime = LoadEffectsTuning().BlastSeconds;
    // Built with play-on-enable off, and without the camera push and clearing component that the
    // pooled versions add.
    BuildBlast(blast, 1, false);
    return root;
}

}  // namespace content::effects
