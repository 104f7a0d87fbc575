#pragma once
// Null-safe operations on scene objects for the camera code: a missing object does nothing or
// answers false. `Debug` also carries the camera's assert and log lines; `Compatibility` is the same
// set of object operations plus the desktop cursor.
//
// The game has no editor, so an assert only logs (there is no play mode to pause) and destruction
// is always the end-of-frame kind.

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace game::controls {

/// The object operations shared by Debug and Compatibility.
class ObjectOperations {
public:
    /// Enables or disables every mesh and skinned-mesh renderer of the object and below it.
    static void SetVisible(engine::SceneObject* object, bool status, bool includeInactive);
    /// The object exists and is active itself.
    static bool IsActive(const engine::SceneObject* object);
    static void SetActive(engine::SceneObject* object, bool status);
    /// Every child, depth first, then the object.
    static void SetActiveRecursively(engine::SceneObject* object, bool status);
    /// Every collider of the object and its active children.
    static void EnableCollider(engine::SceneObject* object, bool status);
    /// Destroyed at the end of the frame; `allowDestroyingAssets` has no meaning without an editor.
    static void Destroy(engine::SceneObject* object, bool allowDestroyingAssets = false);
};

class Debug : public ObjectOperations {
public:
    /// When false, logs "Assert! " + message as an error.
    static void Assert(bool condition, std::string_view message);
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        engine::log::Info(format, std::forward<Args>(args)...);
    }
    static void Log(std::string_view text) { engine::log::Info(text); }
    /// The average of the mesh renderers' bound centres below the object; without any, the first
    /// skinned renderer's centre; otherwise the object's position. A missing object gives zero.
    static engine::Vec3 GetCentroid(const engine::SceneObject* object);
    static void ClearLog() {}
};

class Compatibility : public ObjectOperations {
public:
    static void SetCursorVisible(bool status);
    /// True locks the pointer; false confines it to the window.
    static void LockCursor(bool status);
    static bool IsCursorLocked();
};

}  // namespace game::controls
