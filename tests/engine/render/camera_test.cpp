/*
 * Checks the camera's projections against geometry worked out by hand, then its frustum test and
 * the transforms of bounding boxes. CameraRig sets up a camera with a 60 degree view at (1, 2, 3),
 * looking along +z, in a world without a renderer, so the aspect is 16:9. Many expected values
 * follow from 30 degrees, half the vertical view.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// The clock is declared before the world that is built from it. The camera belongs to an object of
// that world, so the pointer must not outlive the rig.
struct CameraRig {
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::Camera* camera;
    CameraRig() {
        auto& object = world.CreateObject("Camera");
        object.SetPosition({1, 2, 3});
        camera = &object.Add<engine::Camera>();
        camera->FieldOfView = 60;
    }
};
}  // namespace

TEST(RenderCamera, ViewportPointsRoundTripAndCarrySignedDepth) {
    CameraRig rig;
    struct Case {
        Vec3 World;
        Vec3 Viewport;
    };
    // These points lie 10 ahead of the camera. Half the view is 10 * tan 30 = 5.77 high there and
    // 10.26 wide, which puts the second point on the top edge and the third on the right one.
    const Case cases[] = {
        {{1, 2, 13}, {0.5f, 0.5f, 10}},
        {{1, 2 + 10 * std::tan(glm::radians(30.0f)), 13}, {0.5f, 1, 10}},
        {{1 + 10 * std::tan(glm::radians(30.0f)) * 16 / 9, 2, 13}, {1, 0.5f, 10}},
    };
    for (const Case& c : cases) {
        Vec3 v = rig.camera->WorldToViewportPoint(c.World);
        EXPECT_NEAR(v.x, c.Viewport.x, 1e-3f);
        EXPECT_NEAR(v.y, c.Viewport.y, 1e-3f);
        EXPECT_NEAR(v.z, c.Viewport.z, 1e-3f);
        Vec3 back = rig.camera->ViewportToWorldPoint(v);
        EXPECT_NEAR(glm::distance(back, c.World), 0, 1e-3f);
    }
    // Behind the camera: negative depth, x and y mirrored.
    Vec3 behind = rig.camera->WorldToViewportPoint({2, 3, -7});
    // The offset is (1, 1, -10), and dividing by the negative depth turns right and up into left
    // and down.
    EXPECT_NEAR(behind.z, -10, 1e-3f);
    EXPECT_LT(behind.x, 0.5f);
    EXPECT_LT(behind.y, 0.5f);
}

TEST(RenderCamera, ScreenPointsAreDrawablePixelsFromTheBottomLeft) {
    CameraRig rig;
    engine::Renderer* none = rig.world.Service<engine::Renderer>();
    ASSERT_EQ(none, nullptr);  // without a renderer the screen is taken as 1280 x 720
    Vec3 s = rig.camera->WorldToScreenPoint({1, 2, 13});
    EXPECT_NEAR(s.x, 640, 1e-2f);
    EXPECT_NEAR(s.y, 360, 1e-2f);
    engine::Ray ray = rig.camera->ScreenPointToRay({640, 720});
    EXPECT_NEAR(glm::distance(ray.Origin, Vec3(1, 2, 3)), 0, 1e-4f);
    // y = 720 is the top edge, so the ray climbs by half the view: sin 30 = 0.5.
    EXPECT_NEAR(ray.Direction.y, std::sin(glm::radians(30.0f)), 1e-3f);
    EXPECT_GT(ray.Direction.z, 0);
}

TEST(RenderCamera, FrustumKeepsBoxesThatTouchTheView) {
    CameraRig rig;
    rig.camera->FarClip = 100;
    struct Case {
        const char* Name;
        engine::Bounds Box;
        bool Seen;
    };
    // The straddling box is 20 ahead, where half the width is 20.53. Its centre is 20.6 to the
    // side, just outside, but its inner face at 19.6 is inside, so a test of the centre alone
    // would drop it.
    const Case cases[] = {
        {"ahead", {{1, 2, 20}, {1, 1, 1}}, true},
        {"behind", {{1, 2, -20}, {1, 1, 1}}, false},
        {"beyond far", {{1, 2, 200}, {1, 1, 1}}, false},
        {"far off to the side", {{80, 2, 20}, {1, 1, 1}}, false},
        {"straddling the edge", {{1 + 20 * 1.03f, 2, 23}, {1, 1, 1}}, true},
        {"round the camera", {{1, 2, 3}, {5, 5, 5}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(rig.camera->InFrustum(c.Box), c.Seen) << c.Name;
}

TEST(RenderBounds, TransformedBoxesGrowWithRotation) {
    engine::Bounds box{{0, 0, 0}, {1, 2, 3}};
    auto moved = box.Transformed(glm::translate(engine::Mat4(1), Vec3(5, 0, 0)));
    EXPECT_EQ(moved.Center, Vec3(5, 0, 0));
    auto turned = box.Transformed(glm::mat4_cast(engine::Euler({0, 90, 0})));
    EXPECT_NEAR(turned.Extents.x, 3, 1e-5f);
    EXPECT_NEAR(turned.Extents.z, 1, 1e-5f);
    // Half extents of 1 and 3 turned by 45 degrees reach (1 + 3) / sqrt 2 = 2.83 along x.
    auto tilted = box.Transformed(glm::mat4_cast(engine::Euler({0, 45, 0})));
    EXPECT_NEAR(tilted.Extents.x, 4 / std::sqrt(2.0f), 1e-4f);
}
