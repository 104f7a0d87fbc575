/*
 * Reads a dialog from JSON with strict checks, and counts and cuts text by letters instead of
 * bytes. The text helpers rely on UTF-8 and work without a parsed dialog.
 */
#include "game/missions/dialogs/dialog.h"

#include <fmt/format.h>

#include "engine/store/json_serializer.h"

namespace game::missions::dialogs {

// The shape is checked on the parsed document first, to give precise messages, and then the same
// text is deserialized.
Dialog ParseDialog(std::string_view text) {
    Dialog dialog;
    try {
        const engine::json::Value document = engine::json::Parse(text, "dialog");
        if (!document.Unwrapped().IsObject()) throw DialogFormatError("a dialog is a JSON object");
        const engine::json::Value* lines = document.Unwrapped().Find("Replics");
        if (!lines) throw DialogFormatError("the dialog has no \"Replics\"");
        if (!lines->Unwrapped().IsArray()) throw DialogFormatError("\"Replics\" is not a list");
        dialog = engine::json::Deserialize<Dialog>(text, "dialog");
    } catch (const DialogFormatError&) {
        // Stands before the general handler so that the messages above pass through unchanged.
        throw;
    } catch (const std::exception& error) {
        throw DialogFormatError(error.what());
    }
    if (dialog.DialogName.empty()) throw DialogFormatError("the dialog has no name");
    if (dialog.Replics.empty()) throw DialogFormatError(fmt::format("dialog {}: no lines", dialog.DialogName));
    // Line numbers in the message start at 0.
    for (std::size_t i = 0; i < dialog.Replics.size(); ++i)
        if (dialog.Replics[i].Replica.empty())
            throw DialogFormatError(fmt::format("dialog {}: line {} says nothing", dialog.DialogName, i));
    return dialog;
}

std::string DialogToJson(const Dialog& dialog) { return engine::json::Serialize(dialog); }

namespace {
// True for UTF-8 bytes of the form 10xxxxxx, which follow a character's first byte.
bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

std::size_t LetterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!Continues(static_cast<unsigned char>(c))) ++count;
    return count;
}

// Stops at the first byte of the next letter, never inside one: one letter of "老周" is 3 bytes.
// Shorter text comes back whole.
std::string_view FirstLetters(std::string_view text, std::size_t letters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (Continues(static_cast<unsigned char>(text[at]))) continue;
        if (seen == letters) break;
        ++seen;
    }
    return text.substr(0, at);
}

}  // namespace game::missions::dialogs
