/*
 * Reads effect tuning from JSON and writes it into the public fields of the effects. Entries
 * builds a table that leads from an effect name and a field name to a pointer to the field.
 * ApplyEffectPresetsText looks up each JSON member there, has Read check and convert the value,
 * and collects the results. The fields are written only after the whole document has passed, so a
 * fault halfway leaves them untouched.
 */
#include "game/camera/effects/effect_presets.h"

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/effects/spring_effects.h"

namespace game::camera {
namespace {
using engine::json::Value;

using Slot = std::variant<float*, bool*, int*>;
using Field = std::pair<const char*, Slot>;

// The slots point straight into the effect, so the list may be used only while that effect exists.
// The table is built afresh for each call and not kept.
std::vector<Field> Common(CameraEffect& e) {
    return {{"Loop", &e.Loop}, {"Length", &e.Length}, {"FadeIn", &e.FadeIn}, {"FadeOut", &e.FadeOut}};
}

std::vector<Field> Springy(SpringEffect& e) {
    std::vector<Field> fields = Common(e);
    fields.insert(fields.end(),
                  {{"Mass", &e.Mass}, {"Distance", &e.Distance}, {"Strength", &e.Strength}, {"Damping", &e.Damping}});
    return fields;
}

// The list is taken by value, so the shared fields can be extended with an effect's own and
// returned.
std::vector<Field> With(std::vector<Field> fields, std::initializer_list<Field> own) {
    fields.insert(fields.end(), own);
    return fields;
}

struct Entry {
    const char* Name;
    std::vector<Field> Fields;
};

// Building the table also creates the effects the registry lacks. The strings are the keys the
// JSON must use, matched exactly; a new effect or field can be tuned only once it is listed here.
std::vector<Entry> Entries(EffectManager& registry) {
    auto& explosion = registry.Create<ExplosionCFX>();
    auto& stomp = registry.Create<Stomp>();
    auto& fall = registry.Create<Fall>();
    auto& earthquake = registry.Create<Earthquake>();
    auto& sprint = registry.Create<SprintShake>();
    auto& yes = registry.Create<Yes>();
    auto& no = registry.Create<No>();
    auto& kick = registry.Create<FireKick>();
    return {
        {"ExplosionCFX", With(Springy(explosion), {{"Size", &explosion.Size}, {"Speed", &explosion.Speed}})},
        {"Stomp", Springy(stomp)},
        {"Fall",
         With(Springy(fall),
              {{"Force", &fall.Force}, {"ForceFrames", &fall.ForceFrames}, {"ImpactVelocity", &fall.ImpactVelocity}})},
        {"Earthquake", With(Common(earthquake), {{"Size", &earthquake.Size}, {"Speed", &earthquake.Speed}})},
        {"SprintShake", With(Common(sprint), {{"Size", &sprint.Size}, {"Speed", &sprint.Speed}})},
        {"Yes", With(Common(yes), {{"Angle", &yes.Angle}, {"Speed", &yes.Speed}})},
        {"No", With(Common(no), {{"Angle", &no.Angle}, {"Speed", &no.Speed}})},
        {"FireKick", With(Common(kick), {{"KickTime", &kick.KickTime}, {"KickAngle", &kick.KickAngle}})},
    };
}

/// A value read for a slot, applied once the whole file has passed.
using Reading = std::variant<float, bool, int>;

// The type of the slot decides what is accepted, and the alternative returned must match it: bool
// for bool*, int for int*, float for the rest. The final write relies on this match. A value of
// the wrong kind throws an error that starts with its place.
Reading Read(const Slot& slot, const Value& v, const std::string& where) {
    const auto fault = [&](const char* wanted) {
        return engine::json::Error(where + ": expected " + wanted + ", found " + Value::KindName(v.GetKind()));
    };
    if (std::holds_alternative<bool*>(slot)) {
        if (!v.IsBool()) throw fault("true or false");
        return v.AsBool();
    }
    if (std::holds_alternative<int*>(slot)) {
        // A number equal to its own floor is whole: 3.0 passes as 3, while 2.5 is refused.
        if (!v.IsNumber() || std::floor(v.AsDouble()) != v.AsDouble()) throw fault("a whole number");
        return static_cast<int>(v.AsDouble());
    }
    if (!v.IsNumber() || !std::isfinite(v.AsDouble())) throw fault("a number");
    return static_cast<float>(v.AsDouble());
}

}  // namespace

bool ApplyEffectPresetsText(EffectManager& registry, std::string_view text, std::string_view place) {
    // Built before parsing, so all eight effects exist even when the text turns out to be faulty.
    const std::vector<Entry> entries = Entries(registry);
    std::vector<std::pair<Slot, Reading>> readings;
    try {
        const Value document = engine::json::Parse(text, place);
        if (!document.IsObject()) throw engine::json::Error(std::string(place) + ": expected an object of effects");
        for (const auto& [name, fields] : document.Members()) {
            const std::string entryPlace = std::string(place) + ": " + name;
            // This points into the entries vector, which is const and so cannot move its elements
            // during the search.
            const Entry* entry = nullptr;
            for (const Entry& e : entries)
                if (name == e.Name) entry = &e;
            if (!entry) throw engine::json::Error(entryPlace + ": no camera effect of that name");
            if (!fields.IsObject()) throw engine::json::Error(entryPlace + ": expected an object of fields");
            for (const auto& [key, v] : fields.Members()) {
                std::string where = entryPlace;
                where.append(".").append(key);
                const Field* field = nullptr;
                for (const Field& f : entry->Fields)
                    if (key == f.first) field = &f;
                if (!field) throw engine::json::Error(where + ": no such field");
                // Nothing is written yet; the slot and its checked value wait together until the
                // loops are done.
                readings.emplace_back(field->second, Read(field->second, v, where));
            }
        }
    } catch (const std::exception& error) {
        // Errors from the parser and from the checks above both end here, and the collected
        // readings are dropped. A valid Stomp.Length read before an unknown field in Fall is
        // therefore not applied either.
        engine::log::Error("{}; the camera effects keep their defaults", error.what());
        return false;
    }
    // The visitor gets the slot's real pointer type and takes the same type from the reading, so a
    // float* asks for a float. A mismatch would throw here, outside the try block, so a new slot
    // type also needs its own branch in Read.
    for (const auto& [slot, reading] : readings)
        std::visit([&reading](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(reading); },
                   slot);
    return true;
}

bool ApplyEffectPresets(EffectManager& registry, std::string_view path) {
    const std::string* text = engine::resources::Text(path);
    if (!text) {
        // Called only for its side effect: the effects are created although there is nothing to
        // tune them with.
        Entries(registry);
        engine::log::Warn("resources/{}.json is missing; the camera effects keep their defaults", path);
        return false;
    }
    // Rebuilds the file name for messages: Config/CameraEffects is reported as
    // resources/Config/CameraEffects.json.
    return ApplyEffectPresetsText(registry, *text, "resources/" + std::string(path) + ".json");
}

}  // namespace game::camera
