// The camera rig in the real game scene: it follows the stand-in figure, keeps clear of walls,
// doorways and roofs, fades what is marked see-through, blends the aiming view and mode changes.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as camera-*.png.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/session/game_session.h"
#include "engine/base/error.h"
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
#include "game/character/body/weapon_holder.h"
#include "game/character/player/player.h"
#include "game/controls/controls_ports.h"
#include "game/controls/panels/controls.h"
#include "game/controls/utils/camera_math.h"
#include "game/core/constants.h"
#include "game/core/ports.h"
#include "game/weapons/core/weapon_controller.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::camera::CameraManager;
namespace kit = content::kit;

/// The hero takes its pistol (slot 2 of its starting weapons): the hero aims only with a ranged weapon.
void DrawPistol(engine::SceneObject& figure) {
    auto* holder = figure.Get<game::weapons::WeaponController>();
    ASSERT_NE(holder, nullptr);
    holder->ChooseSlot(2);
    ASSERT_NE(holder->CurrentWeapon(), nullptr);
    ASSERT_EQ(holder->CurrentArchetype(), game::character::body::WeaponArchetype::Ranged);
}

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

/// Watches the camera over frames: never inside solid geometry, and still when nothing moves.
struct Watch {
    float maxStep = 0;  ///< Largest frame-to-frame move of the eye, metres.
    bool alwaysClear = true;
};

TEST_F(CameraPlay, BackedAgainstAWallTheCameraStaysInFrontAndStill) {
    BootGame(true);
    // A house wall 1.2 m behind the figure, which faces away from it (+z).
    Block("Wall", {0, 2.5f, -31.5f}, {12, 5, 0.6f}, 0xB9A58C);
    Stand({0, 0, -30}, 0);
    EXPECT_GT(Eye().z, -31.2f + 0.05f);  // on the figure's side of the wall's face
    EXPECT_TRUE(EyeIsClear(0.1f));
    Watch watch;
    Vec3 last = Eye();
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        watch.maxStep = std::max(watch.maxStep, glm::length(Eye() - last));
        watch.alwaysClear = watch.alwaysClear && EyeIsClear(0.08f);
        last = Eye();
    }
    EXPECT_TRUE(watch.alwaysClear);
    EXPECT_LT(watch.maxStep, 0.002f) << "the camera shakes against the wall";
    SavePicture("camera-wall");
}

TEST_F(CameraPlay, ThroughADoorwayAndUnderARoofTheViewStaysOutOfTheGeometry) {
    BootGame(true);
    // A wall with a door 1.4 m wide and 2.4 m high; the figure walks out through it.
    Block("WallLeft", {-3.7f, 2, -27}, {6, 4, 0.4f}, 0xC9B79C);
    Block("WallRight", {3.7f, 2, -27}, {6, 4, 0.4f}, 0xC9B79C);
    Block("Lintel", {0, 3.2f, -27}, {1.4f, 1.6f, 0.4f}, 0xC9B79C);
    // And beyond it a covered walkway: a roof at 2.7 m.
    Block("Roof", {0, 2.85f, -20}, {6, 0.3f, 10}, 0x8E5B4A);
    Stand({0, 0, -30}, 0);
    Watch watch;
    Game().Injector().PressKey("W");
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        watch.alwaysClear = watch.alwaysClear && EyeIsClear(0.08f);
        if (i == 40) SavePicture("camera-doorway");
    }
    Game().Injector().ReleaseKey("W");
    EXPECT_TRUE(watch.alwaysClear);
    EXPECT_GT(figure->Position().z, -23.0f);  // well under the roof
    // Looking down steeply under the roof would put the camera into it; it is pulled in instead.
    // The obstruction is asked once a physics step, so the view tips as a finger drags the look
    // pad, over several frames.
    const engine::Vec2 screen = Cam().PixelSize();
    engine::Vec2 finger(screen.x * 0.7f, screen.y * 0.6f);
    Game().Injector().TouchDown(30, finger);
    for (int i = 0; i < 50; ++i) {
        if (i < 20) Game().Injector().TouchMove(30, finger += engine::Vec2(0, -screen.y * 0.02f));
        Frames(1);
        watch.alwaysClear = watch.alwaysClear && EyeIsClear(0.08f);
        EXPECT_LT(Eye().y, 2.7f - 0.08f) << "frame " << i;
    }
    Game().Injector().TouchUp(30, finger);
    EXPECT_TRUE(watch.alwaysClear);
    SavePicture("camera-roof");
}

