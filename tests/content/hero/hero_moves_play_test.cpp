// The hero's moves in the real Game scene, by keys and by fingers on the on-screen controls: a
// standing jump of about 1.27 m, vaults over a low and a medium block, a rope that pulls a crate,
// and a walk and a rope shot with touches. Pictures go to $KESTREL_PICTURE_DIR (else the temp
// folder's kestrel-play) as hero-moves-*.png.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/rope/rope.h"
#include "game/character/setup/dont_go_through_things.h"
#include "play/playtest.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::motor::AnimState;

class HeroMovesPlay : public play::Playtest {
protected:
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        StillStreet();  // the rope and the blocks want the street to themselves
        motor = hero->Get<AnimationController>();
        ASSERT_NE(motor, nullptr);
    }
    /// Puts the hero out in the street before its door, looking along it, and lets the camera settle.
    /// A spot in the street before the hero's flat, 8 m out from the door, with nothing standing on
    /// it and the 15 m along the street clear: parked cars, bikes and a tank stand in these streets.
    void StandInTheStreet() {
        engine::SceneObject* door = World().Find("City/Places/HeroFlatDoor");
        ASSERT_NE(door, nullptr);
        Vec3 out = door->Forward();
        out.y = 0;
        out = glm::normalize(out);
        const Vec3 along = glm::cross(Vec3(0, 1, 0), out);
        auto* physics = World().Service<engine::PhysicsWorld>();
        physics->SyncTransforms();
        Vec3 chosen = door->Position() + out * 8.0f;
        for (const float step : {0.0f, 8.0f, -8.0f, 16.0f, -16.0f, 24.0f, -24.0f}) {
            Vec3 at = door->Position() + out * 8.0f + along * step;
            engine::RaycastHit ground;
            if (physics->Raycast(at + Vec3(0, 3, 0), Vec3(0, -1, 0), ground, 10, engine::Layers::Scenery(),
                                 engine::QueryTriggers::Ignore))
                at.y = ground.Point.y;
            if (Clear(at, along)) {
                chosen = at;
                break;
            }
        }
        Place(chosen, along);
    }
    bool Clear(Vec3 at, Vec3 along) {
        auto* physics = World().Service<engine::PhysicsWorld>();
        std::array<engine::Collider*, 8> found{};
        const int n = physics->OverlapCapsule(at + Vec3(0, 0.5f, 0), at + Vec3(0, 1.7f, 0), 0.8f, found,
                                              engine::Layers::Ground(), engine::QueryTriggers::Ignore);
        for (int i = 0; i < n; ++i) {
            const auto& owner = found[static_cast<std::size_t>(i)]->Owner();
            if (&owner != hero && !owner.IsDescendantOf(*hero)) return false;
        }
        engine::RaycastHit ahead;
        return !physics->Raycast(at + Vec3(0, 1.5f, 0), along, ahead, 15, engine::Layers::Ground(),
                                 engine::QueryTriggers::Ignore);
    }
    void Place(Vec3 at, Vec3 forward) {
        hero->SetPose(at, engine::LookRotation(forward));
        hero->Get<engine::Rigidbody>()->SetVelocity(Vec3(0));
        // A jump across the city is no movement: the tunnelling guard starts from here.
        if (auto* guard = hero->Get<game::character::setup::DontGoThroughThings>()) guard->SetPrevPostion();
        Seconds(2);
    }
    /// Draws a box of `size` on the object, so the pictures show it.
    static void Show(engine::SceneObject& object, Vec3 size, std::uint32_t rgb) {
        content::kit::MeshBuilder builder;
        content::kit::Box(builder, Vec3(0), size, content::kit::Rgb(rgb));
        static auto material = engine::Material::Create("Diffuse");
        object.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), material);
    }
    /// A static block whose near face is `ahead` metres in front of the hero.
    engine::SceneObject& Block(const char* name, float ahead, Vec3 size, float lift = 0) {
        auto& block = World().CreateObject(name);
        block.SetLayer(engine::Layers::NameToLayer("ComplexStaticObject"));
        block.SetPose(hero->Position() + hero->Forward() * (ahead + size.z / 2) + Vec3(0, lift + size.y / 2, 0),
                      hero->Rotation());
        block.Add<engine::BoxCollider>(size);
        Show(block, size, 0xD2C2AA);
        return block;
    }
    /// The middle of an on-screen control, in the screen pixels the injector's fingers use.
    Vec2 ScreenPoint(const std::string& path) {
        auto* node = World().Find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return Vec2(0);
        const auto corners = node->Get<engine::RectTransform>()->WorldCorners();
        return Vec2(corners[0].x + corners[2].x, corners[0].y + corners[2].y) * 0.5f;
    }

    engine::SceneObject* hero = nullptr;
    AnimationController* motor = nullptr;
};

