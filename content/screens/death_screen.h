#pragma once
// The death screen: a panel over the whole screen whose black veil the death sequence fades up and
// down, and the line it types on it letter by letter, in the title font with an outline (it stands
// on the world while the veil is still thin).

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace content::screens {

struct DeathScreen {
    engine::Animator* Panel = nullptr;
    engine::Image* BlackScreen = nullptr;
    engine::Text* Message = nullptr;
};

/// "DeadPanel" under `canvas`, hidden, with its "BlackScreen" (clear) and "Message" (empty).
DeathScreen BuildDeathScreen(engine::SceneObject& canvas);

}  // namespace content::screens
