/*
 * Holds named presets of camera tuning values, blends the values in use from one preset to the
 * next, and reads or writes presets as a JSON overlay. FinishDefaults lays the overlay over the
 * presets already in `Params`, then starts on "Default". SetCameraMode freezes the blended values
 * in `oldParams`, and AdvanceTransition moves `currParams` from there to the chosen preset, so it
 * has to run each step. GetFloat, GetVector2 and GetVector3 without a mode read those blended
 * values, while flags, strings, selections and range limits come straight from the chosen preset
 * and change at once.
 */
#include "game/camera/config/config.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/store/key_value_store.h"
#include "engine/store/resources.h"
#include "game/controls/utils/file_io.h"
#include "game/core/profile/base_profile.h"

namespace game::camera {
namespace json = engine::json;

namespace {
std::string& DataFolderOverride() {
    static std::string folder;
    return folder;
}

// Being `[[noreturn]]` lets the getters read through their pointer right after the call, since a
// null one never gets past it.
[[noreturn]] void Missing(std::string_view key) {
    throw engine::Error("camera preset has no value \"" + std::string(key) + "\"");
}

// A missing value gives null and leaves the choice between a fallback and an error to the caller.
// A value of another kind throws, unless the caller asks for null there too.
template <class T>
const T* As(const Param* p, std::string_view key, bool throwOnWrongKind = true) {
    if (!p) return nullptr;
    if (const auto* typed = dynamic_cast<const T*>(p)) return typed;
    if (throwOnWrongKind)
        throw engine::Error("camera preset value \"" + std::string(key) + "\" is a " + ConfigValueName(p->Type()));
    return nullptr;
}

// The overlay form is that of the stored values: maps and arrays of the universal object type
// carry "$type", scalars "$content" and "$type".
json::Value Tag(json::Value value, const char* type) {
    json::Value out = json::Value::MakeObject();
    out.Set("$content", std::move(value));
    out.Set("$type", type);
    return out;
}
json::Value TagItem(const json::Value& item) {
    switch (item.GetKind()) {
        case json::Value::Kind::Bool:
            return Tag(item, "System.Boolean");
        case json::Value::Kind::Integer:
            return Tag(item, "System.Int32");
        case json::Value::Kind::Float:
            return Tag(item, "System.Single");
        case json::Value::Kind::String:
            return Tag(item, "System.String");
        default:
            return item;
    }
}
constexpr const char* ObjectMap = "Dictionary<System.String,System.Object>";

bool IsAnnotation(const std::string& key) { return key == "$type" || key == "$id"; }
}  // namespace

void Config::SetDataFolder(std::string folder) { DataFolderOverride() = std::move(folder); }

// The folder set by SetDataFolder wins, then the one holding the save file. With "/data" the
// result is "/data/Prefabs/Managers/GameCamera/Resources/Config/"; with neither it is the same
// path without the front part.
std::string Config::ResourceDir() {
    std::string folder = DataFolderOverride();
    if (folder.empty()) {
        try {
            folder = game::core::BaseProfile::Store().File().parent_path().string();
        } catch (const engine::Error&) {  // NOLINT(bugprone-empty-catch)
            // No save open (a tool or a unit test): the relative path, which normally holds nothing.
        }
    }
    return (folder.empty() ? std::string() : folder + "/") + "Prefabs/Managers/GameCamera/Resources/Config/";
}

void Config::EnsureLoaded() {
    if (loaded) return;
    // Set before the load, so that a call back into here during it returns at once.
    loaded = true;
    LoadDefault();
}

// ---- Selection and blending -------------------------------------------------------------------

bool Config::SetCameraMode(const std::string& mode) {
    // Asking for the running mode again is refused, so a caller that repeats its request each
    // frame does not restart the blend.
    if (!Params.Contains(mode) || mode == currentMode) return false;
    // Called while `currentMode` still names the old mode and the clock has not been reset.
    if (TransitionStartCallback) TransitionStartCallback(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // The blend starts from the values in use, not from the old preset, so a switch in mid-blend
    // does not jump: at 3 on the way from 2 to 4, the next blend starts at 3.
    CopyParams(currParams, oldParams);
    return true;
}

// Share of the blend done, from 0 to 1: 0.2 s into a 0.5 s transition gives 0.4. A mode with no
// stored time counts as reached.
float Config::GetTransitionTime(std::string_view mode) const {
    const float* time = Transitions.Find(mode);
    // A zero time counts as reached at once; elapsed / 0 would be 0 / 0 in a paused frame.
    if (!time || *time <= 0) return 1;
    return std::min(1.0f, transitionTime / *time);
}

void Config::AdvanceTransition() { AdvanceTransition(engine::Time::DeltaTime()); }

void Config::AdvanceTransition(float deltaTime) {
    transitionTime += deltaTime;
    const ParamMap* target = Params.Find(currentMode);
    // With no preset for the current mode the blended values stay as they are.
    if (!target || Params.Empty()) return;
    const float t = GetTransitionTime(currentMode);
    // Reports only steps strictly between the ends; a listener gets no call for the last step,
    // where the share is 1.
    if (t > 0 && t < 1 && TransitCallback) TransitCallback(currentMode, t);
    // The first preset's keys stand for those of all presets. Each step starts again from the
    // frozen values, so rounding does not add up. The loop also runs once the share is 1, which
    // lets an edit made through the setters reach the values in use.
    for (const auto& [key, first] : Params.Front().second) {
        const auto* to = target->Find(key);
        auto* now = currParams.Find(key);
        const auto* from = oldParams.Find(key);
        if (!to || !now || !from) continue;  // FillGaps keeps these complete
        (*now)->Interpolate(**from, **to, t);
    }
}

// Keys that `dst` has and `src` lacks are kept. A record of the same kind is overwritten in place;
// another kind needs a new record. Cloning keeps the maps from sharing records, so blending cannot
// change a preset.
void Config::CopyParams(const ParamMap& src, ParamMap& dst) {
    for (const auto& [key, record] : src) {
        auto* existing = dst.Find(key);
        if (existing && (*existing)->Type() == record->Type())
            (*existing)->Set(*record);
        else
            dst.Set(key, record->Clone());
    }
}

// ---- Getters ----------------------------------------------------------------------------------

const Param* Config::Current(std::string_view key) const {
    const auto* found = currParams.Find(key);
    return found ? found->get() : nullptr;
}
const Param* Config::Target(std::string_view key) const { return InMode(currentMode, key); }
const Param* Config::InMode(std::string_view mode, std::string_view key) const {
    const ParamMap* preset = Params.Find(mode);
    if (!preset) return nullptr;
    const auto* found = preset->Find(key);
    return found ? found->get() : nullptr;
}
Param* Config::InModeMutable(std::string_view mode, std::string_view key) {
    return const_cast<Param*>(InMode(mode, key));
}

// A missing key throws here, while the version with a mode answers -1, so a caller that names a
// mode must expect that value. A key of the wrong kind throws in both.
float Config::GetFloat(std::string_view key) const {
    const auto* p = As<RangeParam>(Current(key), key);
    if (!p) Missing(key);
    return p->value;
}
float Config::GetFloat(std::string_view mode, std::string_view key) const {
    const auto* p = As<RangeParam>(InMode(mode, key), key);
    return p ? p->value : -1;
}
float Config::GetFloatMin(std::string_view mode, std::string_view key) const {
    const auto* p = As<RangeParam>(InMode(mode, key), key);
    return p ? p->min : -1;
}
float Config::GetFloatMax(std::string_view mode, std::string_view key) const {
    const auto* p = As<RangeParam>(InMode(mode, key), key);
    return p ? p->max : -1;
}
float Config::GetFloatMin(std::string_view key) const { return GetFloatMin(currentMode, key); }
float Config::GetFloatMax(std::string_view key) const { return GetFloatMax(currentMode, key); }

engine::Vec3 Config::GetVector3(std::string_view key) const {
    const auto* p = As<Vector3Param>(Current(key), key);
    if (!p) Missing(key);
    return p->value;
}
engine::Vec3 Config::GetVector3(std::string_view mode, std::string_view key) const {
    const auto* p = As<Vector3Param>(InMode(mode, key), key);
    return p ? p->value : engine::Vec3(0);
}
engine::Vec2 Config::GetVector2(std::string_view key) const {
    const auto* p = As<Vector2Param>(Current(key), key);
    if (!p) Missing(key);
    return p->value;
}
engine::Vec2 Config::GetVector2(std::string_view mode, std::string_view key) const {
    const auto* p = As<Vector2Param>(InMode(mode, key), key);
    return p ? p->value : engine::Vec2(0);
}
// Reads the preset itself, so in mid-blend it already gives the final value.
engine::Vec3 Config::GetVector3Direct(std::string_view key) const {
    const auto* p = As<Vector3Param>(Target(key), key);
    if (!p) Missing(key);
    return p->value;
}
bool Config::GetBool(std::string_view key) const { return GetBool(currentMode, key); }
bool Config::GetBool(std::string_view mode, std::string_view key) const {
    const auto* p = As<BoolParam>(InMode(mode, key), key);
    return p && p->value;
}
std::optional<std::string> Config::GetString(std::string_view key) const { return GetString(currentMode, key); }
std::optional<std::string> Config::GetString(std::string_view mode, std::string_view key) const {
    const auto* p = As<StringParam>(InMode(mode, key), key);
    return p ? p->value : std::nullopt;
}
std::optional<std::string> Config::GetSelection(std::string_view key) const { return GetSelection(currentMode, key); }
std::optional<std::string> Config::GetSelection(std::string_view mode, std::string_view key) const {
    const auto* p = As<SelectionParam>(InMode(mode, key), key);
    if (!p) return std::nullopt;
    // SetSelection with a number stores it unchecked, so the range is tested on each read; an
    // index of 3 with three options throws.
    if (p->index < 0 || p->index >= static_cast<int>(p->value->size()))
        throw engine::Error("camera preset selection \"" + std::string(key) + "\" points past its options");
    return (*p->value)[static_cast<std::size_t>(p->index)];
}
bool Config::IsBool(std::string_view key) const {
    const ParamMap* preset = Params.Find(currentMode);
    return preset && preset->Contains(key);
}
bool Config::IsFloat(std::string_view key) const { return currParams.Contains(key); }
bool Config::IsVector3(std::string_view key) const { return currParams.Contains(key); }

// ---- Setters ----------------------------------------------------------------------------------

void Config::SetBool(std::string_view mode, std::string_view key, bool value) {
    // The cast gives null for a missing mode, a missing key and a record of another kind, so the
    // setters ignore all three without a message. They write the preset, not the blended copy.
    if (auto* p = dynamic_cast<BoolParam*>(InModeMutable(mode, key))) p->value = value;
}
void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    if (auto* p = dynamic_cast<RangeParam*>(InModeMutable(mode, key))) p->value = value;
}
void Config::SetVector3(std::string_view mode, std::string_view key, engine::Vec3 value) {
    if (auto* p = dynamic_cast<Vector3Param*>(InModeMutable(mode, key))) p->value = value;
}
void Config::SetVector2(std::string_view mode, std::string_view key, engine::Vec2 value) {
    if (auto* p = dynamic_cast<Vector2Param*>(InModeMutable(mode, key))) p->value = value;
}
void Config::SetString(std::string_view mode, std::string_view key, std::optional<std::string> value) {
    if (auto* p = dynamic_cast<StringParam*>(InModeMutable(mode, key))) p->value = std::move(value);
}
void Config::SetSelection(std::string_view mode, std::string_view key, int index) {
    if (auto* p = dynamic_cast<SelectionParam*>(InModeMutable(mode, key))) p->index = index;
}
void Config::SetSelection(std::string_view mode, std::string_view key, std::string_view text) {
    auto* p = dynamic_cast<SelectionParam*>(InModeMutable(mode, key));
    if (!p) return;
    const auto& options = *p->value;
    auto it = std::find(options.begin(), options.end(), text);
    if (it != options.end()) p->index = static_cast<int>(it - options.begin());
}

// ---- Editing ----------------------------------------------------------------------------------

void Config::AddMode(const std::string& cfgName) {
    const std::string& name = cfgName;
    if (Params.Contains(name)) throw engine::Error("camera preset \"" + name + "\" already exists");
    const ParamMap* defaults = Params.Find("Default");
    ParamMap copy;
    // Each record is cloned so that editing the new preset leaves "Default" alone. The copy is
    // finished before the insert, after which `defaults` is no longer used.
    if (defaults)
        for (const auto& [key, record] : *defaults) copy.Set(key, record->Clone());
    Params.Set(name, std::move(copy));
    Transitions.Set(name, DefaultTransition);
}

void Config::DeleteMode(const std::string& cfgName) {
    Params.Erase(cfgName);
    Transitions.Erase(cfgName);
    ModeIndex = 0;
}

// Both ends of the blend get the same values, so nothing moves until the mode is switched.
void Config::LoadDefault() {
    currentMode = "Default";
    if (const ParamMap* defaults = Params.Find("Default")) {
        CopyParams(*defaults, currParams);
        CopyParams(*defaults, oldParams);
    }
}

void Config::FinishDefaults() {
    // A rebuild (the fly camera's every activation) starts from the code's times too, not from
    // times the live editor or an earlier overlay left.
    Transitions = {};
    // The order matters: the overlay may replace these times, and LoadDefault must come last to
    // copy the overlaid values into use.
    for (const auto& [name, preset] : Params) Transitions.Set(name, DefaultTransition);
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

// ---- Overlay ----------------------------------------------------------------------------------

void Config::Deserialize(const std::string& file) {
    std::optional<std::string> text = game::controls::IO::ReadTextFile(file);
    std::string place = file;
    // An empty file counts like a missing one, and the packed resource is read instead.
    if (!text || text->empty()) {
        if (ResourceAsset.empty()) RefreshResourceAsset();
        const std::string* resource = engine::resources::Text(ResourceAsset);
        text = resource ? std::optional<std::string>(*resource) : std::nullopt;
        place = "resources/" + ResourceAsset;
    }
    if (!text || text->empty()) return;  // the defaults in code stand
    DeserializeText(*text, place);
}

void Config::DeserializeText(const std::string& text, const std::string& place) {
    try {
        const json::Value root = json::Parse(text, place);
        if (!root.IsObject()) return;
        // Top-level members are presets by name, except "Transitions", whose members are seconds
        // by preset name.
        for (const auto& [name, wrapped] : root.Members()) {
            const json::Value& value = wrapped.Unwrapped();
            if (IsAnnotation(name) || !value.IsObject()) continue;
            for (const auto& [key, entry] : value.Members()) {
                if (IsAnnotation(key)) continue;
                const json::Value& v = entry.Unwrapped();
                if (name == "Transitions") {
                    if (!v.IsNumber()) throw json::Error("transition \"" + key + "\" is not a number");
                    Transitions.Set(key, static_cast<float>(v.AsDouble()));
                    continue;
                }
                if (!v.IsArray() || v.Items().empty())
                    throw json::Error(fmt::format("\"{}\".{} is not a kind array", name, key));
                const json::Value& tag = v.Items()[0].Unwrapped();
                const auto kind = tag.IsString() ? ConfigValueFromName(tag.AsString()) : std::nullopt;
                if (!kind) throw json::Error(fmt::format("\"{}\".{} names no kind", name, key));
                // The record is read in full before it goes into the preset, so a faulty one never
                // replaces a working value.
                auto record = Param::Make(*kind);
                try {
                    record->Deserialize(v.Items());
                } catch (const engine::Error& e) {
                    throw json::Error(fmt::format("\"{}\".{}: {}", name, key, e.what()));
                }
                ParamMap* preset = Params.Find(name);
                // A name not yet in `Params` adds a preset. FillGaps then completes it with the
                // first preset's keys, so the overlay needs to list only the values that differ.
                if (!preset) preset = &Params.Set(name, ParamMap{});
                preset->Set(key, std::move(record));
            }
        }
    } catch (const engine::Error& e) {
        // What was read before the fault stays; the store still becomes usable below.
        engine::log::Error("Camera presets {}: {}; the rest of the overlay is skipped", place, e.what());
    }
    FillGaps(place);
}

// Gives every preset the keys and kinds of the first one. Without this the blend would skip a
// missing key and keep the value of the mode before.
void Config::FillGaps(const std::string& place) {
    if (Params.Empty()) return;
    const ParamMap* defaults = Params.Find("Default");
    const ParamMap& first = Params.Front().second;
    for (auto& [name, preset] : Params) {
        if (&preset == &first && defaults == &first) continue;
        for (const auto& [key, record] : first) {
            const auto* have = preset.Find(key);
            if (have && (*have)->Type() == record->Type()) continue;
            const auto* fill = defaults ? defaults->Find(key) : nullptr;
            // "Default" may itself lack the key or hold another kind; the first preset's own
            // record then always fits.
            if (!fill || (*fill)->Type() != record->Type()) fill = &record;
            engine::log::Warn("Camera presets {}: \"{}\" lacks {} \"{}\"; it takes the default", place, name,
                              ConfigValueName(record->Type()), key);
            // This never changes `first` during the walk over it, since its records match
            // themselves.
            preset.Set(key, (*fill)->Clone());
        }
    }
    // A preset without a time would be switched to at once, as GetTransitionTime takes a missing
    // one as done.
    for (const auto& [name, preset] : Params)
        if (!Transitions.Contains(name)) Transitions.Set(name, DefaultTransition);
}

std::string Config::SerializeText() const {
    json::Value root = json::Value::MakeObject();
    for (const auto& [name, preset] : Params) {
        json::Value map = json::Value::MakeObject();
        for (const auto& [key, record] : preset) {
            json::Value::Array items;
            for (const auto& item : record->Serialize()) items.push_back(TagItem(item));
            map.Set(key, Tag(json::Value(std::move(items)), "System.Object[]"));
        }
        map.Set("$type", ObjectMap);
        root.Set(name, std::move(map));
    }
    // A lone preset has no other to blend with, so no times are written for it.
    if (Params.Size() > 1) {
        json::Value map = json::Value::MakeObject();
        for (const auto& [name, seconds] : Transitions) map.Set(name, Tag(json::Value(seconds), "System.Single"));
        map.Set("$type", "Dictionary<System.String,System.Single>");
        root.Set("Transitions", std::move(map));
    }
    root.Set("$type", ObjectMap);
    return json::Write(root);
}

void Config::Serialize(const std::string& file) const {
    const std::string text = SerializeText();
    if (!text.empty()) game::controls::IO::WriteTextFile(file, text);
}

}  // namespace game::camera