TEST_F(HeroMovesPlay, JumpVaultsRopeDragAndTouches) {
    BootGame();
    StandInTheStreet();
    auto& keys = Game().Injector();

    // A standing jump rises about 1.27 m (5 m/s against gravity).
    const float ground = hero->Position().y;
    float peak = ground;
    Tap("Space");
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        peak = std::max(peak, hero->Position().y);
        if (i == 25) SavePicture("hero-moves-1-jump");
    }
    EXPECT_NEAR(peak - ground, 1.27f, 0.15f) << "the jump's height";
    Seconds(1);

    // Vaults: a run at a 0.8 m block and then at a 1.3 m one, with a jump in front of each.
    struct Vault {
        const char* Name;
        float Height;
    };
    for (const Vault vault : {Vault{"low", 0.8f}, Vault{"medium", 1.3f}}) {
        SCOPED_TRACE(vault.Name);
        StandInTheStreet();
        auto& block = Block("VaultBlock", 3, Vec3(3, vault.Height, 1.2f));
        keys.PressKey("W");
        Seconds(0.25);
        Tap("Space");
        bool vaulted = false;
        bool pictured = false;
        float top = hero->Position().y;
        for (int i = 0; i < 60 * 3; ++i) {
            Frames(1);
            vaulted = vaulted || motor->CurAnimState() == AnimState::Obstacle;
            top = std::max(top, hero->Position().y);
            if (vaulted && !pictured && hero->Position().y > ground + vault.Height * 0.6f) {
                SavePicture(std::string("hero-moves-2-vault-") + vault.Name);
                pictured = true;
            }
        }
        keys.ReleaseKey("W");
        EXPECT_TRUE(vaulted) << "no vault";
        EXPECT_GT(top, ground + vault.Height - 0.1f) << "never got onto the block";
        EXPECT_NE(motor->CurAnimState(), AnimState::Obstacle) << "stuck in the vault";
        World().DestroyImmediate(block);
        Seconds(1);
    }

    // The rope pulls a loose crate toward the hero: the crosshair's ray runs level at the
    // camera's height and from the camera's shoulder, so the crate stands on a pedestal 12 m
    // ahead in line with the camera, where a player would put the crosshair on it.
    StandInTheStreet();
    const float shoulder = glm::dot(engine::Camera::Main()->Owner().Position() - hero->Position(), hero->Right());
    auto& pedestal = Block("Pedestal", 12, Vec3(1.2f, 1.5f, 1.2f));
    pedestal.SetPosition(pedestal.Position() + hero->Right() * shoulder);
    auto& crate = World().CreateObject("Crate");
    crate.SetLayer(engine::Layers::NameToLayer("SmallDynamic"));
    crate.SetPose(hero->Position() + hero->Forward() * 12.6f + hero->Right() * shoulder + Vec3(0, 2.0f, 0),
                  hero->Rotation());
    crate.Add<engine::BoxCollider>(Vec3(1));
    Show(crate, Vec3(1), 0xB56A54);
    crate.Add<engine::Rigidbody>().SetMass(20);
    Seconds(1);
    const float crateFrom = glm::distance(crate.Position(), hero->Position());
    SavePicture("hero-moves-3-crate");
    keys.PressKey("E");
    Seconds(0.1);
    keys.ReleaseKey("E");
    Seconds(0.3);
    SavePicture("hero-moves-4-rope-drag");
    // The pull throws the crate at the hero with a lift, hard enough to sail past him when it
    // misses his body: the closest it came is what shows the pull.
    float closest = glm::distance(crate.Position(), hero->Position());
    for (int i = 0; i < 72; ++i) {
        Frames(1);
        closest = std::min(closest, glm::distance(crate.Position(), hero->Position()));
    }
    SavePicture("hero-moves-5-dragged");
    EXPECT_LT(closest, crateFrom - 3) << "the crate was not pulled";

    // Fingers: the move stick walks the hero and the rope button shoots the rope.
    StandInTheStreet();
    const Vec2 stick = ScreenPoint("UI/Canvas/Game/Controls/Character/OnGroundControls/MoveStick");
    const Vec3 from = hero->Position();
    keys.TouchDown(1, stick);
    for (int i = 1; i <= 10; ++i) {
        keys.TouchMove(1, stick + Vec2(0, 12.0f * static_cast<float>(i)));
        Frames(1);
    }
    Seconds(1.5);
    SavePicture("hero-moves-6-touch-walk");
    keys.TouchUp(1, stick + Vec2(0, 120));
    EXPECT_GT(glm::distance(hero->Position(), from), 2) << "the stick moved nothing";
    Seconds(1.5);
    const Vec2 rope = ScreenPoint("UI/Canvas/Game/Controls/Character/OnGroundControls/Rope");
    keys.TouchDown(2, rope);
    Seconds(0.1);
    keys.TouchUp(2, rope);
    EXPECT_TRUE(motor->rope && motor->rope->RopeEnabled()) << "the rope's button shot nothing";
    Frames(3);
    SavePicture("hero-moves-7-touch-rope");
}

