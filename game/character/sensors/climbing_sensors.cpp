/*
 * Turns two forward rays into a wall answer and a climb-to-top answer, bridging short gaps in the
 * wall with state kept between checks. A jump off the wall shuts the rays off until a delayed call
 * turns them on again.
 */
#include "game/character/sensors/climbing_sensors.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::character::sensors {

namespace {
constexpr float ForgetWallAfter = 0.5F;  // s without a check: the last wall no longer counts
}

bool ClimbingSensors::Ray(const engine::Ref<engine::SceneObject>& from) const {
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    // Without a physics world or either object the ray counts as a miss.
    if (!physics || !from || !playerTransform) return false;
    engine::RaycastHit hit;
    return physics->Raycast(from->Position(), playerTransform->Forward(), hit, RaycastLength, HookLayerMask);
}

void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (now - lastCheckTime > ForgetWallAfter) prevHasWall = false;
    if (disabled) {
        hasWall = false;
        shouldClimbToTop = false;
        // Forgotten here so that the first check after the jump cannot bridge from the wall just
        // left.
        prevHasWall = false;
        return;
    }
    const bool top = Ray(TopPoint);
    const bool bottom = Ray(BottomPoint);
    hasWall = top && bottom;
    shouldClimbToTop = bottom && !top;
    // With maxNoWallTick at 10, ten misses still answer true; the eleventh answers false and
    // clears the count. Only hasWall is bridged, so both answers can be true at once.
    if (!hasWall && prevHasWall) {
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    Invoke(disableTime, [this] { EnableSensors(); });
}

}  // namespace game::character::sensors
