#include "content/scenes/scene_list.h"

#include "engine/scene/world.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene({"Start", [](engine::SceneBuilder& scene) { scene.Root("Start"); }, {}});
}

}  // namespace content
