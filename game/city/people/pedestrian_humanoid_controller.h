#pragma once
// PedestrianHumanoidController: a calm walker on the sidewalk graph. It walks its lane from point
// to point, takes the next link at each arrival, and turns back after standing blocked for more
// than four seconds.

#include <memory>

#include "game/city/people/simple_humanoid_controller.h"

namespace game::city {
class RoadMap;
struct RoadMapPoint;
}  // namespace game::city

namespace game::city::people {

class PedestrianHumanoidController final : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    /// The director's call right after it gives a fresh walker this controller.
    void InitPedestrianPath(const RoadMap& map, const RoadMapPoint& fromPoint, const RoadMapPoint& toPoint, int line);

    const RoadMapPoint* CurrentFromPoint() const { return currentFromPoint; }
    const RoadMapPoint* CurrentToPoint() const { return currentToPoint; }
    int CurrentLine() const { return currentLine; }
    float StayingTime() const { return stayingTime; }

private:
    void OnCreate() override;
    void OnStep() override;
    void PedestrianSlowUpdate();
    void RecalcMovePoint();

    const RoadMap* m_Map = nullptr;
    const RoadMapPoint* currentFromPoint = nullptr;
    const RoadMapPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0;
    std::unique_ptr<core::SlowUpdateProc> pedestrianSlowUpdate;
};

}  // namespace game::city::people
