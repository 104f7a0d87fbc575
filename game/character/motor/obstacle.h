#pragma once
// The obstacle ahead of a body: what kind it is, where the body lands on top and which way its face
// looks. ObstacleHelper finds it with two rays: one ahead at knee height to the face, one down onto
// the top just behind it. Heights are metres above the feet.

#include "engine/math/types.h"
#include "engine/physics/layers.h"

namespace engine {
class World;
struct RaycastHit;
}  // namespace engine

namespace game::character::motor {

enum class ObstacleType { None = 0, ObstacleLow = 1, ObstacleMedium = 2, ObstacleHigh = 3 };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    engine::Vec3 WallPoint{0};   ///< On the top surface, where the body lands.
    engine::Vec3 WallNormal{0};  ///< Of the face.
    float Height = 0;            ///< From the start of the downward ray to the top.
    float Distance = 0;          ///< From the ray's start to the face.
};

class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3;
    /// Free height needed above the top.
    static constexpr float HeightCharacter = 2;

    struct RayHitComparer {
        bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const;
    };

    static Obstacle FindObstacle(engine::World& world, engine::Vec3 pos, engine::Vec3 dir, float maxDistance,
                                 float maxHeight, engine::LayerMask layerMask);

private:
    static ObstacleType GetType(engine::World& world, engine::Vec3 ground, engine::Vec3 wall);
};

}  // namespace game::character::motor
