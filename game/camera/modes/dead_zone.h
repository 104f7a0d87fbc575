#pragma once
// The dead zone of the follow cameras: an ellipse around the follow point (half-widths across and
// along the view, metres) inside which the target moves without the camera. Once the filtered
// target leaves it, the follow point is eased back to the ellipse's edge. With the mode's debug ring
// switched on, the ring shows the ellipse 2 m above the follow point, facing the view.

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "engine/scene/scene_object.h"
#include "game/camera/director/smooth_damp.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/ring_primitive.h"

namespace game::camera {

/// The follow point after one physics step of `step` seconds. `view` is the camera's object (none:
/// the ellipse is taken in world axes).
inline engine::Vec3 FollowDeadZone(engine::Vec3 followPoint, engine::Vec3 target, engine::Vec2 zone,
                                   const engine::SceneObject* view, engine::Vec3& velocity, float spring, float step) {
    const engine::Vec3 d = target - followPoint;
    const float dist = glm::length(d);
    if (dist <= 0 || !(dist > zone.x || dist > zone.y)) return followPoint;
    const engine::Vec3 dir = d / dist;
    const engine::Vec3 local = view ? view->InverseTransformDirection(dir) : dir;
    const float theta = std::atan2(local.x, local.z);
    const float edge = glm::length(engine::Vec3(std::sin(theta) * zone.x, 0, std::cos(theta) * zone.y));
    if (dist <= edge) return followPoint;
    return SmoothDamp(followPoint, followPoint + dir * (dist - edge), velocity, spring, step);
}

/// Reshapes and places the debug ring of the dead zone `zone` around `followPoint`; `view` is the
/// camera's object (none, or looking straight down: the ring faces the world's forward).
inline void PlaceDeadZoneRing(engine::SceneObject& ring, engine::Vec2 zone, engine::Vec3 followPoint,
                              const engine::SceneObject* view) {
    game::controls::RingPrimitive::Generate(ring, zone.x, zone.y, 0.1f, 50);
    ring.SetPosition(followPoint + engine::VecUp * 2.0f);
    engine::Vec3 facing = view ? game::controls::Math::VectorXZ(view->Forward()) : engine::Vec3(0);
    if (glm::length(facing) < 0.01f) facing = engine::VecForward;
    ring.SetRotation(engine::LookRotation(facing));
}

}  // namespace game::camera
