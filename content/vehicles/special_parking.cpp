// Where the scene parks the motorcycle, the bicycle, the tank and the helicopter: the two-wheelers
// at the kerb outside the hero's door, past the parked cars, the tank and the helicopter on the nearest open ground
// by the garage, each where its whole footprint is clear of walls, posts and cars and has open sky
// above.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/vehicles/special_vehicles.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/timing/slow_update_proc.h"

namespace content::vehicles {
namespace {

using engine::Vec3;

struct Footprint {
    const engine::Template* Template;
    Vec3 HalfSize;  ///< the box that must be free, above the ground
};

struct Spot {
    const engine::Template* Template = nullptr;
    Vec3 Position{0};
    float Yaw = 0;
    bool Taken = false;
};

constexpr float Lift = 0.03f;

bool GroundAt(engine::PhysicsWorld& physics, Vec3 at, float& y) {
    engine::RaycastHit hit;
    if (!physics.Raycast(Vec3(at.x, at.y + 40, at.z), Vec3(0, -1, 0), hit, 80.0f, engine::Layers::Scenery(),
                         engine::QueryTriggers::Ignore))
        return false;
    y = hit.Point.y;
    return true;
}

/// Nothing stands in the box of `half` extents standing on `centre`.
bool Free(engine::PhysicsWorld& physics, Vec3 centre, float yaw, Vec3 half) {
    std::array<engine::Collider*, 4> found{};
    const engine::LayerMask mask = engine::Layers::Scenery() | engine::Layers::Mask({"BigDynamic", "SmallDynamic"});
    return physics.OverlapBox(centre + Vec3(0, half.y + 0.25f, 0), half, engine::Euler({0, yaw, 0}), std::span(found),
                              mask, engine::QueryTriggers::Ignore) == 0;
}

/// The ground under the whole footprint is level with `level` and nothing stands in the box above it.
bool Clear(engine::PhysicsWorld& physics, Vec3 centre, float yaw, Vec3 half, float level) {
    const engine::Quat turn = engine::Euler({0, yaw, 0});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            float y = 0;
            if (!GroundAt(physics, centre + turn * Vec3(sx * half.x, 0, sz * half.z), y) || std::abs(y - level) > 0.08f)
                return false;
        }
    return Free(physics, centre, yaw, half);
}

/// The first clear place on rings round `anchor` (nearest first), on ground at `level`, at least
/// `keepAway` from each of `others`.
bool FindClear(engine::PhysicsWorld& physics, Vec3 anchor, float yaw, Vec3 half, float level, float reach, Vec3& at,
               const std::vector<Vec3>& others = {}, float keepAway = 0) {
    for (float r = 0; r <= reach; r += 1.5f) {
        const int steps = r == 0 ? 1 : static_cast<int>(r * 2);
        for (int i = 0; i < steps; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
            Vec3 c = anchor + Vec3(std::cos(a), 0, std::sin(a)) * r;
            float y = 0;
            const bool crowded =
                std::any_of(others.begin(), others.end(), [&](Vec3 o) { return glm::distance(o, c) < keepAway; });
            if (crowded || !GroundAt(physics, c, y) || std::abs(y - level) > 0.08f) continue;
            c.y = y;
            if (Clear(physics, c, yaw, half, level)) {
                at = c;
                return true;
            }
        }
    }
    return false;
}

std::vector<Spot> FindSpots(engine::SceneObject& city) {
    std::vector<Spot> spots;
    auto* physics = city.TheWorld().Service<engine::PhysicsWorld>();
    engine::SceneObject* door = city.Find("Places/HeroFlatDoor");
    engine::SceneObject* garage = city.Find("Places/Garage");
    if (!physics || !door) return spots;
    physics->SyncTransforms();
    Vec3 out = door->Forward();
    out.y = 0;
    out = glm::length(out) > 1e-3f ? glm::normalize(out) : Vec3(0, 0, 1);
    const Vec3 along = glm::cross(Vec3(0, 1, 0), out);
    const float alongYaw = glm::degrees(std::atan2(along.x, along.z));
    float pavement = door->Position().y;
    GroundAt(*physics, door->Position() + out, pavement);
    // The two-wheelers stand at the kerb past the tail of the parked cars' line (it ends 23.5 m from
    // the door, on the side away from the garage), facing away from the cars with the road free ahead.
    float kerb = -1;
    for (float d = 1.5f; d < 16 && kerb < 0; d += 0.25f) {
        float y = 0;
        if (GroundAt(*physics, door->Position() + out * d, y) && y < pavement - 0.08f) kerb = d;
    }
    const Footprint two[] = {{&MotorcycleTemplate(), Vec3(0.45f, 0.6f, 1.1f)},
                             {&BicycleTemplate(), Vec3(0.4f, 0.55f, 0.9f)}};
    const float sideways[] = {-29.5f, -32.5f};
    const float awayYaw = alongYaw + 180;
    for (int i = 0; kerb > 0 && i < 2; ++i) {
        const Vec3 anchor = door->Position() + out * (kerb + 1.0f) + along * sideways[i];
        float road = anchor.y;
        Vec3 at{0};
        if (GroundAt(*physics, anchor, road) && FindClear(*physics, anchor, awayYaw, two[i].HalfSize, road, 4, at))
            spots.push_back({two[i].Template, at, awayYaw});
    }
    // The heavy ones by the garage, on whatever open level ground is nearest.
    const Vec3 yard = garage ? garage->Position() : door->Position() + along * 30.0f;
    float level = yard.y;
    GroundAt(*physics, yard, level);
    const Footprint heavy[] = {{&HelicopterTemplate(), Vec3(5.6f, 1.6f, 6.2f)},
                               {&TankTemplate(), Vec3(1.8f, 1.2f, 3.4f)}};
    // Kept clear of the door, the cars and the two-wheelers and the road ahead of them,
    std::vector<Vec3> taken = {door->Position(), door->Position() + along * 20.0f, door->Position() - along * 20.0f,
                               door->Position() - along * 50.0f};
    for (const Spot& spot : spots) taken.push_back(spot.Position);
    // and out of the garage itself, which must stay free for the chosen car.
    if (garage) taken.push_back(garage->Position());
    for (const Footprint& f : heavy) {
        Vec3 at{0};
        bool found = false;
        const float keepAway = glm::length(Vec3(f.HalfSize.x, 0, f.HalfSize.z)) + 8;
        for (float tryLevel : {level, pavement, level - 0.15f, pavement - 0.15f}) {
            found = FindClear(*physics, yard, alongYaw, f.HalfSize, tryLevel, 60, at, taken, keepAway);
            if (found) break;
        }
        if (found) {
            taken.push_back(at);
            spots.push_back({f.Template, at, alongYaw});
        } else {
            engine::log::Warn("No open ground by the garage for the {}", f.Template->Name());
        }
    }
    return spots;
}

class SpecialParking final : public engine::Component {
public:
    static constexpr float RefillPeriod = 3;
    static constexpr float RefillUnseenDistance = 80;

private:
    void OnStart() override {
        if (engine::SceneObject* city = TheWorld().Find("City")) spots = FindSpots(*city);
        Refill(true);
    }
    void OnStep() override { refill.ProceedOnFixedUpdate(); }

