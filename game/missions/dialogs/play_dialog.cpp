/*
 * Turns a dialog name into the text of its resource and hands that to the registered
 * DialogManager, logging each failure on the way.
 */
#include "game/missions/dialogs/play_dialog.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/store/resources.h"
#include "game/missions/dialogs/dialog_manager.h"

namespace game::missions::dialogs {

namespace {
bool PlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters where char is signed: isalnum is undefined for negative values other
        // than EOF.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}
}  // namespace

std::optional<std::string> DialogText(std::string_view name) {
    // The name becomes part of a path: only plain words reach the file system.
    if (!PlainName(name)) {
        engine::log::Error("Dialogs: \"{}\" is not a dialog name", name);
        return std::nullopt;
    }
    const std::string* text = engine::resources::Text("missions/dialogs/" + std::string(name) + ".json");
    if (!text) {
        engine::log::Error("Dialogs: no dialog named {}", name);
        return std::nullopt;
    }
    return *text;
}

bool PlayDialog(std::string_view name) {
    if (!DialogManager::Exists()) {
        engine::log::Error("Dialogs: no dialog player for {}", name);
        return false;
    }
    const auto text = DialogText(name);
    // Without text the manager is not called. True also covers a dialog that waits in the queue or
    // is dropped because its name is already there.
    return text && DialogManager::Instance().StartDialog(*text);
}

}  // namespace game::missions::dialogs
