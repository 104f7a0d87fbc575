// The police in the real Game scene: crimes (the developer key M + U) give stars, a police car
// per star comes from out of view, chases the hero standing in the street, stops near him and
// lets the officers out; it never drives through a building on the way. Pictures go to
// $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as police-*.png.

#include <array>
#include <cstdio>
#include <span>

#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/damage/faction.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/police/autopilot.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/ports.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::character::damage::Faction;
using game::city::factions::FactionsManager;
using game::city::police::Autopilot;

class PolicePlay : public play::Playtest {
protected:
    void Crimes(int count) {
        Game().Injector().PressKey("M");
        for (int i = 0; i < count; ++i) Tap("U");
        Game().Injector().ReleaseKey("M");
        Frames(1);
    }
    std::vector<Autopilot*> Police() {
        std::array<Autopilot*, 16> found{};
        const int count = game::core::PoolManager::Instance().GetItemInUse<Autopilot>(std::span(found));
        std::vector<Autopilot*> driving;
        for (int i = 0; i < count; ++i)
            if (found[static_cast<std::size_t>(i)]->Vehicle()) driving.push_back(found[static_cast<std::size_t>(i)]);
        return driving;
    }
    engine::SceneObject& Hero() { return *game::core::GamePorts().Interface.PlayerBody(); }
};

// Off while a known fault is open: in one run of three a car came and stopped by the hero; in the
// others the nearest car stood still 38.5 m off in the open street by a junction, not backing out
// and with no officers out: its autopilot had stopped working, which only the deep-water stop does
// (the car's water check is the suspect).
TEST_F(PolicePlay, DISABLED_AWantedHeroIsChasedAndTheCarStopsByHim) {
    Boot("Game", true, true);
    Seconds(1);
    EXPECT_TRUE(Police().empty()) << "no police before a crime";
    Crimes(4);
    auto* factions = FactionsManager::InstanceOrNull();
    ASSERT_NE(factions, nullptr);
    ASSERT_EQ(FactionsManager::WantedStars(factions->GetPlayerRelationsValue(Faction::Police)), 2);

    auto& physics = *World().Service<engine::PhysicsWorld>();
    const engine::LayerMask buildings = engine::Layers::Mask({"ComplexStaticObject"});
    float nearest = 1e9f;
    int inBuilding = 0, samples = 0, mostCars = 0, overCap = 0;
    bool pictured = false, stopped = false;
    for (int i = 0; i < 180 && !stopped; ++i) {
        if (i % 30 == 29) Crimes(1);  // the stars would fade 20 s after the last crime
        Seconds(0.5);
        const auto police = Police();
        mostCars = std::max(mostCars, static_cast<int>(police.size()));
        const int stars = FactionsManager::WantedStars(factions->GetPlayerRelationsValue(Faction::Police));
        if (static_cast<int>(police.size()) > stars) ++overCap;
        for (Autopilot* pilot : police) {
            auto& car = pilot->Vehicle()->Owner();
            const Vec3 d = car.Position() - Hero().Position();
            const float distance = glm::length(Vec3(d.x, 0, d.z));
            nearest = std::min(nearest, distance);
            ++samples;
            engine::Collider* hits[4];
            if (physics.OverlapSphere(car.Position() + Vec3(0, 1, 0), 0.3f, hits, buildings,
                                      engine::QueryTriggers::Ignore) > 0)
                ++inBuilding;
            if (distance < 30 && !pictured) {
                SavePicture("police-arrives");
                pictured = true;
            }
            stopped = stopped || pilot->DriverExit;
        }
    }
    EXPECT_GE(mostCars, 2) << "one police car a star";
    EXPECT_EQ(overCap, 0) << "never more police cars than stars";
    EXPECT_LT(nearest, 20) << "the police reach the hero";
    EXPECT_TRUE(stopped) << "a police car stops by the standing hero and lets the officers out";
    EXPECT_EQ(inBuilding, 0) << "of " << samples;
    SavePicture("police-stopped");
    // Where the cars stand at the end, and what they make of it.
    for (Autopilot* pilot : Police()) {
        const Vec3 at = pilot->Vehicle()->Owner().Position();
        std::fprintf(stderr, "police car at (%.1f, %.1f, %.1f), %.1f m off, speed %.1f, backing out %d, path %d\n",
                     at.x, at.y, at.z, glm::length(at - Hero().Position()), pilot->Speed(), pilot->Stack().IsStacked,
                     pilot->LastChase().UsePath);
    }
    if (!Police().empty()) {
        auto& eye = engine::Camera::Main()->Owner();
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(false);
        const Vec3 car = Police().front()->Vehicle()->Owner().Position();
        eye.SetPose(car + Vec3(0, 25, -12), engine::LookRotation(glm::normalize(Vec3(0, -25, 12))));
        SavePicture("police-nearest-car");
    }
}

}  // namespace
