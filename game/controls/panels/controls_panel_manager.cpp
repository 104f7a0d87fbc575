/*
 * Maps control types to panel objects and keeps one panel active. Creation fills the table and
 * opens the widgets of the switcher's first panel; later switches look the type up, close the old
 * widgets, hand the new animator to the switcher and open the new widgets. Switching to a page
 * runs the same path, then asks the active panel to turn to an index. The table is a snapshot, so
 * SwitchPanel depends on SetUpPanels having run since panels were added.
 */
#include "game/controls/panels/controls_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/objects/registered_instance.h"

namespace game::controls {

// The registered slot is filled by OnCreate, so the search by path serves callers that come
// earlier.
ControlsPanelManager* ControlsPanelManager::InstanceOrNull() {
    if (auto* owner = core::RegisteredInstance<ControlsPanelManager>().Get()) return owner;
    engine::World* world = engine::World::CurrentOrNull();
    engine::SceneObject* object = world ? world->Find(Path) : nullptr;
    return object ? object->Get<ControlsPanelManager>() : nullptr;
}

ControlsPanelManager& ControlsPanelManager::Instance() {
    if (ControlsPanelManager* owner = InstanceOrNull()) return *owner;
    throw engine::Error(std::string("there are no control panels at ") + Path);
}

void ControlsPanelManager::OnCreate() {
    // Registered first, so code reached from the first panel's OnOpen already finds this owner.
    core::RegisteredInstance<ControlsPanelManager>() = this;
    SetUpPanels();
    ControlPanel& first = GetControlPanel(PanelManager());
    activePanel = first;
    first.OnOpen();
}

core::MenuPanelManager& ControlsPanelManager::PanelManager() {
    if (!panelManager) panelManager = Owner().Get<core::MenuPanelManager>();
    if (!panelManager) throw engine::Error(std::string("the control panels at ") + Path + " have no panel switcher");
    return *panelManager;
}

ControlPanel& ControlsPanelManager::GetControlPanel(core::MenuPanelManager& manager) {
    const engine::SceneObject* at = &manager.Owner();
    core::MenuPanelManager* switcher = &manager;
    // A chain deeper than this has looped back on itself.
    for (int depth = 0; switcher && depth < 16; ++depth) {
        // `at` follows the walk so that the error names the object where it stopped: the
        // switcher's own when FirstOpen is empty, otherwise the last one opened. If FirstOpen
        // leads to an object with just a nested switcher, the next round looks at that switcher's
        // FirstOpen.
        engine::Animator* first = switcher->FirstOpen.Get();
        at = first ? &first->Owner() : &switcher->Owner();
        if (!first) break;
        if (auto* panel = first->Owner().Get<ControlPanel>()) return *panel;
        switcher = first->Owner().Get<core::MenuPanelManager>();
    }
    engine::log::Error("check {} for a ControlPanel or MenuPanelManager component", at->Name());
    throw engine::Error("Can't find ControlPanel component or MenuPanelManager");
}

void ControlsPanelManager::OnDestroy() {
    // An owner registered after this one stays registered.
    if (core::RegisteredInstance<ControlsPanelManager>().Get() == this)
        core::RegisteredInstance<ControlsPanelManager>().Reset();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (ControlPanel* panel : Owner().GetAllInChildren<ControlPanel>(true)) {
        // Pages are reached by index through SubPanelsController, so they stay out of the type
        // table and its duplicate check.
        if (dynamic_cast<SubPanel*>(panel)) continue;
        if (!panels.emplace(panel->GetPanelType(), panel).second)
            throw engine::Error(std::string("two control panels of type ") + ControlsTypeName(panel->GetPanelType()));
    }
}

// Rebuilds the table first, so it can throw on duplicate types; a type without a panel gives null.
engine::SceneObject* ControlsPanelManager::GetControlPanel(controls::ControlsType type) {
    SetUpPanels();
    auto found = panels.find(type);
    return found != panels.end() && found->second.Get() ? &found->second->Owner() : nullptr;
}

void ControlsPanelManager::SwitchPanel(controls::ControlsType type) {
    auto found = panels.find(type);
    if (found == panels.end()) throw engine::Error(std::string("no control panel of type ") + ControlsTypeName(type));
    ControlPanel* next = found->second.Get();
    // Leaves before anything is closed, so asking for the active type again does not restart its
    // widgets.
    if (!next || next == activePanel.Get()) return;
    if (ControlPanel* current = activePanel.Get()) current->OnClose();
    if (engine::Animator* animator = next->GetPanelAnimator())
        PanelManager().OpenPanel(*animator);
    else
        throw engine::Error(std::string("the control panel ") + next->Owner().Name() + " has no animator");
    // During this call ActivePanel() still returns the previous panel.
    next->OnOpen();
    activePanel = next;
}

// The page can change while the panel stays the same; a panel without pages ignores the index.
void ControlsPanelManager::SwitchSubPanel(controls::ControlsType type, int subPanelIndex) {
    SwitchPanel(type);
    if (auto* pages = dynamic_cast<SubPanelsController*>(activePanel.Get())) pages->OnOpen(subPanelIndex);
}

engine::Animator* ControlPanel::GetPanelAnimator() {
    if (!panelAnimator) panelAnimator = Get<engine::Animator>();
    return panelAnimator.Get();
}

// With three pages and page 0 current, index 2 swaps the pages, while 0, -1 and 3 do nothing.
// Storing checked indexes alone keeps currentPanelIndex usable for the next lookup. An empty page
// slot is skipped, but the index still moves.
void SubPanelsController::OnOpen(int index) {
    if (index == currentPanelIndex || index < 0 || index >= static_cast<int>(ControlPanels.size())) return;
    engine::SceneObject* current = ControlPanels[static_cast<std::size_t>(currentPanelIndex)];
    if (current) current->SetActive(false);
    CheckControlPanel(current, false);
    engine::SceneObject* next = ControlPanels[static_cast<std::size_t>(index)];
    if (next) next->SetActive(true);
    CheckControlPanel(next, true);
    currentPanelIndex = index;
}

void SubPanelsController::CheckControlPanel(engine::SceneObject* page, bool open) {
    ControlPanel* panel = page ? page->Get<ControlPanel>() : nullptr;
    if (!panel) return;
    open ? panel->OnOpen() : panel->OnClose();
}

}  // namespace game::controls
