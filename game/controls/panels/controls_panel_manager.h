#pragma once
// ControlsPanelManager: the owner of the control panels, on "UI/Canvas/Game/Controls". It shows one
// panel at a time through the menu panel switcher on its own object: the switcher hides the old
// panel and shows the new one with its animator's "Open" set, and the owner closes and opens their
// widgets around it. The first panel is the switcher's FirstOpen (followed down through nested
// switchers to an object with a ControlPanel); the switcher shows it by itself at start.
//
// Failure: no first panel is logged with the object to check and throws engine::Error; switching
// to a type without a panel, and two panels of one type, throw.

#include <map>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/controls/panels/control_panel.h"

namespace game::core {
class MenuPanelManager;
}

namespace game::controls {

class ControlsPanelManager : public engine::Component {
public:
    static constexpr const char* Path = "UI/Canvas/Game/Controls";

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
    /// The first panel of the switcher chain that starts at `manager`; throws when there is none.
    static ControlPanel& GetControlPanel(core::MenuPanelManager& manager);

private:
    void OnCreate() override;
    void OnDestroy() override;
    core::MenuPanelManager& PanelManager();

    engine::Ref<ControlPanel> activePanel;
    std::map<controls::ControlsType, engine::Ref<ControlPanel>> panels;
    engine::Ref<core::MenuPanelManager> panelManager;
};

}  // namespace game::controls
