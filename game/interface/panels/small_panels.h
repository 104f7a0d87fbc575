#pragma once
// Small components bound to panels: the back-button registry, pause and resume for panel events,
// a background shown with its panel, press and release event lists, and the first-entry groups of
// the menu.
//
// Escape goes back: while back buttons are active it clicks the back button enabled last (a
// panel's close), and only when no back button is on screen does the game screen open its pause.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/widgets/binding.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game::interface {

class BackButton final : public engine::Component {
public:
    static bool BackButtonsActive();
    static void ChangeBackButtonsStatus(bool active);
    /// The buttons in the order their back buttons were enabled.
    static const std::vector<engine::Ref<engine::Button>>& Buttons();
    /// True when Escape belongs to a back button now.
    static bool TakesEscape();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    engine::Button* Own();

    engine::Ref<engine::Button> button;
};

class PauseGame final : public engine::Component {
public:
    void SetGamePause();
    void SetGameUnPause();
};

class OpenBackGround final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BackGroundPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class ButtonOnDown final : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Binding<> OnDownEvents;
    void OnPointerDown(engine::PointerEventData& event) override;
};

class ButtonOnUp final : public engine::Component, public engine::PointerUpHandler {
public:
    engine::Binding<> OnUpEvents;
    void OnPointerUp(engine::PointerEventData& event) override;
};

class ButtonFirstInCtl final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_ButtonGroup1;
    engine::Ref<engine::SceneObject> m_ButtonGroup2;
    int FirstInMenu = 0;

private:
    void OnStart() override;
};

}  // namespace game::interface
