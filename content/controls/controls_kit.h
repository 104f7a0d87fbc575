#pragma once
// The building blocks of the on-screen control panels: round action buttons with their key cap,
// the move stick, the look pad and the fire button with its aim stick. Sizes are reference pixels
// of the 1920x1080 canvas; places come from the touch layout.

#include <initializer_list>
#include <memory>
#include <string>

#include "content/controls/get_in_icons.h"
#include "content/controls/touch_layout.h"
#include "engine/math/types.h"

namespace engine {
class SceneObject;
class Sprite;
class Image;
}  // namespace engine

namespace game::controls {
class Joystick;
class JoyPad;
class TouchPad;
class ControlButtonManager;
}  // namespace game::controls

namespace content::controls {

struct ControlsKit {
    TouchLayout Layout;
    std::shared_ptr<const engine::Sprite> Disc, Ring, Thin, Cap;
    GetInIcons Icons;

    static ControlsKit Make();
};

struct Colors {
    static engine::Vec4 Round();  ///< Round controls: panel colour at 68%.
    static engine::Vec4 Cream();
    static engine::Vec4 Accent();
    static engine::Vec4 Ink();
};

/// A node whose centre sits `offset` from its anchor.
engine::SceneObject& Node(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 offset, engine::Vec2 size);
/// A node at a control's place in the layout.
engine::SceneObject& Placed(engine::SceneObject& parent, const ControlsKit& kit, const std::string& name,
                            const std::string& place);
engine::Image& Fill(engine::SceneObject& node, const std::shared_ptr<const engine::Sprite>& sprite, engine::Vec4 color,
                    bool blocks = true);
void Words(engine::SceneObject& parent, const std::string& text, float size, engine::Vec4 color, engine::Vec2 offset,
           engine::Vec2 box, const char* font = "body");
/// A key cap under a control; nothing for an empty label.
void KeyCap(engine::SceneObject& control, const ControlsKit& kit, const std::string& label);
/// The desktop key of a virtual button name, as printed on its cap.
std::string KeyOf(const std::string& name);

/// A round button that holds the named virtual buttons while pressed; their keys work only while it
/// is shown.
engine::SceneObject& HoldButton(engine::SceneObject& parent, const ControlsKit& kit, const std::string& name,
                                const std::string& place, const std::string& label,
                                std::initializer_list<const char*> buttons, const std::string& key);
/// The axis `name` of a panel's axis buttons: registered while the panel is open, so a panel that
/// closes under a finger takes the pushed value with it.
game::controls::ControlButtonManager& PanelAxis(engine::SceneObject& panel, const char* name);
/// A round button that pushes the panel axis to `value` while pressed.
engine::SceneObject& AxisButton(engine::SceneObject& parent, const ControlsKit& kit, const std::string& name,
                                const std::string& place, const std::string& label,
                                game::controls::ControlButtonManager& axis, float value, const std::string& key);
/// A round button for an action of another folder (get in, get out, metro, transform): it clicks, and
/// its desktop widget key (bindings' widget table) clicks it too. Starts hidden when asked. With an
/// icon, the icon stands in for the label.
engine::SceneObject& ClickButton(engine::SceneObject& parent, const ControlsKit& kit, const std::string& name,
                                 const std::string& place, const std::string& label, const char* widgetKey, bool hidden,
                                 const std::shared_ptr<const engine::Sprite>& icon = nullptr);
/// The virtual button that clicks the get-in and get-out buttons from a controller.
inline constexpr const char* UseButton = "Use";
/// A throttle button: writes `value` on the manager's axis while pressed.
engine::SceneObject& ThrottleButton(engine::SceneObject& parent, const ControlsKit& kit, const std::string& name,
                                    const std::string& place, const std::string& label,
                                    game::controls::ControlButtonManager& manager, float value, const std::string& key);

enum class StickAxes { Both, Horizontal, Vertical };
/// The move stick at the layout's "Stick", writing "Horizontal" and / or "Vertical"; `keys` are the
/// caps printed under it.
game::controls::Joystick& MoveStick(engine::SceneObject& parent, const ControlsKit& kit, StickAxes axes,
                                    const std::string& keys);
/// The look pad: the whole screen behind the other controls, writing the look axes.
game::controls::TouchPad& LookPad(engine::SceneObject& parent);

struct FireParts {
    engine::SceneObject* Button = nullptr;
    game::controls::JoyPad* AimStick = nullptr;
};
/// The fire button that aims while held (look pad off, aim stick on, "Aim" and "Fire" held). Make
/// the look pad first: the button finds it under its parent.
FireParts FireButton(engine::SceneObject& parent, const ControlsKit& kit, const std::string& label);
/// An orange arc around a fire button: the reload timer of the vehicle guns.
engine::Image& ReloadRing(engine::SceneObject& fireButton, const ControlsKit& kit);

}  // namespace content::controls
