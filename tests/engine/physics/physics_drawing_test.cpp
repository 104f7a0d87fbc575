// Bodies are drawn at their pose between the last two steps, while steps keep the simulated pose.

#include <random>

#include "engine/math/rotation.h"
#include "physics_fixture.h"
#include "ragdoll_rig.h"

namespace physics_test {

namespace {

// What a frame's drawing sees of an object, and what the steps see of it.
struct Watcher final : Component {
    SceneObject* Drawn = nullptr;  // read in OnAfterFrame, as the camera and the renderer do
    SceneObject* Stepped = nullptr;
    std::vector<float> FrameZ, StepZ;

private:
    void OnAfterFrame() override { FrameZ.push_back(Drawn->Position().z); }
    void OnStep() override { StepZ.push_back(Stepped->Position().z); }
};

// Casts a ray through the scene every frame; rays sync moved objects into the solver.
struct FrameProbe final : Component {
    void OnFrame() override {
        RaycastHit hit;
        TheWorld().Service<PhysicsWorld>()->Raycast(Vec3(0, 20, 0), Vec3(0, -1, 0), hit);
    }
};

struct Glide {
    std::vector<float> FrameZ, StepZ;
    float BetweenFramesZ = 0;
    float SimulatedZ = 0;
};

// A body sliding at 5 m/s without gravity or friction, with a model on a child object.
Glide GlideAt(float frameTime, float seconds) {
    PhysicsScene scene;
    scene.physics.SetGravity(Vec3(0));
    auto& body = scene.DynamicBox("Sled", Vec3(0, 1, 0), Vec3(1), 10);
    body.SetVelocity(Vec3(0, 0, 5));
    body.Drag = 0;
    auto& model = body.Owner().AddChild("Model");
    model.SetLocalPosition(Vec3(0, 0.5f, 0));
    auto& watcher = scene.world.CreateObject("Watcher").Add<Watcher>();
    watcher.Drawn = &model;
    watcher.Stepped = &body.Owner();
    scene.Run(seconds, frameTime);
    Glide out;
    out.FrameZ = watcher.FrameZ;
    out.StepZ = watcher.StepZ;
    out.BetweenFramesZ = body.Owner().Position().z;
    out.SimulatedZ = 5 * Time::FixedStep * float(scene.physics.StepCount());
    return out;
}

}  // namespace

TEST(PhysicsDrawing, ConstantSpeedIsDrawnWithoutRepeatedFramesWhileStepsKeepTheSimulatedPose) {
    for (const float fps : {60.0f, 30.0f, 50.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        const Glide glide = GlideAt(1 / fps, 2);
        const float perFrame = 5 / fps;
        float worst = 0;
        for (std::size_t i = 3; i < glide.FrameZ.size(); ++i)
            worst = std::max(worst, std::abs(glide.FrameZ[i] - glide.FrameZ[i - 1] - perFrame));
        RecordProperty("worst_frame_error_mm_" + std::to_string(int(fps)), std::to_string(worst * 1000));
        EXPECT_LT(worst, 0.02f * perFrame) << "every frame moves the model by the same distance";
        // Steps read the simulated pose: 0.1 m a step, from the first step's end.
        for (std::size_t i = 1; i < glide.StepZ.size(); ++i)
            ASSERT_NEAR(glide.StepZ[i] - glide.StepZ[i - 1], 5 * Time::FixedStep, 1e-4f) << "step " << i;
        EXPECT_NEAR(glide.BetweenFramesZ, glide.SimulatedZ, 1e-3f) << "between frames the object is simulated";
    }
}

TEST(PhysicsDrawing, DrawingAndFrameQueriesLeaveTheSimulationAsItWas) {
    // Crates, a car and a ragdoll (bodies under bodies) at 50 and at 60 frames a second, with and
    // without a ray every frame: the same steps give the same end state.
    auto run = [](float frameTime, bool probe) {
        PhysicsScene scene;
        scene.Ground(Vec3(0), 100);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-1, 1);
        for (int i = 0; i < 12; ++i)
            scene.DynamicBox("Crate", Vec3(3 * spread(random), 1 + i * 0.6f, 3 * spread(random)), Vec3(0.5f), 5);
        Car car = MakeCar(scene, Vec3(10, 0.05f, 0));
        car.Motor(150);
        car.Steer(10);
        ragdoll_rig::MakeRagdoll(scene.world, Vec3(-6, 2, 0));
        if (probe) scene.world.CreateObject("Probe").Add<FrameProbe>();
        scene.Run(4, frameTime);
        EXPECT_EQ(scene.physics.StepCount(), 200u);
        return scene.physics.StateHash();
    };
    const std::uint64_t plain = run(Time::FixedStep, false);
    EXPECT_EQ(plain, run(1.0f / 60, false));
    EXPECT_EQ(plain, run(1.0f / 60, true));
    EXPECT_EQ(plain, run(1.0f / 30, true));
}

TEST(PhysicsDrawing, AColliderChangedInAFrameRebuildsTheBodyAtItsSimulatedPose) {
    // A ray in the same frame rebuilds the body at once, while its object shows the drawn pose;
    // without a ray the next solve rebuilds it. Both must give the same end state.
    struct Grower final : Component {
        bool Probe = false;
        int Frame = 0;
        void OnFrame() override {
            if (++Frame != 31) return;
            Get<BoxCollider>()->SetSize(Vec3(1.5f));
            RaycastHit hit;
            if (Probe) TheWorld().Service<PhysicsWorld>()->Raycast(Vec3(0, 20, 0), Vec3(0, -1, 0), hit);
        }
    };
    auto run = [](bool probe) {
        PhysicsScene scene;
        scene.Ground(Vec3(0), 100);
        auto& body = scene.DynamicBox("Crate", Vec3(0, 3, 0), Vec3(1), 5);
        body.SetVelocity(Vec3(4, 0, 1));
        body.Owner().Add<Grower>().Probe = probe;
        scene.Run(2, 1.0f / 60);
        return scene.physics.StateHash();
    };
    EXPECT_EQ(run(false), run(true));
}

TEST(PhysicsDrawing, AFrameTeleportOrTurnOfAMovingBodyIsKept) {
    struct Mover final : Component {
        int Frame = 0;
        void OnFrame() override {
            ++Frame;
            if (Frame == 10) Owner().SetPosition(Vec3(50, 1, 0));
            if (Frame == 20) Owner().SetRotation(Owner().Rotation() * AngleAxis(90.0f, VecUp));
        }
    };
    PhysicsScene scene;
    scene.physics.SetGravity(Vec3(0));
    auto& body = scene.DynamicBox("Sled", Vec3(0, 1, 0), Vec3(1), 10);
    body.SetVelocity(Vec3(0, 0, 5));
    body.Drag = 0;
    body.AngularDrag = 0;
    body.Owner().Add<Mover>();
    for (int i = 0; i < 10; ++i) scene.world.RunFrame(1.0f / 60);
    EXPECT_EQ(body.Owner().Position(), Vec3(50, 1, 0)) << "the teleport stands between frames";
    const float z = body.Owner().Position().z;
    for (int i = 0; i < 9; ++i) scene.world.RunFrame(1.0f / 60);
    EXPECT_NEAR(body.Owner().Position().z - z, 5 * Time::FixedStep * 8, 0.11f) << "it carries on from there";
    scene.world.RunFrame(1.0f / 60);
    EXPECT_NEAR(glm::degrees(glm::angle(body.Owner().Rotation())), 90, 0.01f) << "the turn is kept whole";
}

}  // namespace physics_test
