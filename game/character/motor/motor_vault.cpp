// The vault: a jump request in front of a low or medium obstacle starts the climb clip instead of
// the jump; between the clip's ClimbStart and ClimbEnd the body, its capsule off, is drawn onto
// the obstacle's top.

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/math/smooth_damp.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/motor/tweener.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
/// How far ahead and how high an obstacle is looked for (metres).
constexpr float VaultReach = 3;
constexpr float VaultHeight = 3;
/// Seconds to turn into the obstacle's face.
constexpr float FaceTurnTime = 0.3f;
/// The body lands this far above the top (metres).
constexpr float LandingLift = 0.1f;
}  // namespace

bool AnimationController::CheckForObstacles() {
    if (!input.jump || ropeIsActive || !AnimOnGround) return false;
    if (animState != AnimState::Move && animState != AnimState::MoveAim && animState != AnimState::GetInOutVehicle)
        return false;
    auto& object = Owner();
    obstacle = ObstacleHelper::FindObstacle(TheWorld(), object.Position(), object.Forward(), VaultReach, VaultHeight,
                                            ObstaclesLayerMask);
    if (obstacle.Type != ObstacleType::ObstacleLow && obstacle.Type != ObstacleType::ObstacleMedium) return false;
    animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    const bool low = obstacle.Type == ObstacleType::ObstacleLow;
    climbVelocity = low ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    climbTriggerHash = engine::AnimatorHash(low ? "ClimbLow" : "ClimbMedium");
    const Vec3 into = -obstacle.WallNormal;
    const float yaw = glm::degrees(std::atan2(into.x, into.z));
    Tweener::Instance().RotateTo(object, engine::Euler({0, yaw, 0}), FaceTurnTime);
    return true;
}

void AnimationController::ObstacleRootMotion() {
    if (!startClimbEvent) return;
    const float dt = engine::Time::DeltaTime();
    auto& object = Owner();
    const Vec3 goal = obstacle.WallPoint + Vec3(0, LandingLift, 0);
    object.SetPosition(engine::SmoothDamp(object.Position(), goal, obstacleVelocity,
                                          engine::Time::FixedDeltaTime() * climbVelocity, dt));
}

}  // namespace game::character::motor