TEST_F(CameraPlay, ThreeFingersWalkAimAndFireInTheStreet) {
    BootGame(true);
    DrawPistol(*figure);
    figure->Get<game::character::player::Player>()->ScriptsInitialization();
    const std::string ground = "UI/Canvas/Game/Controls/Character/OnGroundControls/";
    auto centre = [&](const std::string& name) { return engine::Vec2(World().Find(ground + name)->Position()); };
    const float scale = World().Find("UI/Canvas")->LossyScale().x;
    const engine::Vec2 stick = centre("MoveStick"), fire = centre("FireButton"), jump = centre("Jump");
    const Vec3 from = figure->Position();
    float yaw = 0, pitch = 0;
    game::controls::Math::ToSpherical(Cam().Owner().Forward(), yaw, pitch);
    auto& fingers = Game().Injector();
    fingers.TouchDown(1, stick);
    fingers.TouchDown(2, fire);
    Frames(1);
    fingers.TouchMove(1, stick + engine::Vec2(0, 70) * scale);  // forward
    for (int i = 1; i <= 30; ++i) {
        fingers.TouchMove(2, fire + engine::Vec2(-4.0f * static_cast<float>(i), 0) * scale);  // aim left
        if (i == 10) fingers.TouchDown(3, jump);
        Frames(1);
        if (i == 20) {
            EXPECT_TRUE(game::controls::Controls::GetButton("Fire"));
            EXPECT_TRUE(game::controls::Controls::GetButton("Aim"));
            EXPECT_TRUE(game::controls::Controls::GetButton("Jump"));
            SavePicture("controls-three-fingers");
        }
    }
    float nowYaw = 0;
    game::controls::Math::ToSpherical(Cam().Owner().Forward(), nowYaw, pitch);
    // Aiming, the hero strafes at its aim pace, starting from a stand within this half second.
    EXPECT_GT(glm::length(figure->Position() - from), 0.15f) << "the stick walks the figure";
    EXPECT_GT(std::abs(nowYaw - yaw), 0.05f) << "the fire finger turns the view";
    EXPECT_EQ(director->GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "Aim");
    for (int f = 1; f <= 3; ++f) fingers.TouchUp(f, f == 1 ? stick : f == 2 ? fire : jump);
    Frames(2);
    EXPECT_FALSE(game::controls::Controls::GetButton("Fire"));
}

TEST_F(CameraPlay, SeeThroughObjectFadesAndComesBack) {
    BootGame(true);
    auto& pane = Block("Hedge", {0, 1.0f, -31.7f}, {3, 2, 0.3f}, 0x4F7F3A);
    pane.SetTag("CameraTransparent");
    auto* material = pane.Get<engine::MeshRenderer>()->Materials.front().get();
    Stand({0, 0, -30}, 0);
    auto* fader = &game::camera::TransparencyManager::Instance();
    EXPECT_TRUE(fader->IsFading(pane));
    EXPECT_NEAR(material->Color().w, 0.5f, 0.05f);
    SavePicture("camera-fade");
    // The figure walks away; the hedge is out of the way and its colour comes back whole.
    Game().Injector().PressKey("W");
    Seconds(1.5);
    Game().Injector().ReleaseKey("W");
    Seconds(1);
    EXPECT_FALSE(fader->IsFading(pane));
    EXPECT_EQ(material->Color().w, 1.0f);
}

