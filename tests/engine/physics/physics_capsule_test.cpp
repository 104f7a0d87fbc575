/*
 * Slides a capsule along a course about a kilometre long, made of separate mesh tiles with a kerb
 * and stairs, and measures how smoothly it goes. A component sets the walking velocity at each
 * step while the run samples position and drawn position at each frame. The same run is repeated
 * at three frame rates and the end points are compared exactly.
 */
#include "physics_fixture.h"

namespace physics_test {

namespace {

// Sets a walking velocity every step, as the character motor does, keeping the fall.
struct Walker final : Component {
    float Speed = 5;

private:
    void OnStep() override {
        auto* body = Get<Rigidbody>();
        // Keeping y lets gravity build up between steps; zeroing x removes any sideways drift.
        body->SetVelocity(Vec3(0, body->Velocity().y, Speed));
    }
};

// The vertices start at local z 0 and the object is placed at z0. Neighbouring tiles share no
// vertices, so their joints are real seams.
void Tile(PhysicsScene& scene, float z0, float z1, float height, float width = 4) {
    auto mesh = std::make_shared<MeshData>();
    mesh->Positions = {{-width / 2, 0, 0}, {width / 2, 0, 0}, {-width / 2, 0, z1 - z0}, {width / 2, 0, z1 - z0}};
    mesh->Indices = {0, 2, 1, 1, 2, 3};
    auto& o = scene.world.CreateObject("Tile");
    o.SetLayer(8);
    o.SetPosition(Vec3(0, height, z0));
    o.Add<MeshCollider>(mesh);
}

// A kilometre of 10 m tiles, each its own mesh; a kerb at 300 m and a flight of stairs up and
// down from 600 m.
void BuildCourse(PhysicsScene& scene) {
    // Steps of 10 are exact in float, which makes the equality tests below reliable. The stairs
    // branch covers 600 to 620, so the tile at 610 is skipped.
    for (float z = -10; z < 1010; z += 10) {
        if (z == 300) {
            Tile(scene, 300, 310, 0.12f);  // kerb: up 12 cm, down again after 10 m
        } else if (z == 600) {
            for (int i = 0; i < 5; ++i) Tile(scene, 600 + i, 601 + i, 0.15f * (i + 1));
            Tile(scene, 605, 615, 0.75f);
            // Goes down from 0.60 to 0, so the last stair is already level with the ground.
            for (int i = 0; i < 5; ++i) Tile(scene, 615 + i, 616 + i, 0.75f - 0.15f * (i + 1));
        } else if (z > 600 && z < 620) {
            continue;
        } else {
            Tile(scene, z, z + 10, 0);
        }
    }
}

Rigidbody& MakeCapsule(PhysicsScene& scene) {
    auto& o = scene.world.CreateObject("Walker");
    o.SetLayer(9);
    o.SetPosition(Vec3(0, 0.02f, 0));
    auto& capsule = o.Add<CapsuleCollider>(0.3f, 1.8f);
    // Half of the 1.8 m height puts the capsule's foot at the object's origin, so the object's y
    // reads directly as height above the ground.
    capsule.SetCenter(Vec3(0, 0.9f, 0));
    capsule.SetMaterial(PhysicMaterial::ZeroFriction());
    auto& body = o.Add<Rigidbody>();
    body.SetMass(70);
    body.SetConstraints(Freeze::Rotation);
    body.NeverSleep = true;
    o.Add<Walker>();
    return body;
}

struct Course {
    float endZ = 0;
    float worstFlatBump = 0;
    float worstDrawJitter = 0;
    Vec3 end{0};
};

Course Slide(float frameTime) {
    PhysicsScene scene;
    BuildCourse(scene);
    Rigidbody& body = MakeCapsule(scene);
    Course out;
    // Simulates 200 s at any frame time, for example 12000 frames at 60 per second; adding 0.5
    // rounds to the nearest count.
    const int frames = static_cast<int>(200 / frameTime + 0.5f);
    float lastDrawZ = body.DrawPosition().z;
    for (int i = 0; i < frames; ++i) {
        scene.world.RunFrame(frameTime);
        const Vec3 p = body.Owner().Position();
        // Leaves 5 m clear on both sides of the kerb and the stairs, where height is meant to
        // change.
        const bool flat = p.z > 20 && p.z < 990 && !(p.z > 295 && p.z < 315) && !(p.z > 595 && p.z < 625);
        if (flat) out.worstFlatBump = std::max(out.worstFlatBump, std::abs(p.y));
        const float drawZ = body.DrawPosition().z;
        if (flat && i > 10)
            out.worstDrawJitter = std::max(out.worstDrawJitter, std::abs((drawZ - lastDrawZ) - 5 * frameTime));
        // Updated on uneven ground too, so the next difference spans a single frame.
        lastDrawZ = drawZ;
    }
    out.end = body.Owner().Position();
    out.endZ = out.end.z;
    return out;
}

}  // namespace

TEST(PhysicsCapsule, SlidesAKilometreOverSeamsKerbsAndStairsAtAnyFrameRate) {
    const Course at60 = Slide(1.0f / 60);
    const Course at30 = Slide(1.0f / 30);
    const Course at20 = Slide(1.0f / 20);
    RecordProperty("end_z_m", std::to_string(at60.endZ));
    RecordProperty("flat_bump_mm", std::to_string(at60.worstFlatBump * 1000));
    RecordProperty("draw_jitter_mm_60fps", std::to_string(at60.worstDrawJitter * 1000));
    // 200 s at 5 m/s: any snag shows as lost distance.
    EXPECT_GT(at60.endZ, 995);
    EXPECT_LT(at60.worstFlatBump, 0.01f) << "tile seams do not bump";
    EXPECT_NEAR(at60.end.y, 0, 0.01f) << "back on the ground after the stairs";
    // Steps are fixed, so the frame rate changes nothing but the drawing.
    EXPECT_EQ(at60.end, at30.end);
    EXPECT_EQ(at60.end, at20.end);
    // The limit is 25 mm on a frame's advance of 83 mm. At 60 frames some frames contain no 0.02 s
    // step, and drawing raw step positions would be off by the full 83 mm there.
    EXPECT_LT(at60.worstDrawJitter, 0.3f * 5 / 60) << "drawn motion is smooth between steps";
}

}  // namespace physics_test
