// The obstruction solver and the see-through fader, on a small physics world with the code
// defaults of the collision presets (tolerance 0.5 m, nearest 0.5 m, head 1.6 m).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/collision/collision_markers.h"
#include "game/camera/collision/transparency_manager.h"
#include "game/camera/config/game_configs.h"

namespace {
using namespace game::camera;
using engine::Vec3;

class CameraCollisionTest : public ::testing::Test {
protected:
    CameraCollisionTest() {
        engine::log::SetConsole(false);
        auto& eye = world.CreateObject("MainCamera");
        eye.SetTag("MainCamera");
        camera = &eye.Add<engine::Camera>();
        auto& root = world.CreateObject("GameCamera");
        root.SetActive(false);
        config = &root.Add<CollisionConfig>();
        config->ResourceAsset = "Config/NoSuchOverlay";  // the code defaults
        solver = &root.Add<CameraCollision>();
        fader = &root.AddChild("TransparencyManager").Add<TransparencyManager>();
        root.SetActive(true);
        world.RunFrame(1.0f / 60);
    }
    ~CameraCollisionTest() override { engine::log::SetConsole(true); }

    /// A wall across the ray toward +z, its near face `at` metres from the origin.
    engine::SceneObject& Wall(float at, const std::string& name = "Wall") {
        auto& wall = world.CreateObject(name);
        wall.SetPosition({0, 0, at + 0.1f});
        wall.Add<engine::BoxCollider>(Vec3(4, 4, 0.2f));
        physics.SyncTransforms();
        return wall;
    }
    void WithMaterial(engine::SceneObject& object, std::shared_ptr<engine::Material> material) {
        object.Add<engine::MeshRenderer>(engine::Mesh::Sphere(), std::move(material));
    }
    /// The free distance for a camera 5 m behind the origin, looking along −z (so the cast runs +z).
    float Free(float distance = 5) {
        float share = 0, free = 0;
        solver->ProcessCollision({0, 0, 0}, {0, 0, -0.01f}, {0, 0, -1}, distance, share, free);
        return free;
    }

    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::PhysicsWorld physics{world};
    engine::Camera* camera = nullptr;
    CollisionConfig* config = nullptr;
    CameraCollision* solver = nullptr;
    TransparencyManager* fader = nullptr;
};

TEST_F(CameraCollisionTest, DistanceStopsBeforeTheFirstSolidHitNeverBelowTheMinimum) {
    EXPECT_FLOAT_EQ(Free(), 5);
    auto& far = Wall(3);
    EXPECT_NEAR(Free(), 2.5f, 1e-3f);
    far.Destroy();
    world.RunFrame(0);
    Wall(0.6f);
    EXPECT_NEAR(Free(), 0.5f, 1e-3f);
}

TEST_F(CameraCollisionTest, TriggersIgnoredTagsAndMarkersLeaveTheDistance) {
    struct Case {
        const char* name;
        void (*mark)(engine::SceneObject&);
        float expected;
    } cases[] = {
        {"trigger", [](engine::SceneObject& o) { o.Get<engine::BoxCollider>()->SetTrigger(true); }, 5},
        {"player", [](engine::SceneObject& o) { o.SetTag("Player"); }, 5},
        {"ignore always", [](engine::SceneObject& o) { o.Add<IgnoreCollision>(); }, 5},
        // Listing only other mode kinds does not hide it (no mode runs here at all).
        {"ignore for vehicles",
         [](engine::SceneObject& o) { o.Add<IgnoreCollision>().NeededCameraMods = {Modes::Type::ThirdPersonVehicle}; },
         2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& wall = Wall(3, c.name);
        c.mark(wall);
        EXPECT_NEAR(Free(), c.expected, 1e-3f);
        wall.Destroy();
        world.RunFrame(0);
    }
}

TEST_F(CameraCollisionTest, SeeThroughObjectsFadeWhileInTheWayAndComeBackExactly) {
    auto glass = engine::Material::Create("Diffuse");
    auto& pane = Wall(2, "Pane");
    pane.SetTag("CameraTransparent");
    WithMaterial(pane, glass);
    Wall(4, "Solid");
    // The pane does not pull the camera in; the wall behind it does, and the pane still fades.
    EXPECT_NEAR(Free(), 3.5f, 1e-3f);
    EXPECT_TRUE(fader->IsFading(pane));
    for (int i = 0; i < 30; ++i) {
        Free();
        fader->Step(1.0f / 60);
    }
    EXPECT_NEAR(glass->Color().w, 0.5f, 0.02f);
    // The casts stop meeting it: after 0.1 s it fades back and, once within reach, is dropped with
    // its alpha exactly as before.
    int frames = 0;
    while (fader->IsFading(pane) && frames < 600) {
        fader->Step(1.0f / 60);
        ++frames;
    }
    EXPECT_LT(frames, 120);
    EXPECT_EQ(glass->Color().w, 1.0f);
}

TEST_F(CameraCollisionTest, SecondObjectOnAFadedSharedMaterialRestoresItsTrueAlpha) {
    auto shared = engine::Material::Create("Diffuse");
    auto& first = world.CreateObject("First");
    WithMaterial(first, shared);
    auto& second = world.CreateObject("Second");
    WithMaterial(second, shared);
    for (int i = 0; i < 20; ++i) {
        fader->UpdateObject(first);
        fader->Step(1.0f / 60);
    }
    ASSERT_LT(shared->Color().w, 0.7f);
    fader->UpdateObject(second);  // met while the shared material is faded
    for (int i = 0; i < 600 && fader->Count() > 0; ++i) fader->Step(1.0f / 60);
    EXPECT_EQ(fader->Count(), 0u);
    EXPECT_EQ(shared->Color().w, 1.0f);
}

TEST_F(CameraCollisionTest, ADestroyedFadedObjectGivesItsMaterialBack) {
    // Alone on its material it restores at once; sharing it with an object still being faded, that
    // one brings the material back when it is done.
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        auto material = engine::Material::Create("Diffuse");
        auto& doomed = world.CreateObject("Doomed");
        WithMaterial(doomed, material);
        engine::SceneObject* other = nullptr;
        if (shared) {
            other = &world.CreateObject("Other");
            WithMaterial(*other, material);
        }
        for (int i = 0; i < 20; ++i) {
            fader->UpdateObject(doomed);
            if (other) fader->UpdateObject(*other);
            fader->Step(1.0f / 60);
        }
        ASSERT_LT(material->Color().w, 0.7f);
        doomed.Destroy();
        world.RunFrame(0);
        if (other) fader->UpdateObject(*other);
        fader->Step(1.0f / 60);
        if (!shared) {
            EXPECT_EQ(material->Color().w, 1.0f);
            EXPECT_EQ(fader->Count(), 0u);
            continue;
        }
        EXPECT_LT(material->Color().w, 0.7f) << "still in the way through the other object";
        for (int i = 0; i < 600 && fader->Count() > 0; ++i) fader->Step(1.0f / 60);
        EXPECT_EQ(material->Color().w, 1.0f);
        other->Destroy();
        world.RunFrame(0);
    }
}

TEST_F(CameraCollisionTest, SeeThroughObjectsBehindTheFirstWallStillFade) {
    // A solid wall at 2 m, a see-through pane at 3.5 m behind it: the camera stops at the wall and
    // the pane fades, with the ray and with the sweep alike.
    Wall(2, "Solid");
    auto glass = engine::Material::Create("Diffuse");
    auto& pane = Wall(3.5f, "Pane");
    pane.SetTag("CameraTransparent");
    WithMaterial(pane, glass);
    struct Case {
        const char* algorithm;
        float free;
        float within;
    } cases[] = {{"Simple", 1.5f, 1e-3f}, {"Spherical", 1.5f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithm);
        config->SetSelection("Default", "CollisionAlgorithm", std::string_view(c.algorithm));
        for (int i = 0; i < 600 && fader->Count() > 0; ++i) fader->Step(1.0f / 60);
        ASSERT_FALSE(fader->IsFading(pane));
        EXPECT_NEAR(Free(), c.free, c.within);
        EXPECT_TRUE(fader->IsFading(pane));
    }
}

TEST_F(CameraCollisionTest, LookPointIsPulledTowardTheHeadByTheBlockedShare) {
    // Head at the origin, look point 2 m along +z, an obstacle 1.2 m from the head.
    auto& block = Wall(1.2f);
    float share = 0, free = 0;
    solver->ProcessCollision({0, 0, 2}, {0, 0, 0}, {0, 0, 1}, 3, share, free);
    EXPECT_NEAR(share, (1.2f - 0.5f) / 2, 1e-3f);
    block.Destroy();
    world.RunFrame(0);
    // Farther than the radius + 1 from the head: not found, whatever the distance to the look point.
    Wall(1.6f);
    solver->ProcessCollision({0, 0, 2}, {0, 0, 0}, {0, 0, 1}, 3, share, free);
    EXPECT_EQ(share, 1);
}

TEST_F(CameraCollisionTest, NearClipFollowsTheDistanceAndDisablingReportsNoObstruction) {
    EXPECT_FLOAT_EQ(camera->NearClip, 0.01f);
    Wall(1.5f);
    Free();
    EXPECT_FLOAT_EQ(camera->NearClip, 0.07f);
    solver->Enable(false);
    float share = 0, free = 0;
    solver->ProcessCollision({0, 0, 0}, {0, 1.6f, 0}, {0, 0, -1}, 1.5f, share, free);
    EXPECT_EQ(share, 1);
    EXPECT_EQ(free, 1.5f);
    EXPECT_FLOAT_EQ(camera->NearClip, 0.07f);  // still follows the (short) distance
    solver->ProcessCollision({0, 0, 0}, {0, 1.6f, 0}, {0, 0, -1}, 4, share, free);
    EXPECT_FLOAT_EQ(camera->NearClip, 0.01f);
}

TEST_F(CameraCollisionTest, UnknownAlgorithmUsesTheSimpleRay) {
    Wall(3);
    for (int index : {9, 3, -1}) {  // outside the options
        config->SetSelection("Default", "CollisionAlgorithm", index);
        EXPECT_NEAR(Free(), 2.5f, 1e-3f) << index;
    }
    config->SetSelection("Default", "CollisionAlgorithm", std::string_view("Spherical"));
    EXPECT_NEAR(Free(), 2.5f, 0.2f);  // the sweep's own tolerance and radius
}

TEST_F(CameraCollisionTest, VolumetricSetsAtMostTenRaysAndOnlyFourDirections) {
    config->SetSelection("Default", "CollisionAlgorithm", std::string_view("Volumetric"));
    VolumetricCollision& cone = *static_cast<VolumetricCollision*>(solver->GetCollisionAlgorithm("Volumetric"));
    config->SetFloat("Default", "ConeSegments", 3);
    Free();
    for (int i = 0; i < 3; ++i) EXPECT_GT(glm::length(cone.Rays()[static_cast<std::size_t>(i)].Origin), 0.1f);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(cone.Rays()[static_cast<std::size_t>(i)].Origin, Vec3(0));
    config->SetFloat("Default", "ConeSegments", 14);
    config->AdvanceTransition(1);  // the solver reads the blended values
    EXPECT_NO_THROW(Free());
    for (int i = 4; i < 10; ++i) EXPECT_EQ(cone.Rays()[static_cast<std::size_t>(i)].Direction, Vec3(0));
    EXPECT_GT(glm::length(cone.Rays()[9].Origin), 0.1f);
}

}  // namespace
