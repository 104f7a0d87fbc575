#pragma once
// UniversalYesNoPanel: the modal yes/no offer, one per scene. A new offer replaces the one on show.
// Yes or no runs its action first and then hides the panel; hiding resumes the game whenever it is
// paused at that moment, whoever paused it (leaving for the menu relies on this to unmute).

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
class Button;
}  // namespace engine

namespace game::interface {

class UniversalYesNoPanel final : public engine::Component {
public:
    using Action = std::function<void()>;

    static UniversalYesNoPanel* Instance();

    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::RectTransform> HeaderContent;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> YesButton;

    /// No header (std::nullopt) hides the header area.
    void DisplayOffer(std::optional<std::string> header, const std::string& message, Action onYesAction,
                      Action onNoAction, bool disableYesBitton, bool needPause);
    /// No header, no "no" action, yes enabled, pausing.
    void DisplayOffer(const std::string& message, Action onYesAction);
    void YesClick();
    void NoClick();
    /// Quits at once (a quit button of the offer).
    void QuickGame();
    bool IsShown() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Hide();

    Action currentYesAction;
    Action currentNoAction;
};

}  // namespace game::interface
