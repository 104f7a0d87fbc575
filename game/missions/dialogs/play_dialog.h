#pragma once
// The quests' way in: a dialog by its name, read from resources/missions/dialogs/<name>.json and
// handed to the scene's dialog player.

#include <optional>
#include <string>
#include <string_view>

namespace game::missions::dialogs {

/// The JSON text of a named dialog; none (logged) for a name that is not a plain word of letters,
/// digits, '_' and '-', or that has no file.
std::optional<std::string> DialogText(std::string_view name);
/// Plays (or queues) the named dialog. False, logged, without a dialog player, for an unknown name
/// or an unreadable dialog; the game is then not paused.
bool PlayDialog(std::string_view name);

}  // namespace game::missions::dialogs
