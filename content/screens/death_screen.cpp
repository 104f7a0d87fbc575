#include "content/screens/death_screen.h"

#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace content::screens {

DeathScreen BuildDeathScreen(engine::SceneObject& canvas) {
    DeathScreen built;
    auto& panel = Fill(canvas, "DeadPanel");
    // Larger than the screen at every ratio, even while the panel pops in from 94%.
    auto& veil = Centred(panel, "BlackScreen", {0, 0}, {3000, 1800});
    auto& black = veil.Add<engine::Image>();
    black.SetColor(engine::Vec4(0, 0, 0, 0));
    // The veil takes the touches meant for the controls under it while it hides them.
    black.RaycastTarget = true;
    // Above the video offer's card, which opens while the line is typed.
    auto& message = Words(panel, "Message", "", "title", 64, colour::Cream(), {0, 330}, {1600, 120});
    message.SetOutline(3, colour::Track());
    built.BlackScreen = &black;
    built.Message = &message;
    built.Panel = &PanelAnimator(panel);
    panel.SetActive(false);
    return built;
}

}  // namespace content::screens
