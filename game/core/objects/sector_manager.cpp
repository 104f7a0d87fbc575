/*
 * Turns the viewer's position into a grid sector and tells listeners which sectors switch on or
 * off as the viewer moves. OnStep drives the throttled SectorStatusUpdate, which measures speed
 * since the last check, sets the next interval and, when the sector has changed, compares the new
 * neighbourhood with activeSectors to raise the two signals. The grid is worked out from the
 * owner's position on each query, so moving the owner shifts what an index covers. OnCreate fills
 * the starting set without raising a signal.
 */
#include "game/core/objects/sector_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/objects/registered_instance.h"

namespace game::core {

SectorManager& SectorManager::Instance() {
    if (auto* manager = RegisteredInstance<SectorManager>().Get()) return *manager;
    throw engine::Error("SectorManager is not initialized");
}

SectorManager* SectorManager::InstanceOrNull() { return RegisteredInstance<SectorManager>().Get(); }

void SectorManager::OnCreate() {
    auto& registered = RegisteredInstance<SectorManager>();
    // A second manager leaves the first one registered and fills no state of its own.
    if (registered) return;
    registered = engine::Ref<SectorManager>(*this);
    const engine::Vec3 viewer = DynamicWorldCenter();
    dynamicWorldCenterOld = viewer;
    viewerSector = GetSector(viewer);
    activeSectors = GetAroundSectors(viewerSector);
}

void SectorManager::OnDestroy() {
    auto& registered = RegisteredInstance<SectorManager>();
    // A manager that was not the registered one must not clear the entry of the one that is.
    if (registered.Get() == this) registered.Reset();
}

void SectorManager::OnStep() { sectorUpdateProc.ProceedOnFixedUpdate(); }

void SectorManager::AddOnActivateListener(engine::Object& owner, SectorStatusChange onChange) {
    activateSectors.Add(owner, std::move(onChange));
}

void SectorManager::AddOnDeactivateListener(engine::Object& owner, SectorStatusChange onChange) {
    deactivateSectors.Add(owner, std::move(onChange));
}

engine::SceneObject* SectorManager::Viewer() const {
    // The main camera's owner is looked up on first use and kept as a weak reference. Once that
    // object is destroyed the reference reads as none, and the next call looks again.
    if (!dynamicWorldCenter)
        if (auto* camera = engine::Camera::Main())
            dynamicWorldCenter = engine::Ref<engine::SceneObject>(camera->Owner());
    return dynamicWorldCenter.Get();
}

engine::Vec3 SectorManager::DynamicWorldCenter() const {
    auto* viewer = Viewer();
    // With no camera the manager's own position stands in, which is the middle of the grid.
    return viewer ? viewer->Position() : Owner().Position();
}

engine::Vec3 SectorManager::StartPoint() const {
    // Half the grid's side: 100 * 10 * 0.5 = 500, so a manager at x = 0 has its low corner at x =
    // -500.
    const float half = SectorSize * static_cast<float>(SectorLineCount) * 0.5f;
    return Owner().Position() - engine::Vec3(half, 0, half);
}

engine::Vec3 SectorManager::EndPoint() const {
    const float half = SectorSize * static_cast<float>(SectorLineCount) * 0.5f;
    return Owner().Position() + engine::Vec3(half, 0, half);
}

int SectorManager::GetSector(engine::Vec3 position) const {
    const engine::Vec3 low = StartPoint(), high = EndPoint();
    // Height is ignored. The test must come before the casts below: they truncate toward zero, so
    // a position just under the low edge would otherwise land in column or row 0.
    if (position.x < low.x || position.x > high.x || position.z < low.z || position.z > high.z) {
        engine::log::Error("Out of sector net");
        return -1;
    }
    const int column = static_cast<int>((position.x - low.x) / SectorSize);
    const int row = static_cast<int>((position.z - low.z) / SectorSize);
    // Exactly on the high edge: outside without a word.
    if (column < 0 || column >= SectorLineCount || row < 0 || row >= SectorLineCount) return -1;
    // With the low corner at -500 and the default sizes, x = 120 gives column 6 and z = -30 gives
    // row 4, so the index is 6 + 4 * 10 = 46.
    return column + row * SectorLineCount;
}

bool SectorManager::IsInActiveSector(engine::Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector ||
           std::find(activeSectors.begin(), activeSectors.end(), sector) != activeSectors.end();
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> all;
    GetAllActiveSectorsNonAlloc(all);
    return all;
}

void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& listToFill) const {
    // Appends without clearing, so a caller that reuses its list empties it first.
    listToFill.insert(listToFill.end(), activeSectors.begin(), activeSectors.end());
    listToFill.push_back(viewerSector);
}

