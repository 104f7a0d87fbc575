// The camera effects on the game's rig with the real director, in a bare world on a simulated
// clock: each plays, offsets the view and ends with the camera back at rest; a pause in the middle
// holds the camera still; the fault cases (a spring without mass, a kick as long as its effect).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/camera/camera_rig.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/effect_presets.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/effects/spring.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/input/third_person_input.h"

namespace {
using namespace game::camera;
using engine::Vec3;

// The fixture builds a small world around the real camera rig, lets the view settle, and then
// gives each test the effect registry. Tests take an effect from the registry, set its fields,
// call Play and step time with Frames, comparing the eye's pose with one noted beforehand. Nothing
// moves between calls to Frames, so every duration is an exact count of simulated frames. The
// target is left still, so any offset of the eye comes from the effects.
class CameraEffectsTest : public ::testing::Test {
protected:
    // The order matters: the camera, the target and the input hub must exist before BuildCameraRig
    // ties them together, and EffectManager::Instance is asked only once the rig is built.
    CameraEffectsTest() {
        engine::log::SetConsole(false);
        eye = &world.CreateObject("MainCamera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.7f, -4});
        camera = &eye->Add<engine::Camera>();
        target = &world.CreateObject("Target");
        auto& root = world.CreateObject("GameCamera");
        // The hub with the game's input, as in the game: the mode reads the view back every frame,
        // which the turning effects rely on.
        auto& hub = root.AddChild("CameraInput");
        hub.Add<game::controls::ThirdPersonInput>();
        hub.Add<game::controls::InputManager>();
        content::BuildCameraRig(root, *camera, *target);
        registry = EffectManager::Instance();
        // 120 frames of 1/60 s are two simulated seconds. Tests take the eye's pose as their rest
        // pose, so a view still settling would count as an effect's offset.
        Frames(120);  // the view settles behind the still target
    }
    // Console logging is a process-wide switch that the constructor turned off, so it is turned on
    // again here for the tests that follow.
    ~CameraEffectsTest() override {
        world.Quit();
        engine::log::SetConsole(true);
    }
    // The clock moves first, so the frame that follows already sees the new time. Tests pass their
    // own frame time when a step has to land on an exact moment.
    void Frames(int count, float frameTime = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frameTime);
            world.RunFrame(frameTime);
        }
    }
    /// How far the camera stands from `position` and turns from `rotation` (metres, degrees).
    struct Offset {
        float Metres;
        float Degrees;
    };
    Offset From(Vec3 position, engine::Quat rotation) const {
        return {glm::length(eye->Position() - position), engine::Angle(eye->Rotation(), rotation)};
    }
    // One sum per value is enough: a NaN or an infinity in any component makes the whole sum
    // non-finite, and opposite infinities add up to NaN.
    bool Finite() const {
        const Vec3 p = eye->Position();
        const engine::Quat q = eye->Rotation();
        return std::isfinite(p.x + p.y + p.z) && std::isfinite(q.x + q.y + q.z + q.w);
    }

    // Members are built in this order and destroyed in reverse: the world takes the clock and the
    // physics takes the world, so these three lines must not be reordered.
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    // These pointers do not own anything; the objects belong to the world.
    engine::SceneObject* eye = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* target = nullptr;
    EffectManager* registry = nullptr;
};

/// Each effect as the game plays it, with the least offset it must show while it runs.
struct Case {
    const char* Name;
    // Returns the registry's shared instance with its fields set but not yet playing. Fields set
    // here stay set on that instance until something else changes them.
    std::function<CameraEffect&(EffectManager&, const engine::SceneObject& eye)> Make;
    // Zero means that nothing is demanded of this measure, since the largest offset seen starts at
    // zero and only grows.
    float MinMetres;
    float MinDegrees;
};

