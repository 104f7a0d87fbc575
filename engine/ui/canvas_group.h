#pragma once
// CanvasGroup: one alpha and two flags for a whole subtree. Alphas of nested groups multiply; a
// group that is not interactable makes the widgets below it dead; one that does not block raycasts
// lets pointers through every graphic below it.

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/ui/ui_changes.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) {
        value = std::clamp(value, 0.0f, 1.0f);
        if (value != alpha) alpha = value, ui_changes::LookChanged();
    }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value, ui_changes::LookChanged(); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value, ui_changes::LookChanged(); }

    /// Whether every enabled group from this object up lets widgets act.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips everything below its object to its rectangle (a scroll view's viewport).
class RectMask final : public Component {
private:
    void OnEnable() override { ui_changes::LayoutChanged(); }
    void OnDisable() override { ui_changes::LayoutChanged(); }
};

}  // namespace engine
