#pragma once
// CanvasGroup: one alpha and two flags for a whole subtree. Alphas of nested groups multiply; a
// group that is not interactable makes the widgets below it dead; one that does not block raycasts
// lets pointers through every graphic below it.

#include <algorithm>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/ui_changes.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) {
        value = std::clamp(value, 0.0f, 1.0f);
        if (value != alpha) alpha = value, Touch();
    }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value, Touch(); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value, Touch(); }
    std::uint32_t Version() const { return version; }

    /// Whether every enabled group from this object up lets widgets act.
    static bool AllowsInteraction(const SceneObject& object);

private:
    void Touch() {
        ++version;
        ui_changes::LookChanged();
    }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::uint32_t version = 0;
};

/// Clips everything below its object to its rectangle (a scroll view's viewport).
class RectMask final : public Component {
private:
    void OnEnable() override { ui_changes::LayoutChanged(); }
    void OnDisable() override { ui_changes::LayoutChanged(); }
};

}  // namespace engine
