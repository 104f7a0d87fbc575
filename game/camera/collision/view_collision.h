#pragma once
// The distance solvers of the camera's obstruction test, and the look-point check. All positions
// are world space; `cameraDir` is the camera's unit view direction and the camera stands
// `distance` behind `cameraTarget` along it. Each reads its tuning from the collision preset store
// (CollisionConfig) when it runs.
//
//   SimpleCollision      one ray from the look point back to the camera
//   SphericalCollision   a thin sphere swept the same way (a ray when it starts inside something)
//   VolumetricCollision  up to 10 rays on a cone around the view axis (at most 10 even when the
//                        preset asks for more); they keep their last origin and direction between
//                        calls, and rays 4 to 9 never get a direction, so they find nothing
//   TargetCollision      whether the way from the head to the look point is clear
//
// A solid hit shortens the answer to its distance less the preset's tolerance, never below
// "MinDistance"; see-through hits are handed to the fader. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Collider;
}

namespace game::camera {

class Config;

class ViewCollision {
public:
    enum class CollisionClass { Collision = 0, Trigger = 1, Ignore = 2, IgnoreTransparent = 3 };

    explicit ViewCollision(Config& config) : config(&config) {}
    virtual ~ViewCollision() = default;
    virtual float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) = 0;

    /// Trigger, then ignored (a working IgnoreCollision or `ignoreTag`), then see-through (a
    /// TransparentCollision or `transparentTag`), else solid. Only the collider's own object counts.
    static CollisionClass GetCollisionClass(const engine::Collider& collider, const std::string& ignoreTag,
                                            const std::string& transparentTag);
    static void UpdateTransparency(const engine::Collider& collider);

protected:
    /// Walks hits nearest first: the first solid one gives its distance − `tolerance` + `extra`;
    /// every see-through one is faded. `distance` when nothing solid was met.
    float WalkHits(std::vector<engine::RaycastHit>& hits, float distance, float tolerance, float extra = 0) const;
    engine::PhysicsWorld* Physics() const;
    std::string IgnoreTag() const;
    std::string TransparentTag() const;

    Config* config;
};

class SimpleCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) override;

private:
    std::vector<engine::RaycastHit> hits;
};

class SphericalCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) override;

private:
    std::vector<engine::RaycastHit> hits;
};

class VolumetricCollision final : public ViewCollision {
public:
    static constexpr float offset = -0.5f;
    static constexpr int maxRays = 10;

    struct Ray {
        engine::Vec3 Origin{0};
        engine::Vec3 Direction{0};
    };

    explicit VolumetricCollision(Config& config) : ViewCollision(config) { hits.reserve(40); }
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) override;
    const std::array<Ray, maxRays>& Rays() const { return rays; }

private:
    std::vector<engine::RaycastHit> hits;
    std::array<Ray, maxRays> rays{};
    std::array<engine::RaycastHit, 10> currentHits{};
};

class TargetCollision {
public:
    // The preset keys it reads.
    static constexpr const char* Ignorecollisiontag = "IgnoreCollisionTag";
    static constexpr const char* Transparentcollisiontag = "TransparentCollisionTag";
    static constexpr const char* Targetsphereradius = "TargetSphereRadius";

    explicit TargetCollision(Config& config) : config(&config) { hits.reserve(10); }
    /// 1 when the way from the head to the look point is clear, less when something solid is on it.
    float CalculateTarget(engine::Vec3 targetHead, engine::Vec3 cameraTarget);

private:
    Config* config;
    std::vector<engine::RaycastHit> hits;
    std::array<engine::RaycastHit, 10> currentHits{};
};

}  // namespace game::camera
