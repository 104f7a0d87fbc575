/*
 * Decides whether widgets may act by walking from an object up to its root; one enabled group that
 * is not interactable vetoes.
 */
#include "engine/ui/layout/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        std::vector<CanvasGroup*> groups;
        at->GetAll(groups);
        for (auto* group : groups)
            if (group->Enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace engine
