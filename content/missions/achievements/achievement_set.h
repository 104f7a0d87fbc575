#pragma once
// Kestrel Bay's achievements: the eleven of the book (kills, deaths, level, purchases, the drowned
// tank, three collections, the car thief, the causes of death, the taxi), their badges and rewards,
// the pop-up, and the lists of the pause screen and of the main menu.

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace content::missions {

/// The book with its achievements as children; the menu reads it without a game running.
const engine::Template& AchievementBookTemplate();

/// The game scene's book on `services`, fed by the game's events; the pop-up on the game canvas
/// and the rows in the pause screen's achievements page ("Pause/Pages/Achievements").
void InstallAchievements(engine::SceneObject& services, engine::SceneObject& canvas);

/// The main menu's list: rows of every achievement with what the save holds, rebuilt at each
/// showing, in a scrolling list over `viewport`.
void BuildMenuAchievementList(engine::SceneObject& viewport);

}  // namespace content::missions
