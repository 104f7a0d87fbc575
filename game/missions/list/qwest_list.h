#pragma once
// The quest list: every quest of the game as one JSON array, in depth-first order (a quest, its
// follow-ups with theirs, then the next quest). An object held in more than one place (a
// follow-up, a linked task) is written in full once with "$id" and as {"$ref": id} elsewhere;
// each task names its kind in "$type" ("Game.GlobalComponent.Qwest.ReachPointTask").
// Enums are written by name, positions as {"x","y","z"}, dialogs as dialog JSON in a string.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/missions/quests/qwest.h"

namespace game::missions::list {

using QwestList = std::vector<std::unique_ptr<quests::Qwest>>;

inline constexpr std::string_view TaskTypePrefix = "Game.GlobalComponent.Qwest.";

/// Reads a list; a malformed text, an unknown task kind or a reference to nothing throws
/// engine::Error naming `place` and the quest.
QwestList ReadQwestList(std::string_view text, std::string_view place);
std::string WriteQwestList(const QwestList& quests);

/// A fresh task of a kind by its class name, or nullptr.
std::unique_ptr<quests::BaseTask> MakeTask(std::string_view kindName);

}  // namespace game::missions::list
