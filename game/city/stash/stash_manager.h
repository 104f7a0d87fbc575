#pragma once
// StashManager: switches the city's placed objects (props, respawners, lights, damage areas) on and
// off with their sectors. At scene start it sorts its list by the sector each object stands in,
// turns off the objects of sleeping sectors before the first frame, and then follows the sector
// grid. An object's sector is fixed then: one that moves later is still switched with the sector
// where it stood. It also empties the shared list of lent people when the scene is made.

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::city::stash {

class StashManager final : public engine::Component {
public:
    /// Under which the city's props lie; read by UpdateObjects only.
    engine::Ref<engine::SceneObject> RootCity;
    /// The managed objects; dropped once they are sorted.
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToManage;

    /// The registered manager, else the scene's first (then kept); may be none.
    static StashManager* Instance();

    /// Lists every respawner and damage area of the scene not yet listed, after the kept entries,
    /// and returns the log line that says how many were added.
    std::string UpdateObjects();
    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool toggle);

    /// The objects of a sector, for tests and the map's debug view.
    const std::vector<engine::Ref<engine::SceneObject>>* SectorObjects(int sector) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::map<int, std::vector<engine::Ref<engine::SceneObject>>> objectsMap;
};

}  // namespace game::city::stash
