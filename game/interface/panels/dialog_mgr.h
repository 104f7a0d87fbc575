#pragma once
// DialogMgr: the one-line toast. It hides itself 2.5 s of real time after it was shown, so it also
// goes while the game is paused; a second toast replaces the text and starts the 2.5 s again. The
// first toast object made registers and is kept across scene loads; later ones do not register.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game::interface {

class DialogMgr final : public engine::Component {
public:
    static constexpr float ShowSeconds = 2.5f;

    static DialogMgr* Instance();

    engine::Ref<engine::SceneObject> dialog;
    engine::Ref<engine::SceneObject> Image;
    engine::Ref<engine::Text> info;

    /// With `ChangeTimeScale` and the clock stopped, the clock runs again (sounds stay muted).
    void ShowDialog(const std::string& text, bool ChangeTimeScale = false);
    void HideDialog();
    bool IsShown() const { return isShow; }

private:
    void OnCreate() override;
    void OnFrame() override;

    float waiteTime = 0;
    bool isShow = false;
};

}  // namespace game::interface
