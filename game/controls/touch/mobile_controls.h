#pragma once
// MobileControls: the camera framework's touch gesture layer, on "MobileControls" under the camera
// root. It tracks fingers 0 and 1, runs its controls (the BaseControl components of its object)
// every frame, draws them in the immediate-mode pass, and answers the framework presets' reads
// through InputWrapper by key name. The game's own preset reads the widgets instead, so in the game
// nothing it reads comes from here.
//
// Layouts are JSON text resources "Config/MobileLayouts/<name>Layout": one object per control,
// keyed "0", "1", ...; a missing or empty resource leaves the controls as they are.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/store/json_value.h"
#include "game/controls/input/input_wrapper.h"
#include "game/controls/touch/base_control.h"
#include "game/controls/touch/sim_touch.h"

namespace game::controls {

class Button;

class MobileControls : public engine::Component, public TouchGestureSource {
public:
    enum class Layout { Empty = 0, FPS = 1, Orbit = 2, RPG = 3, RTS = 4, ThirdPerson = 5 };

    /// The registered layer; created under the camera root as "MobileControls" when there is none.
    static MobileControls& Instance();
    static MobileControls* InstanceOrNull();

    std::vector<BaseControl*> GetControls() const;
    bool TryGetControl(std::string_view key, BaseControl*& control) const;

    float GetAxis(std::string_view key) const override;
    bool GetButton(std::string_view key) const override;
    bool GetButtonDown(std::string_view key) const override;
    bool GetButtonUp(std::string_view key) const override;
    float GetZoom(std::string_view key) const override;
    float GetRotation(std::string_view key) const override;
    engine::Vec2 GetPan(std::string_view key) const override;

    void LoadLayout(Layout layout);
    engine::json::Value Serialize() const;
    void Deserialize(const engine::json::Value& layout);
    Button& CreateButton(const std::string& name);
    BaseControl& CreateZoom(const std::string& name);
    BaseControl& CreateRotation(const std::string& name);
    BaseControl& CreatePan(const std::string& name);
    /// Replaces the controls of a side by a Stick or a CameraPanel; other types add nothing.
    BaseControl* CreateMasterControl(const std::string& axis0, const std::string& axis1, ControlType type,
                                     ControlSide side);
    void RemoveMasterControl(ControlSide side);
    void RemoveControl(BaseControl& control);
    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);
    static void DuplicateButtonValues(Button& target, const Button& source);

    TouchProcessor& Touches() { return *touchProcessor; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnGui() override;
    void Register();
    template <class T>
    T& AddControl(const std::string& name);

    std::unique_ptr<TouchProcessor> touchProcessor;
    mutable bool isPanning = false;
};

}  // namespace game::controls
