/*
 * Steers a calm person over the sidewalk graph by feeding one lane end after another to the base
 * controller, which does the turning and walking. Init picks a link near the person, and
 * InitPedestrianPath replaces it with a given one. From then on a half-second update reads the
 * base's isMoving to tell arrival from blockage, changes the link and has RecalcMovePoint turn it
 * into a new MovePoint. The points belong to the map, so the map must outlive the walk.
 */
#include "game/city/people/pedestrian_humanoid_controller.h"

#include <algorithm>
#include <utility>

#include "engine/math/vector.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/people_ports.h"
#include "game/city/road_lanes.h"
#include "game/city/road_map.h"

namespace game::city::people {
namespace {

constexpr float SlowUpdatePeriod = 0.5f;

/// The director's lane geometry (its sidewalk lane width).
const RoadLanes& Lanes() {
    static const RoadLanes lanes;
    return lanes;
}

}  // namespace

void PedestrianHumanoidController::OnCreate() {
    SimpleHumanoidController::OnCreate();
    pedestrianSlowUpdate = std::make_unique<core::SlowUpdateProc>([this] { PedestrianSlowUpdate(); }, SlowUpdatePeriod);
}

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    // A path already set is kept; DeInit clears the points, so the next Init searches afresh.
    // Without a map the base's MovePoint stays at the person's own position and the person stands.
    if (currentFromPoint) return;
    const auto& mapPort = Ports().PedestrianMap;
    m_Map = mapPort ? mapPort() : nullptr;
    if (!m_Map) return;
    currentFromPoint = RoadLanes::FindClosestPedestrianPointFullSearch(m_Map, controlledNPC.Owner().Position());
    if (!currentFromPoint || currentFromPoint->links.empty()) {
        currentFromPoint = nullptr;
        return;
    }
    // The upper bound is exclusive: a LineCount of 3 draws from 1 to 3, and a LineCount of 0 still
    // gives lane 1.
    currentLine = engine::Random::Range(1, std::max(1, currentFromPoint->LineCount) + 1);
    currentToPoint = &RoadLanes::BestDestinationPoint(*m_Map, *currentFromPoint, engine::Random::Source());
    RecalcMovePoint();
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(const RoadMap& map, const RoadMapPoint& fromPoint,
                                                      const RoadMapPoint& toPoint, int line) {
    m_Map = &map;
    currentFromPoint = &fromPoint;
    currentToPoint = &toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    if (!m_Map || !currentFromPoint || !currentToPoint) return;
    engine::Vec3 start{0};
    engine::Vec3 end{0};
    Lanes().CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine, start, end);
    MovePoint = end;
    movePointChanged = true;
    stayingTime = 0;
    // Under way until the next frame looks: a walk decision before that frame must not take the
    // fresh point as reached and skip the link.
    if (auto* npc = CurrentControlledNpc()) {
        // Height is dropped, as in the base's OnFrame, so both judge arrival by the same distance.
        engine::Vec3 offset = MovePoint - npc->Owner().Position();
        offset.y = 0;
        isMoving = glm::length(offset) > StoppingDistance;
    }
}

void PedestrianHumanoidController::OnStep() {
    SimpleHumanoidController::OnStep();
    if (IsInited() && pedestrianSlowUpdate) pedestrianSlowUpdate->ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::PedestrianSlowUpdate() {
    if (!currentFromPoint || !m_Map) return;
    // isMoving is also false while blocked, so a clear sensor is what marks this as an arrival.
    if (!isMoving && ObstacleClear()) {
        RoadLanes::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine, engine::Random::Source());
        RecalcMovePoint();
    }
    // With passes of 0.5 s, eight blocked ones reach 4.0, which is not yet over the limit; the
    // ninth makes 4.5 and the tenth turns the walker back.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    if (isMoving)
        stayingTime = 0;
    else
        stayingTime += pedestrianSlowUpdate->DeltaTime();
}

}  // namespace game::city::people
