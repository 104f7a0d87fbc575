#pragma once
// The one-finger controls of the touch gesture layer: Button (press, toggle, hold), Stick (a
// virtual stick around the press point, quadratic response) and CameraPanel (the finger's motion,
// smoothed). Sticks and panels take the first finger that starts on their half of the screen.

#include <memory>
#include <string>

#include "game/controls/input/input_filter.h"
#include "game/controls/touch/base_control.h"

namespace game::controls {

class Button : public BaseControl {
public:
    enum class ButtonState { Pressed = 0, Begin = 1, End = 2, None = 3 };

    bool Toggle = false;            ///< "Toggle"
    bool HoldDrag = false;          ///< "HoldDrag": a long hold still ends with End.
    bool InvalidateOnDrag = false;  ///< "InvalidateOnDrag": moving over √10 px cancels the press.
    float HoldTimeout = 0.3f;       ///< "HoldTimeout", seconds.
    std::string TextureDefault;     ///< "TextureDefault"
    std::string TexturePressed;     ///< "TexturePressed"
    ButtonState State = ButtonState::None;

    bool Pressed() const { return pressed; }
    ControlType Type() const override { return ControlType::Button; }
    void Init(TouchProcessor& processor) override;
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    void Draw() override;

private:
    void DragCheck(engine::Vec2 at);
    GuiRect rect;
    bool pressed = false;
    engine::Vec2 startTouch{0};
};

class Stick : public BaseControl {
public:
    float CircleSize = 160;                           ///< "CircleSize", pixels.
    float HitSize = 32;                               ///< "HitSize", pixels.
    std::string MoveControlsCircle, MoveControlsHit;  ///< "MoveControlsCircle", "MoveControlsHit"
    float Sensitivity = 1;  ///< "Sensitivity"; below 1 turns the finger's direction toward up.

    ControlType Type() const override { return ControlType::Stick; }
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    void Draw() override;
    engine::Vec2 GetInputAxis() const override { return input; }

private:
    engine::Vec2 input{0};
};

class CameraPanel : public BaseControl {
public:
    engine::Vec2 Sensitivity{0.5f, 0.5f};  ///< "SensitivityX", "SensitivityY"

    ControlType Type() const override { return ControlType::CameraPanel; }
    void Init(TouchProcessor& processor) override;
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    engine::Vec2 GetInputAxis() const override { return input; }

private:
    std::unique_ptr<InputFilter> cameraFilter;
    engine::Vec2 input{0};
};

}  // namespace game::controls