    bool Hidden(const Spot& spot) const {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return true;
        if (glm::distance(camera->Owner().Position(), spot.Position) > RefillUnseenDistance) return true;
        return !camera->InFrustum(engine::Bounds{spot.Position + Vec3(0, 1.5f, 0), Vec3(6, 2, 6)});
    }

    void Refill(bool atStart) {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        if (!pool) return;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            Spot& spot = spots[i];
            if (spot.Taken || (!atStart && !Hidden(spot))) continue;
            try {
                engine::SceneObject& vehicle = pool->GetFromPool(*spot.Template, spot.Position + Vec3(0, Lift, 0),
                                                                 engine::Euler({0, spot.Yaw, 0}));
                spot.Taken = true;
                pool->AddBeforeReturnEvent(&vehicle,
                                           game::core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &spot,
                                                                              [this, i](engine::SceneObject&) {
                                                                                  if (i < spots.size())
                                                                                      spots[i].Taken = false;
                                                                              }});
            } catch (const std::exception& error) {
                engine::log::Error("Parked {}: {}", spot.Template->Name(), error.what());
            }
        }
    }

    std::vector<Spot> spots;
    game::core::SlowUpdateProc refill{[this] { Refill(false); }, RefillPeriod};
};

}  // namespace

void InstallSpecialVehicles(engine::SceneObject& services) { services.Add<SpecialParking>(); }

}  // namespace content::vehicles
