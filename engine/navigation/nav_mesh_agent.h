#pragma once
// NavMeshAgent: plans paths on the world's NavMesh from its object's origin. It only plans: the
// body moves itself (by root motion or forces) and the agent reads its object's position again
// every frame, advancing along the path as the body goes.
//
// Disabled, or without a baked mesh, it has no path and every query answers "nothing".

#include <memory>

#include "engine/base/ref.h"
#include "engine/navigation/nav_types.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;
namespace internal {
struct AgentCorridor;
}

class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Areas the agent may cross (bits of 1 << area).
    int AreaMask = NavArea::All;
    /// Metres per second of DesiredVelocity.
    float Speed = 3.5f;
    /// Within this distance of the end the agent counts as arrived.
    float StoppingDistance = 0.1f;

    /// Plans at once; false (and no path) when no path exists or the agent is disabled.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return destination; }
    /// Keeps the path but asks for no movement.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }
    bool IsStopped() const { return stopped; }
    bool HasPath() const;
    /// The next corner of the path, or the agent's own position without one.
    Vec3 SteeringTarget() const;
    /// Toward the next corner at Speed; zero when stopped, arrived or without a path.
    Vec3 DesiredVelocity() const;
    /// Along the path to its end; 0 without a path.
    float RemainingDistance() const;
    NavPathStatus PathStatus() const;
    /// A path from here to `target` without following it.
    bool CalculatePath(Vec3 target, NavPath& path) const;
    /// Follows a path made by CalculatePath.
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// Walks `maxDistance` along the path. True when it met an area outside `areaMask` first
    /// (hit at its border); false on an ordinary, short or absent path, with the hit at the point
    /// reached (or the agent) and Mask the area there.
    bool SamplePathPosition(int areaMask, float maxDistance, NavHit& hit) const;
    /// The corners from here to the end.
    const NavPath& Path() const { return path; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    NavMesh* Mesh() const;
    void Follow(bool mayReplan = true);

    std::unique_ptr<internal::AgentCorridor> corridor;
    NavPath path;
    Vec3 destination{0};
    bool stopped = false;
};

}  // namespace engine
