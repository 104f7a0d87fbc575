#pragma once
// The two-finger areas of the touch gesture layer: Zoom (pinch; spreading gives a negative delta
// unless ReverseZoom), Rotate (twist, smoothed) and Pan (one or two fingers; two fingers must move
// the same way long enough to count, and pinching pauses panning for a second).

#include "game/controls/touch/base_control.h"

namespace game::controls {

class Zoom : public BaseControl {
public:
    float ZoomDelta = 0;
    float Sensitivity = 1;     ///< "Sensitivity"
    bool ReverseZoom = false;  ///< "ReverseZoom"

    ControlType Type() const override { return ControlType::Zoom; }
    void Init(TouchProcessor& processor) override;
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    void Draw() override;

private:
    GuiRect rect;
    float lastDistance = 0;
};

class Rotate : public BaseControl {
public:
    float RotateAngle = 0;
    float Sensitivity = 1;  ///< "Sensitivity"

    ControlType Type() const override { return ControlType::Rotate; }
    void Init(TouchProcessor& processor) override;
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    void Draw() override;

private:
    GuiRect rect;
    engine::Vec3 lastVector{0};
    bool lastVectorSet = false;
};

class Pan : public BaseControl {
public:
    engine::Vec2 PanPosition{0};
    float Sensitivity = 1;  ///< "Sensitivity"
    bool DoublePan = true;  ///< "DoublePan"

    ControlType Type() const override { return ControlType::Pan; }
    void Init(TouchProcessor& processor) override;
    engine::json::Value SerializeJSON() const override;
    void DeserializeJSON(const engine::json::Value& entry) override;
    void GameUpdate() override;
    void Draw() override;

private:
    void Evidence();
    GuiRect rect;
    engine::Vec2 offset{0}, start0{0}, start1{0};
    float negTimeout = 0;
};

/// Picks two started touches inside a rectangle for a two-finger control; true when both are set.
bool PickTwoTouches(TouchProcessor& processor, const GuiRect& rect, int& first, int& second);

}  // namespace game::controls