std::vector<Case> Cases() {
    return {
        {"ExplosionCFX",
         [](EffectManager& r, const engine::SceneObject& eye) -> CameraEffect& {
             auto& e = r.Create<ExplosionCFX>();
             // 12 m ahead and 5 m to the right puts the blast 13 m from the eye and off the line
             // of sight.
             e.position = eye.Position() + eye.Forward() * 12.0f + eye.Right() * 5.0f;
             return e;
         },
         0.3f, 0.5f},
        {"Stomp", [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& { return r.Create<Stomp>(); },
         0.15f, 0},
        {"Fall",
         [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& {
             auto& e = r.Create<Fall>();
             e.ImpactVelocity = 12;
             return e;
         },
         0.1f, 0},
        {"Earthquake",
         [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& { return r.Create<Earthquake>(); }, 0, 0.8f},
        {"SprintShake",
         [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& {
             auto& e = r.Create<SprintShake>();
             // A looping effect would never stop playing by itself, and the tests wait for the
             // end.
             e.Loop = false;  // the game stops it when the sprint ends; here it runs once
             return e;
         },
         0, 0.05f},
        {"Yes", [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& { return r.Create<Yes>(); }, 0, 3},
        {"No", [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& { return r.Create<No>(); }, 0, 4},
        {"FireKick",
         [](EffectManager& r, const engine::SceneObject&) -> CameraEffect& {
             auto& e = r.Create<FireKick>();
             // The kick is set to 2 degrees and the case asks for at least 1.5, which leaves room
             // for the peak falling between two frames.
             e.KickAngle = 2;
             return e;
         },
         0, 1.5f},
    };
}

TEST_F(CameraEffectsTest, EveryEffectPlaysAndEndsWithTheCameraAtRest) {
    ASSERT_NE(registry, nullptr);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        // The rest pose is noted anew for each case, so a tiny remainder from one effect is not
        // charged to the next.
        const Vec3 restPosition = eye->Position();
        const engine::Quat restRotation = eye->Rotation();
        CameraEffect& effect = c.Make(*registry, *eye);
        effect.Play();
        Offset most{0, 0};
        int frames = 0;
        // The limit of 600 frames, ten seconds, keeps an effect that never ends from hanging the
        // test; the check after the loop then fails.
        for (; effect.Playing() && frames < 600; ++frames) {
            Frames(1);
            const Offset now = From(restPosition, restRotation);
            most = {std::max(most.Metres, now.Metres), std::max(most.Degrees, now.Degrees)};
            ASSERT_TRUE(Finite());
        }
        EXPECT_FALSE(effect.Playing());
        // The run may differ from the effect's length by two frames: a length of 1 s accepts about
        // 58 to 62 frames.
        EXPECT_NEAR(frames / 60.0f, effect.Length, 2.0f / 60);
        EXPECT_GE(most.Metres, c.MinMetres);
        EXPECT_GE(most.Degrees, c.MinDegrees);
        // A few frames more show that the camera stays at rest once the effect no longer touches
        // it.
        Frames(5);
        const Offset after = From(restPosition, restRotation);
        EXPECT_LT(after.Metres, 1e-4f);
        EXPECT_LT(after.Degrees, 0.01f);
    }
}

TEST_F(CameraEffectsTest, APauseInTheMiddleOfAnEffectHoldsTheCameraStill) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const Vec3 restPosition = eye->Position();
        const engine::Quat restRotation = eye->Rotation();
        CameraEffect& effect = c.Make(*registry, *eye);
        effect.Play();
        // Stops 30% of the way in, but never before the second frame: a length of 1 s gives 18
        // frames, while 0.1 s would give 1 and is raised to 2.
        Frames(std::max(2, static_cast<int>(effect.Length * 60 * 0.3f)));
        const Vec3 held = eye->Position();
        const engine::Quat heldRotation = eye->Rotation();
        // Frames still run for two seconds during the pause; only the scaled time stands still.
        // The scale is static, so it must be back at 1 before the next case. The checks in between
        // are EXPECTs, which do not leave the test early.
        engine::Time::SetTimeScale(0);
        Frames(120);
        EXPECT_LT(glm::length(eye->Position() - held), 1e-5f);
        EXPECT_LT(engine::Angle(eye->Rotation(), heldRotation), 1e-3f);
        EXPECT_TRUE(effect.Playing());
        engine::Time::SetTimeScale(1);
        // The full length plus five frames is more than the part still to play, so the effect must
        // be over by then.
        Frames(static_cast<int>(effect.Length * 60) + 5);
        EXPECT_FALSE(effect.Playing());
        EXPECT_LT(From(restPosition, restRotation).Metres, 1e-4f);
        EXPECT_LT(From(restPosition, restRotation).Degrees, 0.01f);
    }
}

TEST_F(CameraEffectsTest, SpringsWithoutMassGiveNoDisplacement) {
    // Effects made at run time start with Mass 0: the spring must not divide by it.
    Spring spring;
    // The first argument is the mass. The result must be exactly zero, not merely small.
    spring.Setup(0, 0.5f, 100, 5);
    EXPECT_EQ(spring.Calculate(1.0f / 60), 0.0f);

    const Vec3 rest = eye->Position();
    auto& stomp = registry->Create<Stomp>();
    auto& fall = registry->Create<Fall>();
    auto& blast = registry->Create<ExplosionCFX>();
    // The casts give the braced list a single element type; three pointers to different classes
    // would not deduce one.
    for (SpringEffect* effect :
         {static_cast<SpringEffect*>(&stomp), static_cast<SpringEffect*>(&fall), static_cast<SpringEffect*>(&blast)})
        effect->Mass = 0;
    fall.ImpactVelocity = 10;
    blast.Size = 0;
    blast.position = rest + Vec3(0, 0, 10);
    // All three play together, so the limit below holds for the sum of their offsets.
    stomp.Play();
    fall.Play();
    blast.Play();
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_TRUE(Finite());
        EXPECT_LT(glm::length(eye->Position() - rest), 1e-4f);
    }
}

TEST_F(CameraEffectsTest, AKickAsLongAsItsEffectGoesBackToLevelAtTheEnd) {
    const engine::Quat rest = eye->Rotation();
    auto& kick = registry->Create<FireKick>();
    kick.Length = 0.25f;
    // Play writes the shortened time back into the field, so the caller's 0.5 is gone afterwards.
    kick.KickTime = 0.5f;  // cut to the length at Play
    kick.KickAngle = 3;
    kick.Play();
    EXPECT_FLOAT_EQ(kick.KickTime, 0.25f);
    float pitchUp = 0;
    while (kick.Playing()) {
        // 1/64 has an exact binary form, so 16 frames add up to 0.25 s without rounding. The last
        // frame is then both the peak of the kick and the end of the effect, the case in which a
        // leftover tilt would show.
        Frames(1, 1.0f / 64);  // lands exactly on the kick time, which is the end
        ASSERT_TRUE(Finite());
        // The view turns up: the forward gains height.
        pitchUp = std::max(pitchUp, glm::degrees(std::asin(eye->Forward().y)) -
                                        glm::degrees(std::asin((rest * engine::VecForward).y)));
    }
    EXPECT_GT(pitchUp, 2.0f);
    EXPECT_LT(engine::Angle(eye->Rotation(), rest), 0.01f);
}

TEST_F(CameraEffectsTest, FadesFollowTheClockAndALoopRestartsWithANewFadeIn) {
    auto& quake = registry->Create<Earthquake>();
    quake.Length = 1;
    quake.FadeIn = 0.5f;
    quake.FadeOut = 0.5f;
    quake.Play();
    // Frames of a quarter second land exactly on the boundaries.
    Frames(1, 0.25f);
    // With a length of 1 s and both fades at 0.5 s, the fade in ends just where the fade out
    // begins. At 0.25 s the effect is fading in, at exactly 0.5 s it counts as full, and at 0.75 s
    // it is fading out.
    EXPECT_EQ(quake.State(), CameraEffect::FadeState::FadeIn);
    Frames(1, 0.25f);
    EXPECT_EQ(quake.State(), CameraEffect::FadeState::Full);
    Frames(1, 0.25f);
    EXPECT_EQ(quake.State(), CameraEffect::FadeState::FadeOut);
    EXPECT_FLOAT_EQ(quake.TimeoutNormalized(), 0.75f);

    // Fades longer than the effect are cut to it.
    quake.FadeIn = 3;
    quake.FadeOut = 2;
    quake.Play();
    // Each fade is cut to the length on its own: 3 and 2 both become 1, though together they still
    // exceed it.
    EXPECT_FLOAT_EQ(quake.FadeIn, 1);
    EXPECT_FLOAT_EQ(quake.FadeOut, 1);

    auto& shake = registry->Create<SprintShake>();
    shake.Length = 0.5f;
    shake.FadeIn = 0.2f;
    shake.FadeOut = 0.1f;
    shake.Loop = true;
    shake.Play();
    Frames(1, 0.25f);
    Frames(1, 0.3f);  // past the end: it starts again
    EXPECT_TRUE(shake.Playing());
    // The clock reached 0.55 s of 0.5 s; the restart begins at zero and drops the extra 0.05 s.
    EXPECT_FLOAT_EQ(shake.Timeout(), 0);
    Frames(1, 0.1f);
    // 0.1 s into the new round is still inside the 0.2 s fade in, so the loop fades in again
    // rather than carrying on at full strength.
    EXPECT_EQ(shake.State(), CameraEffect::FadeState::FadeIn);
    shake.Stop();
    EXPECT_FALSE(shake.Playing());
}

TEST_F(CameraEffectsTest, OneEffectPerClassSharedByEveryCaller) {
    EXPECT_EQ(&registry->Create<Stomp>(), registry->Create(CameraEffects::Type::Stomp));
    // Values that name no kind give a null pointer, below the range as well as inside it.
    EXPECT_EQ(registry->Create(static_cast<CameraEffects::Type>(7)), nullptr);
    EXPECT_EQ(registry->Create(static_cast<CameraEffects::Type>(-1)), nullptr);
    const auto kinds = {std::pair{CameraEffects::Type::Explosion, "ExplosionCFX"},
                        std::pair{CameraEffects::Type::Stomp, "Stomp"},
                        std::pair{CameraEffects::Type::Earthquake, "Earthquake"},
                        std::pair{CameraEffects::Type::Yes, "Yes"},
                        std::pair{CameraEffects::Type::No, "No"},
                        std::pair{CameraEffects::Type::FireKick, "FireKick"},
                        std::pair{CameraEffects::Type::SprintShake, "SprintShake"}};
    // The name only has to occur in the class name, so a qualified name passes too.
    for (auto [type, name] : kinds) EXPECT_NE(registry->Create(type)->ClassName().find(name), std::string::npos);
    // The rig holds the eight tuned effects, each once; registering again adds nothing.
    EXPECT_EQ(registry->Effects().size(), 8u);
    registry->Register(&registry->Create<Fall>());
    EXPECT_EQ(registry->Effects().size(), 8u);

    // Playing a running effect restarts it; StopAll ends every one.
    auto& quake = registry->Create<Earthquake>();
    quake.Play();
    registry->Create<Yes>().Play();
    Frames(30);
    quake.Play();
    // Half a second had been played; Play on the running effect sets its time back to zero.
    EXPECT_FLOAT_EQ(quake.Timeout(), 0);
    registry->StopAll();
    for (const auto& effect : registry->Effects()) EXPECT_FALSE(effect->Playing());

    registry->Create<Stomp>().Delete();
    // The effect leaves the registry at once, without a frame in between.
    EXPECT_EQ(registry->Effects().size(), 7u);

    // By kind, as a camera event volume asks for one.
    CameraEffect* byKind = registry->Create(CameraEffects::Type::No);
    EXPECT_EQ(byKind, &registry->Create<No>());
    EXPECT_EQ(registry->Create(static_cast<CameraEffects::Type>(7)), nullptr) << "not a kind";

    // An effect placed in a scene joins the registry when it starts, and takes the camera.
    auto& placed = world.CreateObject("Placed").Add<Earthquake>();
    Frames(1);
    // The rig's own Earthquake is still registered, so the count goes from seven to eight:
    // registering the same object twice adds nothing, but a second object of the same class does
    // count.
    EXPECT_EQ(registry->Effects().size(), 8u);
    placed.Play();
    Frames(30);
    // 30 frames are 0.5 s; an effect without a camera manager driving it would still stand at
    // zero.
    EXPECT_GT(placed.Timeout(), 0.4f);
}

TEST_F(CameraEffectsTest, ASlowLandingDipsLess) {
    auto& fall = registry->Create<Fall>();
    fall.Force = 20;  // hard enough to reach any limit
    const Vec3 rest = eye->Position();
    // The depth limit grows with the landing speed: an impact of 5 may dip 1 m at most, one of 20
    // may dip 2 m. The dip must also come within 10% of the limit, which proves that the limit and
    // not the force stopped it.
    for (auto [impact, limit] : {std::pair{5.0f, 1.0f}, std::pair{20.0f, 2.0f}}) {
        fall.ImpactVelocity = impact;
        fall.Play();
        float deepest = 0;
        while (fall.Playing()) {
            Frames(1);
            deepest = std::max(deepest, rest.y - eye->Position().y);
        }
        EXPECT_LE(deepest, limit + 1e-4f) << impact;
        EXPECT_GT(deepest, limit * 0.9f) << impact;
    }
}

TEST_F(CameraEffectsTest, EffectsRunOnlyWhileTheDirectorHasAMode) {
    auto& quake = registry->Create<Earthquake>();
    // The cast picks the overload that takes a mode pointer; null leaves the director without a
    // mode.
    CameraManager::Instance()->SetMode(static_cast<CameraMode*>(nullptr));
    quake.Play();
    Frames(10);
    // The effect was started, but its time has not moved in ten frames.
    EXPECT_FLOAT_EQ(quake.Timeout(), 0);
}

TEST_F(CameraEffectsTest, TheTuningFileAppliesWholeOrNotAtAll) {
    auto& stomp = registry->Create<Stomp>();
    auto& kick = registry->Create<FireKick>();
    // The game's own file is valid and gives every spring a mass.
    EXPECT_TRUE(ApplyEffectPresets(*registry));
    EXPECT_GT(stomp.Mass, 0);
    EXPECT_GT(registry->Create<Fall>().Mass, 0);
    EXPECT_GT(registry->Create<ExplosionCFX>().Mass, 0);
    EXPECT_TRUE(registry->Create<SprintShake>().Loop);

    EXPECT_TRUE(ApplyEffectPresetsText(
        *registry, R"({"Stomp": {"Strength": 300, "Loop": true}, "FireKick": {"KickTime": 0.1}})", "test"));
    // This 300 is also the mark for the faulty texts below: several of them carry a valid Strength
    // of 1, which must not get through.
    EXPECT_FLOAT_EQ(stomp.Strength, 300);
    EXPECT_TRUE(stomp.Loop);
    EXPECT_FLOAT_EQ(kick.KickTime, 0.1f);

    std::vector<std::string> errors;
    // Only errors are collected, and each text is copied because a view need not outlive the call.
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
    });
    // In the first two texts a valid field comes before the fault, so applying fields while
    // reading would leave Strength at 1. The last text is cut off in the middle, and only the
    // source name is looked for in its message.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Stomp": {"Strength": 1}, "Stomp2": {}})", "test: Stomp2: no camera effect of that name"},
        {R"({"Stomp": {"Strength": 1, "Strenght": 2}})", "test: Stomp.Strenght: no such field"},
        {R"({"Fall": {"ForceFrames": 2.5}})", "test: Fall.ForceFrames: expected a whole number"},
        {R"({"Stomp": {"Loop": 1}})", "test: Stomp.Loop: expected true or false"},
        {R"({"Stomp": {"Mass": "heavy"}})", "test: Stomp.Mass: expected a number"},
        {R"({"Stomp": [1]})", "test: Stomp: expected an object of fields"},
        {R"({"Stomp": )", "test"},
    };
    for (auto [text, message] : faults) {
        errors.clear();
        EXPECT_FALSE(ApplyEffectPresetsText(*registry, text, "test")) << text;
        // One fault gives exactly one error. The assertion also guards the access to the first
        // element below.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        EXPECT_FLOAT_EQ(stomp.Strength, 300) << "a faulty file changed nothing";
    }
    engine::log::RemoveListener(listener);
}

}  // namespace
