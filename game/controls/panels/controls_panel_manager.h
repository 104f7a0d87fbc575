#pragma once
// ControlsPanelManager: the owner of the control panels, on "UI/Canvas/Game/Controls". It shows one
// panel at a time and hides the others; the panel shown at creation is the one named by FirstOpen.
//
// Failure: a FirstOpen without a ControlPanel is logged with the object's name and throws
// engine::Error; switching to a type without a panel, and two panels of one type, throw.

#include <map>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/controls/panels/control_panel.h"

namespace game::controls {

class ControlsPanelManager : public engine::Component {
public:
    static constexpr const char* Path = "UI/Canvas/Game/Controls";

    /// The panel shown first (set in the scene).
    engine::SceneObject* FirstOpen = nullptr;

    /// The registered owner, else the one on "UI/Canvas/Game/Controls"; throws when there is none.
    static ControlsPanelManager& Instance();
    static ControlsPanelManager* InstanceOrNull();

    void SwitchPanel(controls::ControlsType type);
    void SwitchSubPanel(controls::ControlsType type, int subPanelIndex);
    /// Rebuilds the table of panels (every ControlPanel below that is not a page).
    void SetUpPanels();
    ControlPanel* ActivePanel() const { return activePanel.Get(); }
    /// The panel's object, after SetUpPanels.
    engine::SceneObject* GetControlPanel(controls::ControlsType type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show(ControlPanel& panel, bool shown);

    engine::Ref<ControlPanel> activePanel;
    std::map<controls::ControlsType, engine::Ref<ControlPanel>> panels;
};

}  // namespace game::controls
