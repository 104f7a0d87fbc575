/*
 * Reads the interface's tuning, the log's timings and the kinds of marks, from JSON into an
 * InterfaceConfig. ParseInterfaceConfig is strict: it throws on a value of the wrong kind and
 * names the file, the entry and the field. LoadInterfaceConfig wraps it for the running game,
 * turning a failure into a logged error and default values, and keeps the result for the rest of
 * the run.
 */
#include "content/screens/interface_config.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/ui_color.h"

namespace content::screens {
namespace {
constexpr const char* ConfigFile = "Config/Interface.json";
using engine::json::Value;

// Marked as never returning, so the callers can go on to use a value right after the check that
// guards it.
[[noreturn]] void Fail(std::string_view file, const std::string& entry, const char* field, const char* what) {
    throw engine::Error(std::string(file) + ": " + entry + ": \"" + field + "\" " + what);
}

// A missing field is fine and yields the fallback, but a field of another type is an error, so a
// mistyped value is not silently ignored.
float Number(const Value& entry, const char* field, float fallback, std::string_view file, const std::string& where) {
    const Value* value = entry.Find(field);
    if (!value) return fallback;
    if (!value->IsNumber()) Fail(file, where, field, "must be a number");
    return static_cast<float>(value->AsDouble());
}

// The field is required and must not be empty. The returned reference points into the parsed
// document and is valid only while that lives.
const std::string& Text(const Value& entry, const char* field, std::string_view file, const std::string& where) {
    const Value* value = entry.Find(field);
    if (!value || !value->IsString() || value->AsString().empty()) Fail(file, where, field, "must be a text");
    return value->AsString();
}
}  // namespace

InterfaceConfig ParseInterfaceConfig(std::string_view text, std::string_view file) {
    InterfaceConfig config;
    const Value document = engine::json::Parse(text, file);
    if (const Value* log = document.Find("log")) {
        config.StartedShowTime = Number(*log, "StartedShowTime", config.StartedShowTime, file, "log");
        config.MessageLifeTime = Number(*log, "MessageLifeTime", config.MessageLifeTime, file, "log");
        const float count = Number(*log, "MaxMessageCount", static_cast<float>(config.MaxMessageCount), file, "log");
        // Checked before the cast cuts off the fraction: 2.9 passes and becomes 2, while 1.9 is
        // refused.
        if (count < 2) Fail(file, "log", "MaxMessageCount", "must be 2 or more");
        config.MaxMessageCount = static_cast<int>(count);
    }
    if (const Value* marks = document.Find("marks")) {
        if (!marks->IsArray()) Fail(file, "marks", "marks", "must be a list");
        // A list in the file replaces the default marks as a whole; an empty one leaves no marks,
        // and a missing one keeps the defaults.
        config.Marks.clear();
        int index = 0;
        for (const Value& entry : marks->Items()) {
            const std::string where = "marks[" + std::to_string(index++) + "]";
            InterfaceConfig::MarkKind kind;
            kind.Type = Text(entry, "markType", file, where);
            kind.Icon = Text(entry, "icon", file, where);
            if (const Value* crosshair = entry.Find("crosshair")) {
                if (!crosshair->IsBool()) Fail(file, where, "crosshair", "must be true or false");
                kind.Crosshair = crosshair->AsBool();
            }
            const std::string& colour = Text(entry, "color", file, where);
            // Seven characters with a leading hash: "#F04A4F" passes, while the short form "#FFF"
            // is refused.
            if (colour.size() != 7 || colour[0] != '#') Fail(file, where, "color", "must be #RRGGBB");
            kind.Color = engine::HexColor(colour);
            kind.HideDistance = Number(entry, "hideDistance", kind.HideDistance, file, where);
            if (const Value* offset = entry.Find("offset")) {
                if (!offset->IsArray() || offset->Size() != 2 || !offset->Items()[0].IsNumber() ||
                    !offset->Items()[1].IsNumber())
                    Fail(file, where, "offset", "must be two numbers");
                kind.Offset = {static_cast<float>(offset->Items()[0].AsDouble()),
                               static_cast<float>(offset->Items()[1].AsDouble())};
            }
            config.Marks.push_back(kind);
        }
    }
    return config;
}

const InterfaceConfig& LoadInterfaceConfig() {
    // Runs once, on the first call, so later edits to the file have no effect until the game
    // restarts.
    static InterfaceConfig config = [] {
        const std::string* text = engine::resources::Text(ConfigFile);
        if (!text) {
            engine::log::Error(std::string(ConfigFile) + " is missing; the interface keeps its defaults");
            return InterfaceConfig{};
        }
        try {
            return ParseInterfaceConfig(*text, ConfigFile);
        } catch (const std::exception& error) {
            engine::log::Error("{}; the interface keeps its defaults", error.what());
            // The defaults replace everything, even parts that were read without trouble: a bad
            // colour in one mark also discards the log's timings.
            return InterfaceConfig{};
        }
    }();
    return config;
}

}  // namespace content::screens
