#pragma once
// The quests in the game scene: the director with the baked story, the start triggers, points
// and quest items the tasks lend, the minimap's quest marks, the countdown and remaining-count
// labels, the reward panel, and the ports through which the quests hear the game's events and
// reach the player, the shop and the factions.

namespace engine {
class SceneObject;
}

namespace content::missions {

/// The baked quest list the game reads.
inline constexpr const char* StoryListPath = "missions/story.json";
/// How many start marks the minimap keeps for quests (the story's "StartMarks").
inline constexpr int QuestStartMarks = 8;

/// Whether the story's quests are offered (the default). A session that leaves them out (the play
/// tests of everything but the story) still has the director, with no quests.
void OfferStory(bool offered);
void InstallQuests(engine::SceneObject& services, engine::SceneObject& canvas);
/// A new game forgets the finished quests (once per process; every scene may call it).
void RegisterQuestProgress();

}  // namespace content::missions
