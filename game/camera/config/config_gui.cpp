// The live editor of a preset store: a window of sliders, fields and toggles over every preset,
// drawn in the developer GUI pass while the owning mode's editor flag is on.

#include "engine/scene/world.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_system.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/utils/gui_utils.h"

namespace game::camera {
namespace gui = engine::gui;
using game::controls::GUIUtils;

namespace {
/// One editor row for a record; true when the player changed it (the record is updated).
bool EditRow(const std::string& key, Param& record) {
    // The caller owns the record, and the row edits it in place through the cast that matches its
    // kind, so Type() must name the record's real class.
    switch (record.Type()) {
        case ConfigValue::Range: {
            auto& range = static_cast<RangeParam&>(record);
            return GUIUtils::SliderEdit(key, range.min, range.max, range.value);
        }
        case ConfigValue::Vector3:
            return GUIUtils::Vector3(key, static_cast<Vector3Param&>(record).value);
        case ConfigValue::Vector2:
            return GUIUtils::Vector2(key, static_cast<Vector2Param&>(record).value);
        case ConfigValue::String: {
            auto& text = static_cast<StringParam&>(record);
            // An unset text is shown as empty. It stays unset until the row reports a change,
            // because the early return comes before the assignment.
            std::string edited = text.value.value_or("");
            if (!GUIUtils::String(key, edited)) return false;
            text.value = edited;
            return true;
        }
        case ConfigValue::Selection: {
            auto& selection = static_cast<SelectionParam&>(record);
            return GUIUtils::Selection(key, *selection.value, selection.index);
        }
        case ConfigValue::Bool:
            return GUIUtils::Toggle(key, static_cast<BoolParam&>(record).value);
    }
    // Reached only for a kind outside the enumerators above, which draws no row and counts as
    // unchanged.
    return false;
}
}  // namespace

void Config::OnGui() {
    if (enableLiveGUI && gui::Available()) GUIWindow(0);
}

void Config::GUIWindow(int id) {
    auto* ui = TheWorld().Service<engine::UiSystem>();
    // Without a UI service the layout falls back to a 1280 by 720 screen.
    const engine::Vec2 screen = ui ? ui->ScreenSize() : engine::Vec2(1280, 720);
    const float width = std::min(WindowSize.x, screen.x);
    const float height = std::min(WindowSize.y, screen.y);
    if (auto* director = CameraManager::Instance(); director && director->GuiSkin) gui::UseSkin(*director->GuiSkin);
    // WindowPos.x is a distance from the right edge. On a 1280 wide screen with the default size
    // and position, the left edge is 1280 - 400 - 10 = 870.
    const bool open = gui::BeginWindow(("Live GUI##" + std::to_string(id)).c_str(),
                                       {screen.x - width - WindowPos.x, WindowPos.y, width, height});
    // EndWindow runs whether or not the window is open, while the scroll view is begun and ended
    // only inside this branch.
    if (open && !Params.Empty()) {
        gui::BeginScrollView("scrolling", {width - 16, height - 40});
        // "All" takes slot 0, so a preset's number in this list equals the counter below, which is
        // raised before the test: modeIndex 2 draws only the second preset.
        std::vector<std::string> shown{"All"};
        for (const auto& [name, preset] : Params) shown.push_back(name);
        GUIUtils::Selection("Show modes", shown, modeIndex);
        int index = 0;
        for (auto& [name, preset] : Params) {
            ++index;
            if (modeIndex != 0 && modeIndex != index) continue;
            GUIUtils::Separator(name, 23);
            for (auto& [key, record] : preset)
                if (EditRow(key, *record)) break;  // the rest of this preset waits for the next pass
        }
        // A single preset has no other to blend from, so its time is not offered.
        if (Params.Size() >= 2) {
            if (!showTransitions) GUIUtils::Separator("", 1);
            GUIUtils::Toggle("Show transitions", showTransitions);
            if (showTransitions) {
                GUIUtils::Separator("Transitions", 23);
                // Like the preset rows, the list stops after a changed slider, and the remaining
                // rows return on the next pass.
                for (auto& [name, seconds] : Transitions)
                    if (GUIUtils::SliderEdit(name, 0.0f, 2.0f, seconds)) break;
            }
        }
        gui::EndScrollView();
    }
    gui::EndWindow();
}

}  // namespace game::camera
