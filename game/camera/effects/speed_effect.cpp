/*
 * Converts the body's speed into a depth for the owner each frame and, above the threshold, shakes
 * the owner's roll and the depths of its lines. A missing velocity counts as speed 0 and so takes
 * the resting branch.
 */
#include "game/camera/effects/speed_effect.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/camera/camera_ports.h"

namespace game::camera {

std::optional<engine::Vec3> SpeedEffect::curRbody() {
    const auto& velocity = GameCameraPorts().PlayerBodyVelocity;
    return velocity ? velocity() : std::nullopt;
}

// Replaces z alone, so the sideways and vertical placement of the object is kept.
void SpeedEffect::SetDepth(engine::SceneObject& object, float z) const {
    engine::Vec3 local = object.LocalPosition();
    local.z = z;
    object.SetLocalPosition(local);
}

void SpeedEffect::OnFrame() {
    if (engine::Time::DeltaTime() <= 0) return;
    const std::optional<engine::Vec3> velocity = curRbody();
    const float speed = velocity ? glm::length(*velocity) : 0.0f;
    if (speed <= velocityForEnableEffect) {
        SetDepth(Owner(), minZPos);
        return;
    }
    const float span = velocityForMaxEffect - velocityForEnableEffect;
    // With the defaults, 12.5 m/s gives (12.5 - 5) / 15 = 0.5 and so a depth of -6. A span of 0 or
    // less goes straight to full effect, which avoids both the division and a clamp with reversed
    // bounds.
    const float t =
        span > 0 ? (std::clamp(speed, velocityForEnableEffect, velocityForMaxEffect) - velocityForEnableEffect) / span
                 : 1.0f;
    SetDepth(Owner(), minZPos + (maxZPos - minZPos) * t);
    Owner().SetRotation(engine::Euler({0, 0, engine::Random::Range(-deltaRot, deltaRot)}));
    for (const auto& line : lines)
        if (engine::SceneObject* object = line.Get())
            SetDepth(*object, lineLocalZPos + engine::Random::Range(-deltaZ, deltaZ));
}

}  // namespace game::camera
