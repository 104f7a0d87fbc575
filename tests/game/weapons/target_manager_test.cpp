// The aiming service's classification of a ray: the shooter itself, friends and the dead are no
// enemies; a miss reports the full length; a shot at a vehicle hits the body behind its hit point.

#include "game/weapons/aim/target_manager.h"
#include "engine/render/camera.h"
#include "game/weapons/core/weapons_ports.h"
#include "tests/game/weapons/weapons_fixture.h"

namespace weapons_test {
namespace {

using game::weapons::TargetManager;
using game::weapons::TargetType;

// Places the shooter at the origin and sends rays past it or from behind it, so each test only has
// to add the bodies to be found.
class AimTest : public WeaponsWorld {
protected:
    AimTest() {
        aim = &world.CreateObject("Aim").Add<TargetManager>();
        shooter = &MakeBody(Vec3(0), Faction::Gang, "Shooter");
    }
    const game::weapons::CastResult& Cast(Vec3 towards, Vec3 from = Vec3(0, 1, 0)) {
        // A frame and a sync come before the ray, so that bodies created or moved just before are
        // where the physics expects them. The direction is normalised, so it must not be zero.
        Frames(1);
        physics.SyncTransforms();
        return aim->CastWithRay(shooter, engine::Ray{from, glm::normalize(towards)}, 50);
    }
    TargetManager* aim = nullptr;
    HitEntity* shooter = nullptr;
};

TEST_F(AimTest, RaysAreClassifiedByWhoTheyHit) {
    HitEntity& enemy = MakeBody(Vec3(0, 0, 10), Faction::Police, "Enemy");
    HitEntity& friendly = MakeBody(Vec3(10, 0, 0), Faction::Gang, "Friend");
    HitEntity& dead = MakeBody(Vec3(-10, 0, 0), Faction::Police, "Dead");
    // The body belongs to a faction that counts as an enemy while alive, so only its death
    // explains the Default result.
    dead.Die();
    struct Case {
        const char* What;
        Vec3 Towards;
        Vec3 From;
        TargetType Type;
        HitEntity* Entity;
    };
    const Case cases[] = {
        {"an enemy", Vec3(0, 0, 1), Vec3(0, 1, 0), TargetType::Enemy, &enemy},
        {"a friend: no damage, but the body is named", Vec3(1, 0, 0), Vec3(0, 1, 0), TargetType::Default, &friendly},
        {"a dead body", Vec3(-1, 0, 0), Vec3(0, 1, 0), TargetType::Default, &dead},
        {"the shooter itself, from behind its back", Vec3(0, 0, 1), Vec3(0, 1, -3), TargetType::Default, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto& result = Cast(c.Towards, c.From);
        EXPECT_EQ(result.TargetType, c.Type);
        EXPECT_EQ(result.HitEntity, c.Entity);
    }
    // No body stands on this side. The ray starts at z = 0 and is 50 m long, so its end lies at z
    // = -50.
    const auto& miss = Cast(Vec3(0, 0, -1));
    EXPECT_EQ(miss.TargetType, TargetType::None);
    EXPECT_FLOAT_EQ(miss.RayLength, 50);
    EXPECT_NEAR(miss.HitPosition.z, -50, 1e-3f) << "the ray's end";
}

TEST_F(AimTest, AShotAtAVehicleHitsTheBodyWithinFourMetresBehindTheHitPoint) {
    HitEntity& car = MakeBody(Vec3(0, 0, 10), Faction::Civilian, "Car");
    game::weapons::Ports().IsVehicle = [&car](HitEntity& hit) { return &hit == &car; };
    EXPECT_EQ(Cast(Vec3(0, 0, 1)).HitEntity, &car) << "nobody inside";
    // The driver is 2 m behind the car's centre on the same ray, so the car is struck first and
    // the driver is found within the 4 m behind that point.
    HitEntity& driver = MakeBody(Vec3(0, 0, 12), Faction::Civilian, "Driver");
    const auto& pierced = Cast(Vec3(0, 0, 1));
    EXPECT_EQ(pierced.TargetType, TargetType::Enemy);
    EXPECT_EQ(pierced.HitEntity, &driver);
}

}  // namespace
}  // namespace weapons_test
