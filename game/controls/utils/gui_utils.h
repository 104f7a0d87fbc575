#pragma once
// Rows of the camera's live preset editor (an immediate-mode window, run from OnGui). Each row
// shows a label and one control, and answers whether the value changed in this pass. The
// immediate-mode kit has no row layout, so the label stands on its own line above its control;
// labelMaxWidth is kept for the editor's own sizing.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace game::controls {

class GUIUtils {
public:
    /// The width of an editor row's label column.
    static constexpr float labelMaxWidth = 130;

    /// The result is clamped to [min, max].
    static bool SliderEdit(const std::string& label, float min, float max, float& value);
    /// Truncated to an integer and clamped.
    static bool SliderEdit(const std::string& label, int min, int max, int& value);
    static bool Toggle(const std::string& label, bool& value);
    static bool String(const std::string& label, std::string& input);
    /// One text field per component, parsed back in order (see ParseComponents).
    static bool Vector2(const std::string& label, engine::Vec2& input);
    static bool Vector3(const std::string& label, engine::Vec3& input);
    /// A full-width box `height` high showing the label.
    static void Separator(const std::string& label, float height);
    /// Draw nothing; kept for the editor's callers.
    static bool Selection(const std::string& label, std::span<const std::string> labels, int& index);
    /// Draws nothing and answers no choice.
    template <class E>
    static std::optional<E> EnumSelection(const std::string& label, E selected, bool& changed) {
        changed = false;
        return std::nullopt;
    }

    /// Parses the texts into the components in order; at the first text that is not a number,
    /// parsing stops and that component and the later ones keep their values. True when a value
    /// changed.
    static bool ParseComponents(std::span<const std::string> texts, std::span<float> components);
    /// The default text form of a component.
    static std::string ComponentText(float value);
};

/// A drop-down list. Nothing in the game opens one; the preset editor may.
class Popup {
public:
    using ListCallBack = void (*)();
    /// The control identity of every list: the hash of "PopupList".
    static const int popupListHash;
    /// Draws the button (and the list while `showList`); a press on the button opens the list, a
    /// choice writes `listEntry`, calls `callBack` and closes it. True when a choice was completed.
    static bool List(const std::string& buttonContent, bool& showList, int& listEntry,
                     std::span<const std::string> list, ListCallBack callBack);
};

}  // namespace game::controls
