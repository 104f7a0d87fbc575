/*
 * Casts one ray down per check, sorts its hits by layer into ground and water, and joins them with
 * the trigger count of WaterSensor in the state pack. A check without a hit leaves the heights at
 * their last values, so the flags tell whether a height is current.
 */
#include "game/character/sensors/surface_sensor.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game::character::sensors {

void SurfaceSensor::OnCreate() {
    WaterSensor::OnCreate();
    surfaceRaycastHits.reserve(currentHits.size());
    groundHeight = waterHeight;
}

void SurfaceSensor::OnStep() { CheckSurface(); }

void SurfaceSensor::CheckSurface() {
    auto& state = currSurfaceStatePack;
    state.InWater = waterTriggersCount > 0;
    surfaceRaycastHits.clear();
    if (auto* physics = TheWorld().Service<engine::PhysicsWorld>()) {
        const int count = physics->RaycastNonAlloc(Owner().Position() + TransformPositionOffset, engine::Vec3(0, -1, 0),
                                                   currentHits, CheckingRayLenght, SurfaceLayerMask);
        // Only the first `count` entries belong to this ray; the rest of the reused array may hold
        // older hits.
        surfaceRaycastHits.assign(currentHits.begin(), currentHits.begin() + count);
    }
    state.AboveGround = false;
    state.AboveWater = false;
    for (const auto& hit : surfaceRaycastHits) {
        const float height = hit.Point.y;
        if (hit.Object->Layer() == WaterLayerNumber()) {
            // Inside a volume its own height holds; below, the highest surface the ray met.
            if (!state.InWater) waterHeight = state.AboveWater ? std::max(waterHeight, height) : height;
            state.AboveWater = true;
        } else {
            // The first ground hit replaces the height of earlier steps and later ones can only
            // raise it: hits at 2 and 3.5 give 3.5 in either order.
            groundHeight = state.AboveGround ? std::max(groundHeight, height) : height;
            state.AboveGround = true;
        }
    }
    // InWater wins over AboveWater, so the two are not both set after a check.
    if (state.InWater) state.AboveWater = false;
}

}  // namespace game::character::sensors
