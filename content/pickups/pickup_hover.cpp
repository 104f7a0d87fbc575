#include "content/pickups/pickup_hover.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace content::pickups {

void PickupHover::OnEnable() {
    if (!rested) {
        restHeight = Owner().LocalPosition().y;
        rested = true;
    }
    // The phase follows from where the pickup lies, so a drop and a reload look the same.
    const engine::Vec3 at = Owner().Position();
    phase = std::fmod(std::abs(at.x * 0.73f + at.z * 1.31f), 2.0f * std::numbers::pi_v<float>);
}

void PickupHover::OnFrame() {
    const double t = engine::Time::GameTime();
    const float angle = static_cast<float>(t * 2.0 * std::numbers::pi / Period) + phase;
    engine::Vec3 local = Owner().LocalPosition();
    local.y = restHeight + Height * std::sin(angle);
    Owner().SetLocalPosition(local);
}

}  // namespace content::pickups
