#pragma once
// The camera root: one scene object named "GameCamera" that hosts the camera's support objects
// (the input hub "CameraInput", the touch layer, the see-through manager, the tween runner, the
// debug drawer). Found by name, created empty when the scene lacks it, and cached.
//
// Main thread only. The cache is process state: a fresh game finds its own root.

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game::controls {

class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    /// The cached root; when it is gone, the scene's "GameCamera", else a new empty one.
    static engine::SceneObject& GetCameraRoot();

    /// The first T on the root or below it (inactive ones included); when there is none, a new
    /// child `name` under the root carrying a new T.
    template <class T>
    static T& CreateInstance(const std::string& name) {
        engine::SceneObject& root = GetCameraRoot();
        if (T* found = root.GetInChildren<T>(true)) return *found;
        return root.AddChild(name).Add<T>();
    }
};

}  // namespace game::controls
