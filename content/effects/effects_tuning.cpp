/*
 * Reads the combat effects' numbers from JSON over the defaults held in the tuning structs.
 * ParseEffectsTuning looks up each entry and has a Reader check and copy its fields; an absent
 * entry or field leaves its default. A wrong type or too small a number throws, and since the
 * tuning is a local until the return, the caller gets no half-read result. LoadEffectsTuning does
 * this once and keeps the outcome.
 */
#include "content/effects/effects_tuning.h"

#include <string>

#include "content/kit/tuning_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace content::effects {
namespace {
constexpr const char* TuningFile = "effects/combat_effects.json";
using engine::json::Value;

// Borrows the file name and the entry, so it must not outlive the parsed document.
struct Reader {
    std::string_view File;
    const Value* Entry = nullptr;
    std::string Where;

    /// A number of at least `minimum`, or the fallback when absent.
    void Number(const char* field, float& into, float minimum) const {
        const Value* value = Entry->Find(field);
        if (!value) return;
        if (!value->IsNumber()) Fail(field, "must be a number");
        const auto number = static_cast<float>(value->AsDouble());
        // The negated comparison also refuses NaN; a number equal to the minimum passes.
        if (!(number >= minimum)) Fail(field, ("must be at least " + std::to_string(minimum)).c_str());
        into = number;
    }
    [[noreturn]] void Fail(const char* field, const char* what) const {
        throw engine::Error(std::string(File) + ": " + Where + ": \"" + field + "\" " + what);
    }
};

// An entry of {"MaxDamage": 50} changes that one field and leaves ExplosionRange at 10.
void ReadBlast(const Value& document, const char* name, BlastTuning& blast, std::string_view file) {
    const Value* entry = document.Find(name);
    if (!entry) return;
    const Reader r{file, entry, name};
    if (!entry->IsObject()) r.Fail(name, "must be an object");
    r.Number("MaxDamage", blast.MaxDamage, 0);
    r.Number("ExplosionRange", blast.ExplosionRange, 0.1f);
    r.Number("MaxForce", blast.MaxForce, 0);
    r.Number("Human", blast.Human, 0);
    r.Number("Ragdoll", blast.Ragdoll, 0);
    r.Number("Car", blast.Car, 0);
    r.Number("HeavyVehicle", blast.HeavyVehicle, 0);
    r.Number("Prop", blast.Prop, 0);
}
}  // namespace

EffectsTuning ParseEffectsTuning(std::string_view text, std::string_view file) {
    EffectsTuning tuning;
    const Value document = engine::json::Parse(text, file);
    ReadBlast(document, "Explosion", tuning.Explosion, file);
    ReadBlast(document, "RagdollExplosion", tuning.RagdollExplosion, file);
    if (const Value* entry = document.Find("FireArea")) {
        const Reader r{file, entry, "FireArea"};
        if (!entry->IsObject()) r.Fail("FireArea", "must be an object");
        r.Number("Radius", tuning.FireArea.Radius, 0.1f);
        r.Number("Duration", tuning.FireArea.Duration, 0.1f);
        r.Number("TicPeriod", tuning.FireArea.TicPeriod, 0.02f);
        r.Number("DamagePerTic", tuning.FireArea.DamagePerTic, 0);
    }
    if (const Value* entry = document.Find("Look")) {
        const Reader r{file, entry, "Look"};
        if (!entry->IsObject()) r.Fail("Look", "must be an object");
        r.Number("BlastSeconds", tuning.BlastSeconds, 0.5f);
    }
    return tuning;
}

const EffectsTuning& LoadEffectsTuning() {
    // The first call reads the file; later edits to it are not seen until the program runs again.
    static const EffectsTuning tuning =
        kit::ReadTuningFile<EffectsTuning>(TuningFile, "the combat effects", &ParseEffectsTuning);
    return tuning;
}

}  // namespace content::effects
