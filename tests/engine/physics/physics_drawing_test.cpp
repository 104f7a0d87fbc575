// Bodies are drawn at their pose between the last two steps, while game code, steps and queries
// keep the simulated pose.

#include <cmath>
#include <functional>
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
    void OnAfterFrame() override { FrameZ.push_back(Drawn->DrawnPosition().z); }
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

TEST(PhysicsDrawing, AParkedCarSettlesOnItsHullAndSleepsAtAnyFrameRate) {
    // Left by its driver the game switches the wheels off and the car rests on its hull's
    // collider, a child of the body; drawing it must not keep waking or sinking it.
    for (const float fps : {60.0f, 30.0f}) {
        SCOPED_TRACE(fps);
        PhysicsScene scene;
        scene.Ground(Vec3(0), 100);
        Car car = MakeCar(scene, Vec3(0, 0.05f, 0));
        scene.world.CreateObject("Probe").Add<FrameProbe>();
        scene.Run(1, 1 / fps);
        for (auto* wheel : car.Wheels) wheel->SetEnabled(false);
        scene.Run(4, 1 / fps);
        const Vec3 parked = car.Body->Owner().Position();
        scene.Run(4, 1 / fps);
        EXPECT_LT(glm::distance(car.Body->Owner().Position(), parked), 1e-3f);
        EXPECT_NEAR(parked.y, -0.6f, 0.05f) << "the hull's underside on the ground";
        EXPECT_TRUE(car.Body->IsSleeping());
        EXPECT_EQ(car.Body->Owner().DrawnPosition(), car.Body->Owner().Position()) << "asleep: drawn where it is";
    }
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

namespace {

float Yaw(Quat rotation) {
    const Vec3 forward = rotation * VecForward;
    return std::atan2(forward.x, forward.z);
}

// What game code does to a moving body in every frame, as the motors do.
enum class FrameWrite { None, Turn, Nudge, FaceAhead };

struct FrameWriter final : Component {
    FrameWrite Write = FrameWrite::None;
    bool ReadsWhatItWrote = true;
    std::vector<Vec3> Drawn;
    std::vector<Quat> DrawnRotation;
    Vec3 wrotePosition{0};
    Quat wroteRotation = IdentityQuat();

    void OnFrame() override {
        SceneObject& self = Owner();
        if (Write == FrameWrite::Turn) self.SetRotation(self.Rotation() * AngleAxis(0.5f, VecUp));
        if (Write == FrameWrite::Nudge) {  // read, change a little, write back: a relative move
            Vec3 at = self.Position();
            at.y += 1e-6f;
            self.SetPosition(at);
        }
        if (Write == FrameWrite::FaceAhead) self.SetRotation(AngleAxis(30.0f, VecUp));
        wrotePosition = self.Position();
        wroteRotation = self.Rotation();
    }
    void OnAfterFrame() override {
        ReadsWhatItWrote =
            ReadsWhatItWrote && Owner().Position() == wrotePosition && Owner().Rotation() == wroteRotation;
        Drawn.push_back(Owner().DrawnPosition());
        DrawnRotation.push_back(Owner().DrawnRotation());
    }
};

}  // namespace

TEST(PhysicsDrawing, GameCodeInAFrameMovesTheSimulatedPoseAndTheDrawingFollowsWithoutAJump) {
    // A body sliding at 5 m/s; spinning at 1 rad/s unless the game faces it (its rotation frozen,
    // as the hero's is). Turns and nudges in every frame must neither lose travel nor make the
    // drawing skip, and game code must read back what it wrote.
    for (const FrameWrite write : {FrameWrite::None, FrameWrite::Turn, FrameWrite::Nudge, FrameWrite::FaceAhead})
        for (const float fps : {60.0f, 30.0f}) {
            SCOPED_TRACE(testing::Message() << "write " << int(write) << " at " << fps);
            PhysicsScene scene;
            scene.physics.SetGravity(Vec3(0));
            auto& body = scene.DynamicBox("Sled", Vec3(0, 1, 0), Vec3(1), 10);
            body.Drag = 0;
            body.AngularDrag = 0;
            const bool faced = write == FrameWrite::FaceAhead;
            if (faced) body.SetConstraints(Freeze::Rotation);
            body.SetVelocity(Vec3(0, 0, 5));
            const float spin = faced ? 0 : 1;
            body.SetAngularVelocity(Vec3(0, spin, 0));
            auto& writer = body.Owner().Add<FrameWriter>();
            writer.Write = write;
            scene.Run(2, 1 / fps);

            EXPECT_TRUE(writer.ReadsWhatItWrote);
            EXPECT_NEAR(body.Owner().Position().z, 5 * Time::FixedStep * float(scene.physics.StepCount()), 1e-3f)
                << "no travel lost to the frames' writes";
            const float perFrame = 5 / fps;
            const float turnPerFrame = spin / fps + (write == FrameWrite::Turn ? glm::radians(0.5f) : 0);
            float worstMove = 0, worstTurn = 0;
            for (std::size_t i = 3; i < writer.Drawn.size(); ++i) {
                worstMove = std::max(worstMove, std::abs(writer.Drawn[i].z - writer.Drawn[i - 1].z - perFrame));
                const float turn = std::remainder(Yaw(writer.DrawnRotation[i]) - Yaw(writer.DrawnRotation[i - 1]),
                                                  glm::two_pi<float>());
                worstTurn = std::max(worstTurn, std::abs(turn - turnPerFrame));
            }
            EXPECT_LT(worstMove, 0.02f * perFrame);
            EXPECT_LT(glm::degrees(worstTurn), 0.01f);
            if (faced) EXPECT_NEAR(glm::degrees(Yaw(writer.DrawnRotation.back())), 30, 1e-3f) << "drawn as faced";
        }
}

TEST(PhysicsDrawing, APoseChangedInAFrameIsDrawnWhereTheGameLeftIt) {
    // In frame 30 of a body sliding at 5 m/s the game changes something; what is drawn after it.
    struct Script final : Component {
        int Frame = 0;
        std::function<void(int)> Act;
        std::vector<Vec3> Drawn, Simulated;
        void OnFrame() override { Act(++Frame); }
        void OnAfterFrame() override {
            Drawn.push_back(Owner().DrawnPosition());
            Simulated.push_back(Owner().Position());
        }
    };
    enum class Change { Unparented, ParentMoved, Disabled, Kinematic, Paused };
    for (const Change change :
         {Change::Unparented, Change::ParentMoved, Change::Disabled, Change::Kinematic, Change::Paused}) {
        SCOPED_TRACE(int(change));
        PhysicsScene scene;
        scene.physics.SetGravity(Vec3(0));
        // The sled rides on a carrier: a body sliding like itself, or a kinematic platform.
        const bool onPlatform = change != Change::Unparented && change != Change::Paused;
        auto& carrier = scene.DynamicBox("Carrier", Vec3(0, 1, 0), Vec3(1), 10);
        carrier.Drag = 0;
        if (onPlatform)
            carrier.SetKinematic(true);
        else
            carrier.SetVelocity(Vec3(0, 0, 5));
        auto& sled = scene.DynamicBox("Sled", Vec3(3, 1, 0), Vec3(1), 10);
        sled.Drag = 0;
        sled.Owner().SetParent(&carrier.Owner());
        sled.SetVelocity(Vec3(0, 0, 5));
        auto& script = sled.Owner().Add<Script>();
        script.Act = [&](int frame) {
            if (frame == 30 && change == Change::Unparented) sled.Owner().SetParent(nullptr);
            if (frame == 30 && change == Change::ParentMoved) carrier.Owner().SetPosition(Vec3(10, 1, 0));
            if (frame == 30 && change == Change::Disabled) sled.SetEnabled(false);
            if (frame == 30 && change == Change::Kinematic) sled.SetKinematic(true);
            if (frame == 30 && change == Change::Paused) Time::SetTimeScale(0);
            if (frame == 40 && change == Change::Paused) Time::SetTimeScale(1);
        };
        const Vec3 before = [&] {
            for (int i = 0; i < 29; ++i) scene.world.RunFrame(1.0f / 60);
            return script.Drawn.back();
        }();
        scene.Run(0.5f, 1.0f / 60);
        Time::SetTimeScale(1);
        const std::size_t at = 29;  // frame 30
        const Vec3 drawn = script.Drawn[at];
        const Vec3 simulated = script.Simulated[at];
        switch (change) {
            case Change::Unparented:  // it keeps its way, with nothing to jump to
                EXPECT_NEAR(drawn.z - before.z, 5.0f / 60, 2e-3f);
                EXPECT_NEAR(drawn.x, 3, 1e-4f);
                EXPECT_NEAR(script.Drawn.back().z - script.Drawn[at].z, 5 * float(script.Drawn.size() - 1 - at) / 60,
                            0.02f);
                break;
            case Change::ParentMoved:  // carried along whole, still drawn between its steps
                EXPECT_NEAR(drawn.x - before.x, 10, 1e-4f);
                EXPECT_NEAR(drawn.z - before.z, 5.0f / 60, 2e-3f);
                break;
            case Change::Disabled:
            case Change::Kinematic:  // drawn where it is, from that frame on
                EXPECT_EQ(drawn, simulated);
                EXPECT_EQ(script.Drawn.back(), script.Simulated.back());
                break;
            case Change::Paused:  // nothing moves while the clock stands
                for (std::size_t i = at + 1; i < at + 10; ++i) EXPECT_EQ(script.Drawn[i], drawn) << i;
                EXPECT_NE(drawn, simulated);
                break;
        }
    }
}

}  // namespace physics_test
