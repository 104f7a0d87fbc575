// The city in the real Game scene: where the walker starts, that it stands on the ground and stops
// at house fronts, and that the city's detail follows the quality level. Pictures go to
// $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as city-game-*.png.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/city/build/city_mesh.h"
#include "content/city/build_city.h"
#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/flow/quality_manager.h"
#include "play/playtest.h"

namespace {
using engine::Vec2;
using engine::Vec3;

class CityPlay : public play::Playtest {
protected:
    engine::PhysicsWorld& Physics() { return *World().Service<engine::PhysicsWorld>(); }
    /// Solids (not the ground under the feet) round the figure's body from knee to head.
    int SolidsInBody(Vec3 feet) {
        std::array<engine::Collider*, 4> found{};
        return Physics().OverlapCapsule(feet + Vec3(0, 0.55f, 0), feet + Vec3(0, 1.5f, 0), 0.25f, found,
                                        engine::Layers::Scenery(), engine::QueryTriggers::Ignore);
    }
    float GroundUnder(Vec3 feet) {
        engine::RaycastHit hit;
        if (!Physics().Raycast(feet + Vec3(0, 1, 0), {0, -1, 0}, hit, 5, engine::Layers::Scenery(),
                               engine::QueryTriggers::Ignore))
            return -100;
        return hit.Point.y;
    }
    float DetailDistance() { return World().Find("City")->Get<content::city::CityDetail>()->DetailDistance; }
};

TEST_F(CityPlay, TheWalkerStartsByTheHerosDoorOnTheSidewalkAndStopsAtTheHouseFront) {
    Boot("Game", true);
    Seconds(1.5);
    engine::SceneObject* figure = World().Find("Player");
    engine::SceneObject* door = World().Find("City/Places/HeroFlatDoor");
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(door, nullptr);
    const Vec3 start = figure->Position();
    const Vec2 offset(start.x - door->Position().x, start.z - door->Position().z);
    EXPECT_LT(glm::length(offset), 3.0f) << "the walker starts away from the hero's door";
    // On the raised sidewalk, not in the kerb or floating over it.
    EXPECT_NEAR(start.y, GroundUnder(start), 0.02f);
    EXPECT_GT(start.y, 0.1f) << "the walker stands on the road, not the sidewalk";
    EXPECT_EQ(SolidsInBody(start), 0);
    SavePicture("city-game-start");

    // Along the street it walks and keeps to the ground.
    Game().Injector().PressKey("W");
    Seconds(2);
    Game().Injector().ReleaseKey("W");
    const Vec3 along = figure->Position();
    EXPECT_GT(glm::length(Vec2(along.x - start.x, along.z - start.z)), 4.0f) << "the walker did not walk";
    EXPECT_NEAR(along.y, GroundUnder(along), 0.02f);

    // Away from the doorway, sideways toward the house front (the view still looks along the
    // street), it walks up to the front and no further.
    const Vec3 out = glm::normalize(Vec3(offset.x, 0, offset.y));
    const Vec3 view = engine::Camera::Main()->Owner().Forward();
    const Vec3 right(view.z, 0, -view.x);
    const std::string key = glm::dot(-out, right) > 0 ? "D" : "A";
    Game().Injector().PressKey(key);
    int inside = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        inside += SolidsInBody(figure->Position()) > 0 ? 1 : 0;
    }
    Game().Injector().ReleaseKey(key);
    EXPECT_EQ(inside, 0) << "frames with the walker inside a solid";
    const float towardHouse = glm::dot(figure->Position() - along, -out);
    EXPECT_GT(towardHouse, 0.3f) << "the walker did not walk up to the house front";
    EXPECT_LT(towardHouse, 2.0f) << "the walker went into the house";  // shop windows stand back a little
    SavePicture("city-game-front");
}

TEST_F(CityPlay, TheCitysDetailFollowsTheQualityLevel) {
    Boot("Game", true);
    Frames(20);  // the first start of a quality manager moves to High
    ASSERT_EQ(game::core::QualityManager::QualityLevel(), 8);
    EXPECT_FLOAT_EQ(DetailDistance(), content::city::DistancesFor(8).Detail);
    SavePicture("city-game-high");
    game::core::QualityManager::ChangeQuality(6, true);
    Frames(14);
    EXPECT_FLOAT_EQ(DetailDistance(), content::city::DistancesFor(6).Detail);
    EXPECT_LT(DetailDistance(), content::city::DistancesFor(8).Detail);
    SavePicture("city-game-low");
}

}  // namespace
