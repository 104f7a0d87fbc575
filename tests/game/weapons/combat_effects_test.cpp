// Timed effects, damage areas, the laser's beam and the scene-wide blast effect.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/base/process_state.h"
#include "engine/physics/physics_fixture.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/effects/animate_sprite_sheet.h"
#include "game/weapons/effects/area_vfx.h"
#include "game/weapons/effects/base_fx.h"
#include "game/weapons/effects/explosion_sfx.h"
#include "game/weapons/effects/laser_tracer.h"
#include "game/weapons/explosions/effect_area.h"

using game::character::damage::HitEntity;
using physics_test::PhysicsScene;
namespace fx = game::weapons::effects;
namespace areas = game::weapons::explosions;

namespace {

// Time passes only through Run, in fixed physics steps, so the tests can state when an effect must
// have ended. The pool is there for effects that borrow their copies from it.
class CombatEffectsTest : public ::testing::Test {
protected:
    CombatEffectsTest() {
        engine::ResetProcessState();
        pool = &scene.world.CreateObject("Pool").Add<game::core::PoolManager>();
    }
    ~CombatEffectsTest() override {
        // The world quits before the process state is cleared, so the objects still shut down with
        // the state they ran with.
        scene.world.Quit();
        engine::ResetProcessState();
    }
    /// Whole physics steps for `seconds` of game time.
    void Run(float seconds) { scene.Step(static_cast<int>(seconds / 0.02f + 0.5f)); }
    HitEntity& Body(engine::Vec3 at) {
        auto& o = scene.Box("body", at, {0.5f, 1.8f, 0.5f}, 9);
        auto& body = o.Add<HitEntity>();
        body.Health.Setup(1000, 1000);
        return body;
    }

