/*
 * Reads the pickups' numbers from JSON over the defaults in PickupsTuning. ParsePickupsTuning
 * finds each named entry through Entry and overwrites a field only when the file gives it a valid
 * value; anything of the wrong type or out of range throws, so no half-read tuning is returned.
 * LoadPickupsTuning does this once and keeps the result.
 */
#include "content/pickups/pickups_tuning.h"

#include <string>

#include "content/kit/tuning_file.h"
#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace content::pickups {
namespace {
constexpr const char* TuningFile = "progression/pickups.json";
using engine::json::Value;
using game::progression::pickups::CollectionTypes;

// One entry of the file, with the names needed for error messages. File and Entry are borrowed, so
// the parsed document must outlive the reader.
struct Reader {
    std::string_view File;
    const Value* Entry = nullptr;
    std::string Where;

    void Number(const char* field, float& into, float minimum) const {
        const Value* value = Entry->Find(field);
        if (!value) return;
        if (!value->IsNumber()) Fail(field, "must be a number");
        const auto number = static_cast<float>(value->AsDouble());
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(number >= minimum)) Fail(field, ("must be at least " + std::to_string(minimum)).c_str());
        into = number;
    }
    void Whole(const char* field, int& into, int minimum) const {
        // Starting from the current value lets an absent field pass through unchanged. A value of
        // 2.5 is cut to 2, no longer matches and is refused.
        float number = static_cast<float>(into);
        Number(field, number, static_cast<float>(minimum));
        if (number != static_cast<float>(static_cast<int>(number))) Fail(field, "must be a whole number");
        into = static_cast<int>(number);
    }
    [[noreturn]] void Fail(const char* field, const char* what) const {
        throw engine::Error(std::string(File) + ": " + Where + ": \"" + field + "\" " + what);
    }
};

// An absent entry is no error, but its reader holds a null Entry: test `present` before using it.
const Reader Entry(const Value& document, const char* name, std::string_view file, bool& present) {
    const Value* entry = document.Find(name);
    present = entry != nullptr;
    const Reader r{file, entry, name};
    if (entry && !entry->IsObject()) r.Fail(name, "must be an object");
    return r;
}
}  // namespace

PickupsTuning ParsePickupsTuning(std::string_view text, std::string_view file) {
    PickupsTuning tuning;
    const Value document = engine::json::Parse(text, file);
    bool present = false;
    if (const Reader r = Entry(document, "Drops", file, present); present) {
        r.Whole("CustomMoney", tuning.CustomMoney, 0);
        r.Number("Energy", tuning.Energy, 0);
    }
    if (const Reader r = Entry(document, "Supplies", file, present); present)
        r.Number("RespawnTime", tuning.SupplyRespawnTime, 0);
    if (const Reader r = Entry(document, "Collections", file, present); present)
        r.Whole("ItemsPerCollection", tuning.ItemsPerCollection, 1);
    for (const CollectionTypes type : engine::EnumValues<CollectionTypes>()) {
        const std::string name(engine::EnumName(type));
        const Reader r = Entry(document, name.c_str(), file, present);
        if (!present) continue;
        auto& band = tuning.Bands[static_cast<std::size_t>(type)];
        r.Number("Low", band.Low, 0);
        // Low is read first because it is the minimum for High: a file with Low 40 and High 35
        // throws.
        r.Number("High", band.High, band.Low);
        r.Number("Lift", band.Lift, 0);
    }
    return tuning;
}

const PickupsTuning& LoadPickupsTuning() {
    static const PickupsTuning tuning =
        kit::ReadTuningFile<PickupsTuning>(TuningFile, "the pickups", &ParsePickupsTuning);
    return tuning;
}

}  // namespace content::pickups
