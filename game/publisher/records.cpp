/*
 * Converts between the plugin's JSON texts and the plain record structs. Incoming texts go through
 * ParseObject, which insists on an object, and then through Field, which reads each member as
 * text. Outgoing records are built as a JSON object key by key and written in one go. Nothing is
 * shared between calls, and errors leave as exceptions for the caller to catch.
 */
#include "game/publisher/records.h"

#include <utility>

#include "engine/store/json_value.h"

namespace game::publisher {
namespace {
using engine::json::Value;

// Valid JSON that is not an object, such as [1] or "x", is refused as well. The place only names
// the record in the error text.
Value ParseObject(std::string_view text, std::string_view place) {
    Value document = engine::json::Parse(text, place);
    if (!document.IsObject()) throw engine::json::Error(std::string(place) + ": expected an object");
    return document;
}

// The plugin writes text, but a hand-made record may carry a bare number; both read as text.
std::string Field(const Value& document, std::string_view key) {
    // An absent key, null, an array and an object all come out as empty text, so a caller cannot
    // tell them apart.
    const Value* member = document.Find(key);
    if (!member) return {};
    if (member->IsString()) return member->AsString();
    // Tested before the general number case, so that 20 becomes "20" by plain integer conversion;
    // 1.5 falls through to the JSON writer.
    if (member->IsInteger()) return std::to_string(member->AsInteger());
    if (member->IsNumber()) return engine::json::Write(*member);
    if (member->IsBool()) return member->AsBool() ? "true" : "false";
    return {};
}
}  // namespace

Data Data::Parse(std::string_view text) {
    const Value document = ParseObject(text, "state answer");
    // Filled by position: the order must follow the declaration of Data. All members are strings,
    // so the compiler would accept two swapped ones.
    return {Field(document, "id"), Field(document, "state"), Field(document, "timeInterval"),
            Field(document, "totalClickTime"), Field(document, "act")};
}

ImageMessage ImageMessage::Parse(std::string_view text) {
    const Value document = ParseObject(text, "image message");
    // Bound to the member order of ImageMessage in the same way.
    return {Field(document, "id"), Field(document, "title"), Field(document, "message"), Field(document, "image"),
            Field(document, "adRPB")};
}

// The numbers go out as they stand; ShowAds has already cut the position and size to whole pixels.
std::string PosJson::ToJson() const {
    Value out = Value::MakeObject();
    out.Set("width", width);
    out.Set("height", height);
    out.Set("x", x);
    out.Set("y", y);
    out.Set("alpha", alpha);
    out.Set("scene_name", scene_name);
    return engine::json::Write(out);
}

std::string ButtonPosJson::ToJson() const {
    Value out = Value::MakeObject();
    out.Set("btn_width", btn_width);
    out.Set("btn_height", btn_height);
    out.Set("btn_x", btn_x);
    out.Set("btn_y", btn_y);
    out.Set("btn_alpha", btn_alpha);
    out.Set("btn_name", btn_name);
    out.Set("scene_name", scene_name);
    return engine::json::Write(out);
}

// Assigns by name, so the order of the lines does not matter here.
AppConfig AppConfig::Parse(std::string_view text) {
    const Value document = ParseObject(text, "channel record");
    AppConfig config;
    config.CPID = Field(document, "CPID");
    config.APPID = Field(document, "APPID");
    config.OAID = Field(document, "OAID");
    config.AGEURL = Field(document, "AGEURL");
    config.GAMENAME = Field(document, "GAMENAME");
    config.LOGOURL = Field(document, "LOGOURL");
    config.ZZQR = Field(document, "ZZQR");
    config.RZDJNum = Field(document, "RZDJNum");
    config.CBDW = Field(document, "CBDW");
    config.SPWH = Field(document, "SPWH");
    config.CBWH = Field(document, "CBWH");
    return config;
}

AppConfig BuiltInAppConfig() {
    AppConfig config;
    config.CPID = "3817";
    config.APPID = "5204";
    config.OAID = "9f3c27a1d04be685";
    return config;
}

std::string AppConfig::ToJson() const {
    Value out = Value::MakeObject();
    // Points at the members instead of copying them. The table's order is the order of writing,
    // and its keys must stay the same as in AppConfig::Parse for a written record to read back
    // unchanged. Empty fields are written too.
    const std::pair<const char*, const std::string*> fields[] = {
        {"CPID", &CPID},         {"APPID", &APPID},     {"OAID", &OAID}, {"AGEURL", &AGEURL},
        {"GAMENAME", &GAMENAME}, {"LOGOURL", &LOGOURL}, {"ZZQR", &ZZQR}, {"RZDJNum", &RZDJNum},
        {"CBDW", &CBDW},         {"SPWH", &SPWH},       {"CBWH", &CBWH}};
    for (const auto& [key, value] : fields) out.Set(key, *value);
    return engine::json::Write(out);
}

}  // namespace game::publisher