std::vector<int> SectorManager::GetAroundSectors(int centerSector) const {
    std::vector<int> around;
    // Sector -1 yields an empty list here, so a viewer who leaves the grid deactivates whatever
    // was active.
    if (centerSector < 0 || centerSector >= SectorLineCount * SectorLineCount) return around;
    int x = 0, z = 0;
    GetSectorCoords(centerSector, x, z);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) continue;
            // Neighbours beyond an edge come back as -1 and are dropped: sector 0 of a 10 by 10
            // grid gives 10, 1, 11 and then itself.
            const int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour >= 0) around.push_back(neighbour);
        }
    around.push_back(centerSector);
    return around;
}

void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

int SectorManager::SectorByCoords(int x, int z) const {
    // Both axes need their own check, because x = -1, z = 1 would otherwise give 9, a real sector
    // at the far end of row 0.
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
}

float SectorManager::DistanceInSectors(int sector1, int sector2) const {
    int x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    GetSectorCoords(sector1, x1, z1);
    GetSectorCoords(sector2, x2, z2);
    // Straight-line distance in sector sides: 0 and 34 are 4 columns and 3 rows apart, which gives
    // 5.
    return std::hypot(static_cast<float>(x1 - x2), static_cast<float>(z1 - z2));
}

engine::Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    const engine::Vec3 low = StartPoint();
    // The added half moves from the sector's corner to its middle: column 6 from a low corner of
    // -500 gives x = 150. The height is the manager's own.
    return {low.x + (static_cast<float>(x) + 0.5f) * SectorSize, low.y,
            low.z + (static_cast<float>(z) + 0.5f) * SectorSize};
}

void SectorManager::SectorStatusUpdate() {
    const engine::Vec3 current = DynamicWorldCenter();
    // Against the direction of travel; only its length and direction matter below.
    engine::Vec3 velocity = (dynamicWorldCenterOld - current) / std::max(sectorUpdateProc.DeltaTime(), 1e-6f);
    // Only ground speed counts, so climbing or falling changes neither the interval nor the
    // look-ahead.
    velocity.y = 0;
    if (glm::length(velocity) < VelocityEpsilon) velocity = engine::Vec3(0);
    dynamicCenterVelocity = velocity;
    const float speed = glm::length(velocity);
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime / (speed * SectorUpdateTimeSpeedFactor + 1));

    const int center = GetSector(current);
    // The sets are rebuilt only when the viewer crosses into another sector; a change of speed
    // inside one sector waits for the next crossing.
    if (center != viewerSector) {
        const std::vector<int> old = activeSectors;
        std::vector<int> fresh = GetAroundSectors(center);
        if (speed > ExtraSectorsAtVelocity && center >= 0) {
            int x = 0, z = 0;
            GetSectorCoords(center, x, z);
            // Speed is above the look-ahead threshold here, so the division cannot be by zero.
            // Moving toward +x gives direction.x = -1 and x goes up by one: from sector 46 the
            // second neighbourhood is that of 47, which adds 38, 48 and 58.
            const engine::Vec3 direction = velocity / speed;
            // The vector points backwards, so the look-ahead steps against it.
            if (std::fabs(direction.x) > 0.3f) x -= direction.x > 0 ? 1 : -1;
            if (std::fabs(direction.z) > 0.3f) z -= direction.z > 0 ? 1 : -1;
            for (int sector : GetAroundSectors(SectorByCoords(x, z)))
                if (std::find(fresh.begin(), fresh.end(), sector) == fresh.end()) fresh.push_back(sector);
        }
        // Going from 44 to 45 without look-ahead activates 36, 46 and 56 and deactivates 33, 43
        // and 53.
        std::vector<int> activated, deactivated;
        for (int sector : fresh)
            if (std::find(old.begin(), old.end(), sector) == old.end()) activated.push_back(sector);
        for (int sector : old)
            if (std::find(fresh.begin(), fresh.end(), sector) == fresh.end()) deactivated.push_back(sector);
        if (IsDebug) {
            debugActiveSectors = activated;
            debugDeactiveSectors = deactivated;
        }
        // Both signals go out before the members change, so a listener that calls ActiveSectors or
        // ViewerSector still sees the old state. Either list may be empty.
        activateSectors.Raise(activated);
        deactivateSectors.Raise(deactivated);
        activeSectors = std::move(fresh);
        viewerSector = center;
    }
    dynamicWorldCenterOld = current;
}

}  // namespace game::core
