/*
 * Supplies named eye and target pairs for the city and aims a world's main camera at one of them.
 * A caller picks an entry from CityViews and passes its two points to LookAt, which keeps no state
 * of its own and finds the camera again by its tag.
 */
#include "city_views.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace gallery {

using engine::Vec3;

// The list is built on the first call and lives until the program ends, so callers may keep
// references to its entries.
const std::vector<CityView>& CityViews() {
    // Street views stand on a sidewalk or a crossing and look down the street; air views stand
    // back 80 m up over the district's corner and look into it.
    static const std::vector<CityView> views = {
        {"oldtown-street", {-266.5f, 1.8f, -60}, {-269, 2.6f, 128}},
        {"oldtown-air", {-400, 80, -150}, {-250, 0, 20}},
        {"oldtown-signs", {-262, 3, -76}, {-252, 4, -87}},
        {"downtown-street", {-3, 1.8f, -120}, {8, 30, 60}},
        {"downtown-air", {-110, 80, -170}, {20, 10, 20}},
        {"harbour-street", {268, 1.8f, 60}, {300, 4, 280}},
        {"harbour-air", {180, 80, -120}, {380, 0, 160}},
        {"harbour-ship", {446, 4, 96}, {478, 2.5f, 116}},
        {"park-street", {-272, 1.8f, 175}, {-320, 6, 300}},
        {"park-air", {-170, 80, 180}, {-320, 0, 300}},
        {"housing-street", {-3, 1.8f, 172}, {0, 8, 380}},
        {"housing-air", {-140, 80, 160}, {0, 0, 300}},
        {"scrapyard-street", {-127, 1.8f, -175}, {40, 6, -320}},
        {"scrapyard-air", {-150, 80, -150}, {30, 0, -300}},
        {"base-street", {134, 1.8f, -172}, {330, 8, -300}},
        {"base-air", {120, 80, -150}, {300, 0, -300}},
        {"beach-street", {-140, 1.8f, -410}, {-330, 15, -360}},
        {"beach-air", {-120, 80, -160}, {-300, 0, -380}},
    };
    return views;
}

void LookAt(engine::World& world, Vec3 eye, Vec3 target) {
    engine::SceneObject* camera = world.FindWithTag("MainCamera");
    // Lens and clip distances are set only on a camera made here; one already tagged keeps its
    // own.
    if (!camera) {
        camera = &world.CreateObject("Camera");
        camera->SetTag("MainCamera");
        auto& c = camera->Add<engine::Camera>();
        c.FieldOfView = 52;
        c.NearClip = 0.3f;
        c.FarClip = 3000;
    }
    camera->SetPosition(eye);
    // The direction is the plain difference, so eye and target must not coincide.
    camera->SetForward(target - eye);
}

}  // namespace gallery