    PhysicsScene scene;
    game::core::PoolManager* pool = nullptr;
};

TEST_F(CombatEffectsTest, TimedEffectsStackOrRestartAndZeroRunsUntilStopped) {
    struct Case {
        bool stackable;
        float duration;
        double expectedStop;  ///< seconds after the first start; 0: still running at 20 s
    };
    // The second start comes 2 s after the first. A stackable effect adds its durations, 5 + 5 =
    // 10; a plain one restarts, 2 + 5 = 7.
    for (const Case c : {Case{true, 5, 10}, Case{false, 5, 7}, Case{false, 0, 0}}) {
        auto& effect = scene.world.CreateObject("fx").Add<fx::BaseFX>();
        effect.EffectDuration = c.duration;
        effect.StackableDuration = c.stackable;
        Run(0.02f);
        const double start = engine::Time::GameTime();
        effect.StartEffect();
        Run(2);
        effect.StartEffect();
        double stoppedAt = 0;
        // The limit of 1000 steps of 0.02 s keeps an endless effect from hanging the test.
        // `stoppedAt` stays 0 if the effect never ends.
        for (int i = 0; i < 1000 && effect.IsActive(); ++i) {
            Run(0.02f);
            if (!effect.IsActive()) stoppedAt = engine::Time::GameTime() - start;
        }
        if (c.expectedStop == 0) {
            EXPECT_TRUE(effect.IsActive()) << "a duration of 0 runs until stopped";
            effect.StopEffect();
            EXPECT_FALSE(effect.IsActive());
        } else {
            // A stop is noticed only after a whole step of 0.02 s, so the tolerance is a little
            // wider than one step.
            EXPECT_NEAR(stoppedAt, c.expectedStop, 0.03) << (c.stackable ? "stackable" : "plain");
        }
        scene.world.DestroyImmediate(effect.Owner());
    }
}

TEST_F(CombatEffectsTest, ADamageAreaHitsEachPeriodAndDropsTheDead) {
    auto& standing = Body({0, 0, 0});
    auto& weak = Body({1, 0, 0});
    // At 100 per tick, 150 health survives the first hit and is used up by the second, well before
    // the area ends.
    weak.Health.Setup(150, 150);
    auto& o = scene.world.CreateObject("fire");
    o.SetLayer(23);
    o.Add<engine::SphereCollider>(3.0f);
    auto& area = o.Add<areas::DamageOverTimeArea>();
    area.EffectDuration = 3.5f;
    area.TicPeriod = 1;
    area.DamagePerTic = 100;
    // Equal bounds fix the radius at 3 m, so the bodies at 0 and 1 m are both inside from the
    // start.
    area.MinRadius = area.MaxRadius = 3;
    scene.physics.SyncTransforms();
    Run(2);  // the game clock passes a period before the area starts
    area.Activate(nullptr);
    // The bodies are already listed when Activate returns, before another step runs.
    ASSERT_EQ(area.AffectedHitEntities().size(), 2U);
    Run(4);
    const float taken = standing.Health.Max - standing.Health.Current;
    // A period of 1 s fits three times into 3.5 s. Whether a further hit falls at the very start
    // is left open, so 300 and 400 both pass.
    EXPECT_TRUE(taken == 300 || taken == 400) << taken;
    EXPECT_TRUE(weak.IsDead());
    EXPECT_FALSE(area.IsActive()) << "its 3.5 s are over";
    EXPECT_TRUE(area.AffectedHitEntities().empty());
}

TEST_F(CombatEffectsTest, AnAreaWithoutDurationIsActiveWhileEnabledAndGrowingAreasStopAtTheirBound) {
    auto& o = scene.world.CreateObject("zone");
    auto& sphere = o.Add<engine::SphereCollider>(1.0f);
    auto& area = o.Add<areas::EffectGrowingArea>();
    area.MinRadius = 1;
    area.MaxRadius = 3;
    // Growing from 1 to 3 at 2 per second takes 1 s, so the 1.2 s run below reaches the bound with
    // time to spare. One step adds 0.04, the most the radius may overshoot.
    area.GrowPerSecond = 2;
    area.EffectDuration = 0;
    Run(0.02f);
    // Nothing called Activate: with a duration of 0, being enabled for one step is enough.
    EXPECT_TRUE(area.IsActive());
    Run(1.2f);
    EXPECT_GE(sphere.Radius(), 3);
    EXPECT_LE(sphere.Radius(), 3 + 2 * 0.02f + 1e-4f) << "a step past the bound at most, then it stays";
    o.SetActive(false);
    EXPECT_FALSE(area.IsActive());

    // The area's look follows a radius with its scale multiplier; a zero component keeps 1.
    auto& look = scene.world.CreateObject("look");
    auto& flames = look.AddChild("flames");
    flames.Add<engine::ParticleSystem>();
    auto& vfx = look.Add<fx::AreaVFX>();
    vfx.EffectObjects.emplace_back(flames);
    vfx.ScaleMultiplier = {1, 0, 1};
    Run(0.02f);
    vfx.SetAreaRadius(3);
    EXPECT_EQ(flames.LocalScale(), engine::Vec3(3, 1, 3));
}

TEST_F(CombatEffectsTest, TheLaserBeamKinksEveryFiveMetresAndEndsAtTheHit) {
    const engine::Vec3 muzzle(1, 1, 1), right(1, 0, 0), up(0, 1, 0), along(0, 0, 1);
    auto hit = fx::LaserPoints(muzzle, right, up, along, 12, 5, 0.2f);
    // The four points lie at 0, 5, 10 and 12 m. Kinks are shifted sideways by up to 0.2 m, while
    // the end point is exact and can be compared with ==.
    ASSERT_EQ(hit.size(), 4U);
    EXPECT_NEAR(hit[1].z - muzzle.z, 5, 1e-4f);
    EXPECT_NEAR(hit[2].z - muzzle.z, 10, 1e-4f);
    EXPECT_LE(std::abs(hit[1].x - muzzle.x), 0.2f);
    EXPECT_EQ(hit.back(), muzzle + along * 12.0f);
    auto miss = fx::LaserPoints(muzzle, right, up, along, fx::LaserTracer::NoHitLength, 5, 0.2f);
    // The start, 19 kinks from 5 to 95 m and the end make 21. No kink is added at 100 m, where it
    // would coincide with the end.
    ASSERT_EQ(miss.size(), 21U) << "kinks up to 95 m, then the end at 100 m";
    EXPECT_NEAR(miss[19].z - muzzle.z, 95, 1e-4f);
}

TEST_F(CombatEffectsTest, EachBlastShowsItsOwnCopyForThreeSeconds) {
    const engine::Template look{"TestBlastLook", [](engine::SceneObject& root) { root.Add<engine::ParticleSystem>(); }};
    auto& effect = scene.world.CreateObject("blast effect").Add<fx::ExplosionSFX>();
    effect.Emit({0, 0, 0}, &look);
    Run(1);
    effect.Emit({5, 0, 0}, &look);
    EXPECT_EQ(pool->ItemInUseCount, 2);
    // This brings the clock to 3.1 s: the copy from 0 s is due back at 3 s, the one from 1 s only
    // at 4 s.
    Run(2.1f);
    EXPECT_EQ(pool->ItemInUseCount, 1) << "the first copy went back after 3 s";
    Run(1);
    EXPECT_EQ(pool->ItemInUseCount, 0);
    EXPECT_EQ(effect.ExplosionPrefab, &look);
}

TEST_F(CombatEffectsTest, ASpriteSheetRunsRowByRowFromTheTopLeft) {
    auto& o = scene.world.CreateObject("sheet");
    auto& sprite = o.Add<engine::SpriteRenderer>();
    sprite.FacingMaterial = engine::Material::Create("Line");
    auto& sheet = o.Add<fx::AnimateSpriteSheet>();
    // A texture scale of 0.2 each way means 5 by 5 frames, and 25 frames of 0.1 s make 2.5 s.
    EXPECT_FLOAT_EQ(sheet.RunTimeInSeconds(), 2.5f);
    Run(0.02f);
    ASSERT_NE(sheet.MaterialCopy(), nullptr);
    EXPECT_NE(sprite.FacingMaterial.get(), nullptr);
    // Since the sheet moves the offset on its own copy, other users of the same material keep
    // their frame.
    EXPECT_EQ(sprite.FacingMaterial.get(), sheet.MaterialCopy()) << "its own copy of the material";
    EXPECT_EQ(sheet.MaterialCopy()->GetTextureScale("_MainTex"), engine::Vec2(0.2f, 0.2f));
    EXPECT_EQ(sheet.MaterialCopy()->GetTextureOffset("_MainTex"), engine::Vec2(0, 0.8f)) << "the top-left frame";
    Run(0.1f);
    EXPECT_EQ(sheet.MaterialCopy()->GetTextureOffset("_MainTex"), engine::Vec2(0.2f, 0.8f));
    // Each frame holds at least its tenth of a second (to the next frame after), so give it time.
    Run(3.5f);
    // The last frame is the fifth column of the bottom row: 4 * 0.2 = 0.8 across and 0 up. The run
    // outlasts the sheet, so a looping one would probably show another frame here.
    EXPECT_EQ(sheet.MaterialCopy()->GetTextureOffset("_MainTex"), engine::Vec2(0.8f, 0)) << "stops on the last frame";
}

}  // namespace
