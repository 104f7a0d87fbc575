#pragma once
// CameraCollision: the obstruction solver of the camera rig. Each step the running camera mode asks
// it how far the camera may stand behind its look point, and how much of the look point must be
// pulled back toward the target's head; the mode then eases toward the answers with the clip and
// return speeds read here. It also pulls the camera's near clip plane in (0.07 m) while the camera
// stands closer than 2 m. Its tuning is the CollisionConfig on the same object (presets "Default"
// and "Transformer").
//
// A "CollisionAlgorithm" that names no solver, or points outside its options, uses "Simple".
// Main thread only.

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/camera/collision/view_collision.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game::camera {

class Config;

class CameraCollision final : public engine::Component {
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;

    bool Enabled = true;

    /// The solver created last; none before.
    static CameraCollision* Instance();

    /// `collisionTarget` in [0, 1]: the share of the look point kept (1: the head sees it);
    /// `collisionDistance`: the free camera distance, between "MinDistance" and `distance`.
    void ProcessCollision(engine::Vec3 cameraTarget, engine::Vec3 targetHead, engine::Vec3 dir, float distance,
                          float& collisionTarget, float& collisionDistance);
    void SetCollisionConfig(const std::string& modeName);
    void Enable(bool status) { Enabled = status; }
    ViewCollision* GetCollisionAlgorithm(const std::string& algorithm);
    ViewCollision::CollisionClass GetCollisionClass(const engine::Collider& collider) const;
    void ControllCameraNearClipPlanes(float collisionDistance);

    float GetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;
    float GetRaycastTolerance() const;
    Config& Configuration() const { return *config; }
    float NearClipPlane() const { return cameraNearClipPlanes; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    engine::Camera* TheCamera() const;

    Config* config = nullptr;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    float standartNeapClipPlane = 0.01f;
    float cameraNearClipPlanes = -1;
};

}  // namespace game::camera
