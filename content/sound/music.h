#pragma once
// The music of the game's scenes and the persistent music player, as build functions the scenes
// call. Tracks are baked from the scores under resources/NewMusic.

namespace engine {
class SceneBuilder;
class SceneObject;
}  // namespace engine

namespace game::core {
class LocalSoundManager;
class MenuMusicController;
}  // namespace game::core

namespace content {

/// The start scene's persistent music player ("BackgroundMusic"): the menu tracks, the timed
/// quests' loop, and the source the radio plays through.
void BuildBackgroundMusic(engine::SceneBuilder& scene);

/// What the menu's sound set-up made, for the panels that need it.
struct MenuSound {
    game::core::LocalSoundManager* Volumes = nullptr;
    game::core::MenuMusicController* Music = nullptr;
};
/// The menu's volume keeper (first-run volumes), the old on-off switches, and the menu tune. The
/// tune plays while its controller's object is active: `musicPanel`, the menu page it belongs to,
/// or (nullptr) the tune's own object, always there. It resumes where it paused.
MenuSound BuildMenuSound(engine::SceneBuilder& scene, engine::SceneObject* musicPanel = nullptr);
/// The shop's tune, on the shop panel (an object that is shown and hidden with the shop); it
/// pauses `menuMusic` while the shop is open.
void BuildShopMusic(engine::SceneObject& shopPanel, game::core::MenuMusicController* menuMusic);
/// A panel click source on `object` (the menu's panel switcher): an effects-volume source holding
/// the click clip, for one-shots.
void BuildPanelClick(engine::SceneObject& object);

}  // namespace content
