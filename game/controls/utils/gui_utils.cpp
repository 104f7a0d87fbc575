/*
 * Draws the editor's rows: a method shows the label, runs a control whose hidden identity is built
 * from that label, and writes the result back into the caller's variable. Nothing is remembered
 * here between passes, so the caller owns the values and the open flag of a list. Two rows with
 * the same label in one window get the same identity text. Vector rows make a round trip through
 * text, from ComponentText through the fields to ParseComponents.
 */
#include "game/controls/utils/gui_utils.h"

#include <charconv>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/ui/immediate_gui.h"

namespace game::controls {
namespace gui = engine::gui;

namespace {
// Every control needs an identity of its own in the window; the label gives it.
std::string Id(const std::string& label, std::string_view suffix = {}) { return "##" + label + std::string(suffix); }
}  // namespace

bool GUIUtils::SliderEdit(const std::string& label, float min, float max, float& value) {
    gui::Label(label);
    float edited = value;
    gui::Slider(Id(label).c_str(), edited, min, max);
    // A value that arrives out of range is pulled in and reported as a change even if nobody
    // touches the slider: 12 in a 0..10 row becomes 10 and the answer is true.
    edited = engine::Clamp(edited, min, max);
    const bool changed = edited != value;
    value = edited;
    return changed;
}

bool GUIUtils::SliderEdit(const std::string& label, int min, int max, int& value) {
    gui::Label(label);
    float edited = static_cast<float>(value);
    gui::Slider(Id(label).c_str(), edited, static_cast<float>(min), static_cast<float>(max));
    // The cast drops the fraction, so on a 0..5 slider 4.9 gives 4 and 5 is reached only at the
    // very end.
    const int result = engine::Clamp(static_cast<int>(edited), min, max);
    const bool changed = result != value;
    value = result;
    return changed;
}

bool GUIUtils::Toggle(const std::string& label, bool& value) {
    gui::Label(label);
    return gui::Toggle(Id(label).c_str(), value);
}

bool GUIUtils::String(const std::string& label, std::string& input) {
    gui::Label(label);
    return gui::TextField(Id(label).c_str(), input);
}

// The "{}" form is the shortest text that parses back to the same float, so an untouched field
// does not count as an edit.
std::string GUIUtils::ComponentText(float value) { return fmt::format("{}", value); }

bool GUIUtils::ParseComponents(std::span<const std::string> texts, std::span<float> components) {
    bool changed = false;
    for (std::size_t i = 0; i < texts.size() && i < components.size(); ++i) {
        const std::string& text = texts[i];
        float parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be a number: "1.5x" leaves `end` before the x, and an empty text has
        // no number. Texts "1", "x", "3" over 5, 6, 7 give 1, 6, 7 and the answer true.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) break;
        changed |= parsed != components[i];
        components[i] = parsed;
    }
    return changed;
}

namespace {
// `components` starts out with the current values, so whatever ParseComponents does not reach is
// written back unchanged. V needs only an index operator that can be read and assigned.
template <int N, class V>
bool VectorRow(const std::string& label, V& input) {
    gui::Label(label);
    std::string texts[N];
    float components[N];
    for (int i = 0; i < N; ++i) {
        components[i] = input[i];
        texts[i] = GUIUtils::ComponentText(input[i]);
        gui::TextField(Id(label, std::to_string(i)).c_str(), texts[i]);
    }
    const bool changed = GUIUtils::ParseComponents(texts, components);
    for (int i = 0; i < N; ++i) input[i] = components[i];
    return changed;
}
}  // namespace

bool GUIUtils::Vector2(const std::string& label, engine::Vec2& input) { return VectorRow<2>(label, input); }
bool GUIUtils::Vector3(const std::string& label, engine::Vec3& input) { return VectorRow<3>(label, input); }

void GUIUtils::Separator(const std::string& label, float height) {
    gui::Label(label, engine::Vec4(1), height > 0 ? height : 0);
}

bool GUIUtils::Selection(const std::string&, std::span<const std::string>, int&) { return false; }

// The standard does not fix the result of std::hash, so the number is fit for an identity within a
// run and not for saved data.
const int Popup::popupListHash = static_cast<int>(std::hash<std::string_view>{}("PopupList"));

bool Popup::List(const std::string& buttonContent, bool& showList, int& listEntry, std::span<const std::string> list,
                 ListCallBack callBack) {
    bool done = false;
    // A press flips the flag, so a second press closes the list again; the press that opens it
    // also draws the list in this same pass.
    if (gui::Button((buttonContent + "##" + std::to_string(popupListHash)).c_str())) showList = !showList;
    if (showList && gui::SelectionGrid(Id(buttonContent, "list").c_str(), listEntry, list, 1)) {
        // The callback runs while `showList` is still set, and the flag is cleared afterwards
        // whatever the callback did to it.
        if (callBack) callBack();
        done = true;
    }
    if (done) showList = false;
    return done;
}

}  // namespace game::controls
