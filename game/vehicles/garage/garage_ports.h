#pragma once
// What the garage asks of the city's respawners and of the shop's catalogue. The owners fill these
// when their scene starts; an empty entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

namespace engine {
class Component;
class SceneObject;
class Template;
}  // namespace engine

namespace game::vehicles {

struct GaragePorts {
    /// The respawner places `prefab` (object type −1), at once when `instantReturn`. Empty: nothing.
    std::function<void(engine::Component& respawner, const engine::Template& prefab, int type, bool instantReturn)>
        SetNewObject;
    /// The template the respawner places; none without one. Empty: none.
    std::function<const engine::Template*(engine::Component& respawner)> ObjectPrefab;
    std::function<void(engine::Component& respawner, const engine::Template& prefab)> SetObjectPrefab;
    /// The object the respawner holds now (placed and not yet taken away). Empty: none.
    std::function<engine::SceneObject*(engine::Component& respawner)> CurrentObject;
    /// The vehicle template of the catalogue's vehicle item with this id. Empty: none.
    std::function<const engine::Template*(int itemId)> VehiclePrefabOfItem;
};

GaragePorts& GameGaragePorts();

}  // namespace game::vehicles
