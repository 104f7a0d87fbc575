#include "content/scenes/scene_list.h"

#include "content/scenes/start_scene.h"
#include "engine/scene/world.h"

namespace content {

void RegisterScenes(engine::World& world) { world.RegisterScene({"Start", BuildStartScene, {}}); }

}  // namespace content
