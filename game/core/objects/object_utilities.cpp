#include "game/core/objects/object_utilities.h"

namespace game::core {

void ExtensionMethods::DestroyChildrens(engine::SceneObject& parent) {
    while (parent.ChildCount() > 0) {
        engine::SceneObject* child = parent.Child(0);
        // Destruction waits for the frame's end; detaching is what empties the list now.
        child->SetParent(nullptr);
        child->Destroy();
    }
}

bool ExtensionMethods::LayerInMask(std::uint32_t mask, int layer) {
    const int bit = ((layer % 32) + 32) % 32;
    return (mask & (1u << bit)) != 0;
}

}  // namespace game::core