TEST_F(CameraPlay, HoldingAimBlendsTheFieldOfViewAndComesBack) {
    BootGame(true);
    DrawPistol(*figure);
    figure->Get<game::character::player::Player>()->ScriptsInitialization();
    const float wide = Cam().FieldOfView;
    std::vector<float> seen;
    Tap("Tab");  // the pointer is caught for mouse look, as when playing
    // Aiming the pistol with the trigger held: the gun's aim view (without a shot under way the
    // hero's aim is the melee one).
    Game().Injector().PressMouse(engine::MouseButton::Left);
    Game().Injector().PressMouse(engine::MouseButton::Right);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        seen.push_back(Cam().FieldOfView);
    }
    SavePicture("camera-aim");
    Game().Injector().ReleaseMouse(engine::MouseButton::Right);
    Game().Injector().ReleaseMouse(engine::MouseButton::Left);
    Seconds(1);
    EXPECT_NEAR(seen.back(), 40, 0.05f);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], seen[i - 1] + 1e-4f);
        EXPECT_LT(seen[i - 1] - seen[i], 6.0f) << "a jump at frame " << i;
    }
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float f) { return f > 40.5f; }), 3);
    EXPECT_NEAR(Cam().FieldOfView, wide, 0.05f);
}

TEST_F(CameraPlay, ChangeOfModeBlendsWithoutAJump) {
    BootGame();
    std::vector<float> steps;
    auto record = [&](int frames) {
        Vec3 last = Eye();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            steps.push_back(glm::length(Eye() - last));
            last = Eye();
        }
    };
    director->SetMode(game::camera::Modes::Type::Dead);
    EXPECT_TRUE(director->InTransition());
    record(90);
    EXPECT_FALSE(director->InTransition());
    director->ResetCameraMode();
    record(90);
    EXPECT_FALSE(director->InTransition());
    // The dead view stands 5 m off at 40°, the walking view 3.4 m behind: metres apart, covered
    // in steps that grow and shrink with their neighbours (the dead orbit pulls in quickly where
    // the house stands in its way, but no frame leaps).
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), 0.5f);
    for (std::size_t i = 1; i + 1 < steps.size(); ++i)
        EXPECT_LT(steps[i], 3 * std::max(steps[i - 1], steps[i + 1]) + 0.05f) << "a leap at frame " << i;
    EXPECT_THROW(director->SetMode(game::camera::Modes::Type::RTS), engine::Error);
    EXPECT_NE(dynamic_cast<game::camera::ThirdPersonCameraMode*>(director->GetCurrentCameraMode()), nullptr);
}

TEST_F(CameraPlay, FollowsTheFigureOverTheShoulderAndWalksWithIt) {
    BootGame(true);
    auto* mode = dynamic_cast<game::camera::ThirdPersonCameraMode*>(director->GetCurrentCameraMode());
    ASSERT_NE(mode, nullptr);
    const Vec3 behind = figure->Position() - Eye();
    EXPECT_NEAR(std::sqrt(behind.x * behind.x + behind.z * behind.z), 3.4f, 0.6f);
    EXPECT_GT(Eye().y, 1.5f);
    // The director serves the quality settings' far clip and the controls' camera.
    ASSERT_TRUE(game::core::GamePorts().Camera.SetFarClip);
    game::core::GamePorts().Camera.SetFarClip(321);
    EXPECT_EQ(Cam().FarClip, 321);
    ASSERT_TRUE(game::controls::GameControlsPorts().GameCamera);
    EXPECT_EQ(game::controls::GameControlsPorts().GameCamera(), &Cam());
    SavePicture("camera-follow");
    Game().Injector().PressKey("W");
    Seconds(2);
    Game().Injector().ReleaseKey("W");
    EXPECT_GT(figure->Position().z, -30 + 6.0f);
    SavePicture("camera-walk");
}

}  // namespace