// Into the park's lake and out of it: the hero swims to the bank and walks up the slope.
TEST_F(HeroMovesPlay, TheHeroSwimsAcrossTheLakeAndClimbsOut) {
    BootGame();
    auto* lake = World().Find("City/Markers/Lake water");
    ASSERT_NE(lake, nullptr) << "no lake in the park";
    const Vec3 size = lake->Get<engine::BoxCollider>()->Size();
    const Vec3 centre = lake->Position();
    // 8 m in from the bank that the camera faces, over deep water, facing that bank.
    Vec3 ahead = engine::Camera::Main()->Owner().Forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    const float toEdge =
        std::min(size.x / 2 / std::max(std::abs(ahead.x), 1e-3f), size.z / 2 / std::max(std::abs(ahead.z), 1e-3f));
    const Vec3 edge = centre + ahead * toEdge;
    Place(centre + ahead * (toEdge - 8) + Vec3(0, 0.2f, 0), ahead);
    auto* player = hero->Get<game::character::player::Player>();
    EXPECT_TRUE(player->IsSwiming) << "in the lake";
    SavePicture("hero-moves-8-swim");
    auto& keys = Game().Injector();
    keys.PressKey("W");
    bool swam = false;
    auto out = [&] { return glm::dot(hero->Position() - edge, ahead) > 0; };
    for (int i = 0; i < 60 * 12 && !(swam && !player->IsSwiming && motor->AnimOnGround && out()); ++i) {
        Frames(1);
        swam = swam || player->IsSwiming;
        if (i == 60) SavePicture("hero-moves-9-swimming");
    }
    keys.ReleaseKey("W");
    Seconds(1);
    EXPECT_FALSE(player->IsSwiming) << "still in the water";
    EXPECT_TRUE(motor->AnimOnGround);
    EXPECT_TRUE(out()) << "not out on the bank";
    EXPECT_GT(hero->Position().y, centre.y) << "out above the water";
    SavePicture("hero-moves-10-out");
}

}  // namespace
