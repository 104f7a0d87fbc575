/*
 * Switches rendering, colliders and activity for whole object trees, finds a centre point for an
 * object, and passes cursor requests to the engine's input. Each operation that takes an object
 * tests it for null first, so the result of a failed lookup can be passed straight in. Renderers
 * and colliders are reached by a search through the children, activity by a recursive walk. The
 * cursor state lives in the input system and not here.
 */
#include "game/controls/utils/object_debug.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace game::controls {

void ObjectOperations::SetVisible(engine::SceneObject* object, bool status, bool includeInactive) {
    if (!object) return;
    // Skinned renderers are mesh renderers too, so one walk covers both.
    for (engine::MeshRenderer* renderer : object->GetAllInChildren<engine::MeshRenderer>(includeInactive))
        renderer->SetEnabled(status);
}

bool ObjectOperations::IsActive(const engine::SceneObject* object) { return object && object->ActiveSelf(); }

void ObjectOperations::SetActive(engine::SceneObject* object, bool status) {
    if (object) object->SetActive(status);
}

void ObjectOperations::SetActiveRecursively(engine::SceneObject* object, bool status) {
    if (!object) return;
    // The child list is copied so that changes to the live list during the recursion do not
    // disturb this loop. The copy holds plain pointers and does not keep the children alive.
    const std::vector<engine::SceneObject*> children(object->Children().begin(), object->Children().end());
    for (engine::SceneObject* child : children) SetActiveRecursively(child, status);
    object->SetActive(status);
}

void ObjectOperations::EnableCollider(engine::SceneObject* object, bool status) {
    if (!object) return;
    for (engine::Collider* collider : object->GetAllInChildren<engine::Collider>()) collider->SetEnabled(status);
}

void ObjectOperations::Destroy(engine::SceneObject* object, bool) {
    if (object) object->Destroy();
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) engine::log::Error("Assert! {}", message);
}

engine::Vec3 Debug::GetCentroid(const engine::SceneObject* object) {
    if (!object) return engine::Vec3(0);
    engine::Vec3 sum(0);
    int count = 0;
    engine::SkinnedMeshRenderer* firstSkinned = nullptr;
    for (engine::MeshRenderer* renderer : object->GetAllInChildren<engine::MeshRenderer>()) {
        // Skinned renderers stay out of the average, and only the first is remembered as a
        // fallback. Plain renderers centred at x = 0 and x = 4 with a skinned one at 10 give 2.
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
            if (!firstSkinned) firstSkinned = skinned;
            continue;
        }
        sum += renderer->WorldBounds().Center;
        ++count;
    }
    // Testing the count first also keeps an object without plain renderers from dividing by zero.
    if (count > 0) return sum / static_cast<float>(count);
    if (firstSkinned) return firstSkinned->WorldBounds().Center;
    return object->Position();
}

void Compatibility::SetCursorVisible(bool status) { engine::Input::SetCursorVisible(status); }

// Both flags are written on every call and are opposites, so locking also lifts the confinement.
// Visibility is not touched; SetCursorVisible has to be called for that.
void Compatibility::LockCursor(bool status) {
    engine::Input::SetCursorLocked(status);
    engine::Input::SetCursorConfined(!status);
}

bool Compatibility::IsCursorLocked() { return engine::Input::CursorLocked(); }

}  // namespace game::controls
