#pragma once
// SectorManager: the city as a square grid of equal sectors centred on the manager's own position.
// The sector under the viewer (the main camera) and its neighbours are active, plus a look-ahead
// neighbourhood above 15 m/s; listeners hear which sectors became active and which inactive. The
// check runs from the physics step through a throttle whose period shortens with speed: 2 s at
// rest, 1 s at 5 m/s, 0.5 s at 15 m/s.
//
// Index = column + row × SectorLineCount, columns along x and rows along z from the low corner.
// A position outside the grid logs "Out of sector net" and has sector -1.

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/core/timing/slow_update_proc.h"

namespace game::core {

class SectorManager final : public engine::Component {
public:
    static constexpr float VelocityEpsilon = 0.1f;
    static constexpr float ExtraSectorsAtVelocity = 15;

    /// The registered manager; throws "SectorManager is not initialized" when there is none.
    static SectorManager& Instance();
    static SectorManager* InstanceOrNull();

    float SectorUpdateTime = 2;  ///< Seconds between checks at rest.
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100;  ///< Metres a side.
    int SectorLineCount = 10;
    bool IsDebug = false;

    using SectorStatusChange = std::function<void(const std::vector<int>& sectors)>;
    /// Listeners stay for the life of the manager or of their owner.
    void AddOnActivateListener(engine::Object& owner, SectorStatusChange onChange);
    void AddOnDeactivateListener(engine::Object& owner, SectorStatusChange onChange);

    int GetSector(engine::Vec3 position) const;
    bool IsInActiveSector(engine::Vec3 position) const;
    /// The active sectors followed by the viewer's sector (which is thus there twice).
    std::vector<int> GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(std::vector<int>& listToFill) const;
    /// The sector and its existing neighbours, the sector itself last; empty outside the grid.
    std::vector<int> GetAroundSectors(int centerSector) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    int SectorByCoords(int x, int z) const;
    float DistanceInSectors(int sector1, int sector2) const;
    engine::Vec3 GetSectorCenter(int sector) const;
    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }
    engine::Vec3 DynamicWorldCenter() const;
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2 : SectorSize; }
    bool IsExtraSectors() const { return glm::length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }

    int ViewerSector() const { return viewerSector; }
    const std::vector<int>& ActiveSectors() const { return activeSectors; }
    /// The last activated and deactivated sets, kept in debug mode for drawing.
    const std::vector<int>& DebugActiveSectors() const { return debugActiveSectors; }
    const std::vector<int>& DebugDeactiveSectors() const { return debugDeactiveSectors; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;
    void SectorStatusUpdate();
    engine::SceneObject* Viewer() const;

    engine::Signal<const std::vector<int>&> activateSectors;
    engine::Signal<const std::vector<int>&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{[this] { SectorStatusUpdate(); }, 1};
    mutable engine::Ref<engine::SceneObject> dynamicWorldCenter;
    engine::Vec3 dynamicWorldCenterOld{0};
    engine::Vec3 dynamicCenterVelocity{0};
    int viewerSector = -1;
    std::vector<int> activeSectors;
    std::vector<int> debugActiveSectors, debugDeactiveSectors;
};

}  // namespace game::core
