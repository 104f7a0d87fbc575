/*
 * Resolves the camera root by trying the cached reference, then the scene by name, then creating
 * the object, and stores the result so that later calls skip the search.
 */
#include "game/controls/utils/camera_instance.h"

#include "game/core/objects/registered_instance.h"

namespace game::controls {

engine::SceneObject& CameraInstance::GetCameraRoot() {
    engine::Ref<engine::SceneObject>& cameraRoot = core::RegisteredInstance<engine::SceneObject>();
    if (engine::SceneObject* cached = cameraRoot.Get()) return *cached;
    engine::World& world = engine::World::Current();
    engine::SceneObject* root = world.Find(RootName);
    if (!root) root = &world.CreateObject(RootName);
    cameraRoot = root;
    return *root;
}

}  // namespace game::controls
