#pragma once
// BaseControl: one control of the touch gesture layer ("MobileControls" under the camera root):
// a button, stick, camera drag panel, pan, twist or pinch area, placed as fractions of the screen
// (top-left corner, y from the top) and drawn in the immediate-mode pass. Its layout entry is a
// JSON object of the keys named beside each field.

#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/store/json_value.h"
#include "game/controls/input/input_types.h"
#include "game/controls/touch/sim_touch.h"

namespace game::controls {

enum class ControlType { None = 0, Stick = 1, CameraPanel = 2, Button = 3, Zoom = 4, Rotate = 5, Pan = 6 };
enum class ControlSide { Left = 0, Right = 1, Arbitrary = 2 };

/// A screen rectangle in immediate-mode units: pixels from the top left.
struct GuiRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    /// A touch point (pixels from the bottom left) inside the rectangle.
    bool ContainsTouch(engine::Vec2 p, float screenHeight) const;
};

class BaseControl : public engine::Component {
public:
    engine::Vec2 Position{0};                                    ///< "PositionX", "PositionY"
    engine::Vec2 Size{0};                                        ///< "SizeX", "SizeY"
    bool PreserveTextureRatio = true;                            ///< "PreserveTextureRatio"
    ControlSide Side = ControlSide::Left;                        ///< "Side"
    int DisableInputGroup = static_cast<int>(InputGroup::None);  ///< "InputGroup"
    int TouchIndex = -1;                                         ///< "TouchIndex"
    int TouchIndexAux = -1;                                      ///< "TouchIndexAux"
    std::string InputKey0;                                       ///< "InputKey0"
    std::string InputKey1;                                       ///< "InputKey1"
    bool HideGUI = false;                                        ///< "HideGUI"
    int Priority = 1;                                            ///< "Priority"
    float OperationTimer = 0;
    bool Active = false;
    bool Operating = false;
    int Operations = 0;

    virtual ControlType Type() const = 0;
    virtual void Init(TouchProcessor& processor);
    virtual engine::json::Value SerializeJSON() const;
    virtual void DeserializeJSON(const engine::json::Value& entry);
    virtual void GameUpdate() = 0;
    virtual void Draw() {}
    virtual engine::Vec2 GetInputAxis() const { return engine::Vec2(0); }
    virtual bool AbortUpdateOtherControls() const { return false; }
    /// Takes the first started touch on the control's side when it has none.
    virtual void DetectTouches();
    /// Switches the hub's slot group DisableInputGroup off while touched, and back on.
    virtual void OnTouchDown();
    virtual void OnTouchUp();

    /// Whether a screen x lies on the control's side (always, for Arbitrary).
    bool IsSide(float x) const;
    /// The texture "MobileResources/" + name; none is shipped, so none is found.
    static unsigned FindTexture(const std::string& name);

protected:
    GuiRect ScreenRect() const;
    static engine::Vec2 Screen();
    TouchProcessor* touchProcessor = nullptr;
};

}  // namespace game::controls
