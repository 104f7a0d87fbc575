#pragma once
// ControlPanel: one on-screen control panel (on foot, car, ...). The owner (ControlsPanelManager)
// shows exactly one at a time through the panel switcher and the panel's animator; opening a panel
// enables its widgets, which registers their named axes, and closing disables them.
//
// SubPanel is a page of a SubPanelsController (the on-foot panel's ground and flight pages); pages
// are never entered in the owner's table.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/controls/panels/controls_type.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game::controls {

class ControlPanel : public engine::Component {
public:
    controls::ControlsType ControlsType = controls::ControlsType::None;

    controls::ControlsType GetPanelType() const { return ControlsType; }
    /// The animator on the panel's object (its "Open" bool shows and hides it), found on first use.
    engine::Animator* GetPanelAnimator();
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    engine::Ref<engine::Animator> panelAnimator;
};

class SubPanel : public ControlPanel {};

/// A panel made of pages, one shown at a time. Opening the panel itself keeps the page it had.
class SubPanelsController : public ControlPanel {
public:
    /// The page objects, each carrying a ControlPanel.
    std::vector<engine::SceneObject*> ControlPanels;

    void OnOpen() override {}
    /// Shows the page at `index`; the current index, or one past the pages, changes nothing.
    void OnOpen(int index);
    void OnOpen(controls::ControlsType) {}
    int CurrentPanelIndex() const { return currentPanelIndex; }

protected:
    static void CheckControlPanel(engine::SceneObject* page, bool open);

private:
    int currentPanelIndex = 0;
};

}  // namespace game::controls
