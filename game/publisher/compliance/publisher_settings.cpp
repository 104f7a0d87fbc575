/*
 * Reads the bundled JSON into a settings object that already holds the defaults, so a field the
 * file leaves out keeps its default. The helpers throw on the first bad field, and Settings()
 * catches that, logs it and returns plain defaults instead of a half-read object. The result is
 * built once and shared by reference.
 */
#include "game/publisher/compliance/publisher_settings.h"

#include <optional>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace game::publisher {
namespace {
constexpr const char* SettingsFile = "publisher/publisher.json";
using engine::json::Value;

// Builds messages such as: publisher/publisher.json: firms[1]: "folder" must be a plain folder
// name. It does not return, so the callers need no exit path after it.
[[noreturn]] void Fail(std::string_view file, std::string_view entry, std::string_view field, const char* what) {
    throw engine::Error(fmt::format("{}: {}: \"{}\" {}", file, entry, field, what));
}

// An absent field leaves `into` untouched, which is how defaults survive. A field that is present
// must be a text, and a non-empty one unless mayBeEmpty is set.
void ReadText(const Value& entry, const char* field, std::string& into, std::string_view file, std::string_view where,
              bool mayBeEmpty = false) {
    const Value* value = entry.Find(field);
    if (!value) return;
    if (!value->IsString() || (!mayBeEmpty && value->AsString().empty())) Fail(file, where, field, "must be a text");
    into = value->AsString();
}

void ReadChannel(const Value& entry, AppConfig& channel, std::string_view file) {
    if (!entry.IsObject()) Fail(file, "fallbackChannel", "fallbackChannel", "must be an object");
    const std::pair<const char*, std::string*> fields[] = {
        {"CPID", &channel.CPID},     {"APPID", &channel.APPID},       {"OAID", &channel.OAID},
        {"AGEURL", &channel.AGEURL}, {"GAMENAME", &channel.GAMENAME}, {"LOGOURL", &channel.LOGOURL},
        {"ZZQR", &channel.ZZQR},     {"RZDJNum", &channel.RZDJNum},   {"CBDW", &channel.CBDW},
        {"SPWH", &channel.SPWH},     {"CBWH", &channel.CBWH}};
    // Empty texts are allowed here, so a "" in the file does replace the built-in value of that
    // channel field.
    for (const auto& [key, field] : fields) ReadText(entry, key, *field, file, "fallbackChannel", true);
}
}  // namespace

// The list order decides when several names fit, so a name that is part of another one must stand
// after it. With the default firms, "青岚互动科技有限公司" contains "青岚互动" and gives "qinglan"; an empty
// company name matches neither and gives the last folder, "yuanfan".
std::string PublisherSettings::FolderOf(std::string_view companyName) const {
    for (const auto& firm : Firms)
        if (companyName.find(firm.Name) != std::string_view::npos) return firm.Folder;
    return Firms.empty() ? std::string() : Firms.back().Folder;
}

PublisherSettings ParsePublisherSettings(std::string_view text, std::string_view file) {
    PublisherSettings settings;
    const Value document = engine::json::Parse(text, file);
    if (!document.IsObject()) Fail(file, "document", "document", "must be an object");
    ReadText(document, "aboutAddress", settings.AboutAddress, file, "document");
    ReadText(document, "secondAboutAddress", settings.SecondAboutAddress, file, "document");
    ReadText(document, "builtInFirm", settings.BuiltInFirm, file, "document");
    ReadText(document, "serviceLine", settings.ServiceLine, file, "document");
    if (const Value* firms = document.Find("firms")) {
        // An empty list is refused, so a successful parse leaves at least one firm for FolderOf to
        // fall back on.
        if (!firms->IsArray() || firms->Items().empty()) Fail(file, "firms", "firms", "must be a list of firms");
        // The file's list replaces the default firms and does not add to them.
        settings.Firms.clear();
        int index = 0;
        for (const Value& entry : firms->Items()) {
            const std::string where = fmt::format("firms[{}]", index++);
            if (!entry.IsObject()) Fail(file, where, "firm", "must be an object");
            PublisherFirm firm;
            ReadText(entry, "name", firm.Name, file, where);
            ReadText(entry, "folder", firm.Folder, file, where);
            // ReadText passes over an absent field, so a missing name shows up here as an empty
            // one. An empty name would be found in every company name and hide the firms after it.
            if (firm.Name.empty()) Fail(file, where, "name", "must be a text");
            // With slashes, backslashes and dots refused, the folder stays a single path segment:
            // "a/b" and ".." both fail.
            if (firm.Folder.empty() || firm.Folder.find_first_of("/\\.") != std::string::npos)
                Fail(file, where, "folder", "must be a plain folder name");
            settings.Firms.push_back(std::move(firm));
        }
    }
    if (const Value* channel = document.Find("fallbackChannel")) ReadChannel(*channel, settings.FallbackChannel, file);
    return settings;
}

const PublisherSettings& Settings() {
    // A function-local static runs this lambda once, on the first call, so later changes to the
    // file are not picked up. Parse errors are caught inside; one that escaped would leave the
    // static unset and make the next call try again.
    static const PublisherSettings settings = [] {
        const std::string* text = engine::resources::Text(SettingsFile);
        if (!text) {
            engine::log::Warn("{} is missing; the publisher's default settings are used", SettingsFile);
            return PublisherSettings{};
        }
        try {
            return ParsePublisherSettings(*text, SettingsFile);
        } catch (const std::exception& error) {
            engine::log::Error("{}; the publisher's default settings are used", error.what());
            return PublisherSettings{};
        }
    }();
    return settings;
}

}  // namespace game::publisher
