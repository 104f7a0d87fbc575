// The camera rig in the real game scene: it follows the stand-in figure, keeps clear of walls,
// doorways and roofs, fades what is marked see-through, blends the aiming view and mode changes.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as camera-*.png.

#include <cmath>
#include <vector>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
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
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/core/constants.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::camera::CameraManager;
namespace kit = content::kit;

class CameraPlay : public play::Playtest {
protected:
    void BootGame(bool window = false) {
        Boot(std::string(game::core::Scenes::Game), window);
        Seconds(1.5);  // the scene builds over a few frames; the view settles behind the figure
        director = CameraManager::Instance();
        ASSERT_NE(director, nullptr);
        figure = World().Find("Player");
        ASSERT_NE(figure, nullptr);
    }
    engine::Camera& Cam() { return *director->QuendaCamera; }
    Vec3 Eye() { return Cam().Owner().Position(); }

    /// A solid box with a mesh, so it shows in the pictures and stops the camera's casts.
    engine::SceneObject& Block(const char* name, Vec3 centre, Vec3 size, std::uint32_t colour) {
        auto& object = World().CreateObject(name);
        object.SetPosition(centre);
        kit::MeshBuilder builder;
        kit::Box(builder, {0, 0, 0}, size, kit::Rgb(colour));
        object.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), engine::Material::Create("Diffuse"));
        object.Add<engine::BoxCollider>(size);
        return object;
    }
    /// Places the figure and turns it (degrees of yaw); the view follows it round within a second.
    void Stand(Vec3 at, float yaw) {
        figure->SetPose(at, engine::Euler({0, yaw, 0}));
        World().Service<engine::PhysicsWorld>()->SyncTransforms();
        Tap("Reset");  // the view goes straight behind the figure
        Seconds(1.2);
    }
    /// True when no solid collider contains the camera or stands within `margin` of it.
    bool EyeIsClear(float margin) {
        std::vector<engine::Collider*> found(8);
        const int count = World().Service<engine::PhysicsWorld>()->OverlapSphere(Eye(), margin, found);
        for (int i = 0; i < count; ++i)
            if (!found[static_cast<std::size_t>(i)]->IsTrigger() &&
                found[static_cast<std::size_t>(i)]->Owner().Name() != "GroundCollider")
                return false;
        return true;
    }

    CameraManager* director = nullptr;
    engine::SceneObject* figure = nullptr;
};

TEST_F(CameraPlay, FollowsTheFigureOverTheShoulderAndWalksWithIt) {
    BootGame(true);
    auto* mode = dynamic_cast<game::camera::ThirdPersonCameraMode*>(director->GetCurrentCameraMode());
    ASSERT_NE(mode, nullptr);
    const Vec3 behind = figure->Position() - Eye();
    EXPECT_NEAR(std::sqrt(behind.x * behind.x + behind.z * behind.z), 3.4f, 0.6f);
    EXPECT_GT(Eye().y, 1.5f);
    SavePicture("camera-follow");
    Game().Injector().PressKey("W");
    Seconds(2);
    Game().Injector().ReleaseKey("W");
    EXPECT_GT(figure->Position().z, -30 + 6.0f);
    SavePicture("camera-walk");
}

}  // namespace
