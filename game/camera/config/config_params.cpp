/*
 * Converts preset records to and from JSON arrays and blends between them. Item 0 of an array is
 * the kind's name and the values follow, so a Range of 5 within 1 to 10 is ["Range", 5, 1, 10].
 * The name maps to a kind, Make builds an empty record of it, and Deserialize fills that record
 * from item 1 on. Interpolate and Set overwrite a record from others of the same kind, and a
 * source of another kind throws. Numbers and vectors blend, while the remaining kinds take the
 * target's value whatever the time.
 */
#include "game/camera/config/config_params.h"

#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "game/controls/utils/interpolation.h"

namespace game::camera {
namespace json = engine::json;
using game::controls::Interpolation;

namespace {
// Indexed by the numeric value of ConfigValue, so the order must follow the enum. The names are
// also the tags written to JSON, so renaming one makes existing entries unrecognisable.
constexpr const char* KindNames[] = {"Bool", "Range", "Vector3", "Vector2", "String", "Selection"};

/// Items are read through their wrapper ("$content"), so tagged and plain texts read alike.
const json::Value& Item(const json::Value::Array& items, std::size_t index, ConfigValue kind) {
    // Reading ["Range", 5] fails at index 2 with "a Range entry needs 3 items, found 2". Items
    // beyond those a kind asks for are never looked at.
    if (index >= items.size())
        throw json::Error(std::string("a ") + ConfigValueName(kind) + " entry needs " + std::to_string(index + 1) +
                          " items, found " + std::to_string(items.size()));
    return items[index].Unwrapped();
}

// Accepts numbers, flags as 1 or 0, and texts that are a number from first to last character:
// "1.5" reads as 1.5, but "1.5m" throws, as does null.
double ToNumber(const json::Value& value) {
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (value.IsString()) {
        const std::string& text = value.AsString();
        double out = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (error == std::errc() && end == text.data() + text.size()) return out;
    }
    throw json::Error(std::string("expected a number, found ") + json::Value::KindName(value.GetKind()));
}

float ToFloat(const json::Value& value) { return static_cast<float>(ToNumber(value)); }

// Null becomes an empty text, and any other value that is not a string becomes its JSON form, so
// the flag true reads as "true".
std::string ToText(const json::Value& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsNull()) return {};
    return json::Write(value);
}

template <class T>
const T& Same(const Param& p) {
    // The cast is checked because callers pass plain Param references. A mismatch throws before
    // the caller has assigned anything.
    const auto* same = dynamic_cast<const T*>(&p);
    if (!same) throw engine::Error("camera preset records of different kinds cannot be mixed");
    return *same;
}

json::Value::Array Tagged(ConfigValue kind) { return {json::Value(ConfigValueName(kind))}; }
}  // namespace

const char* ConfigValueName(ConfigValue kind) { return KindNames[static_cast<int>(kind)]; }

std::optional<ConfigValue> ConfigValueFromName(std::string_view name) {
    // The bound must match the length of KindNames. Matching is exact, so "range" gives no kind.
    for (int i = 0; i < 6; ++i)
        if (name == KindNames[i]) return static_cast<ConfigValue>(i);
    return std::nullopt;
}

std::unique_ptr<Param> Param::Make(ConfigValue kind) {
    switch (kind) {
        case ConfigValue::Bool:
            return std::make_unique<BoolParam>();
        case ConfigValue::Range:
            return std::make_unique<RangeParam>();
        case ConfigValue::Vector3:
            return std::make_unique<Vector3Param>();
        case ConfigValue::Vector2:
            return std::make_unique<Vector2Param>();
        case ConfigValue::String:
            return std::make_unique<StringParam>();
        case ConfigValue::Selection:
            return std::make_unique<SelectionParam>();
    }
    throw engine::Error("unknown camera preset kind");
}

// ---- Bool -------------------------------------------------------------------------------------

json::Value::Array BoolParam::Serialize() const {
    auto out = Tagged(Type());
    out.emplace_back(value);
    return out;
}
void BoolParam::Deserialize(const json::Value::Array& items) {
    const json::Value& v = Item(items, 1, Type());
    // Anything but a flag goes through ToNumber, so 2 and "1" are true and 0 is false, while the
    // text "true" throws.
    value = v.IsBool() ? v.AsBool() : ToNumber(v) != 0;
}
// The first source is ignored, so its kind is not checked either.
void BoolParam::Interpolate(const Param&, const Param& p1, float) { value = Same<BoolParam>(p1).value; }
void BoolParam::Set(const Param& p) { value = Same<BoolParam>(p).value; }

// ---- Range ------------------------------------------------------------------------------------

json::Value::Array RangeParam::Serialize() const {
    auto out = Tagged(Type());
    out.emplace_back(value);
    out.emplace_back(min);
    out.emplace_back(max);
    return out;
}
void RangeParam::Deserialize(const json::Value::Array& items) {
    // All three items are read into locals first, so a missing or unreadable one throws while the
    // record still holds its old values.
    const float v = ToFloat(Item(items, 1, Type()));
    const float lo = ToFloat(Item(items, 2, Type()));
    const float hi = ToFloat(Item(items, 3, Type()));
    value = v, min = lo, max = hi;
}
// The bounds blend along with the value. With the easing t + t² − t³, t = 0.5 gives 0.5 + 0.25 −
// 0.125 = 0.625, so going from 2 to 6 yields 4.5. Each member depends only on its own
// counterparts, so the record may itself be one of the sources.
void RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto& a = Same<RangeParam>(p0);
    const auto& b = Same<RangeParam>(p1);
    value = Interpolation::LerpS2(a.value, b.value, t);
    min = Interpolation::LerpS2(a.min, b.min, t);
    max = Interpolation::LerpS2(a.max, b.max, t);
}
void RangeParam::Set(const Param& p) {
    const auto& other = Same<RangeParam>(p);
    value = other.value, min = other.min, max = other.max;
}

// ---- Vectors ----------------------------------------------------------------------------------

json::Value::Array Vector3Param::Serialize() const {
    auto out = Tagged(Type());
    for (int i = 0; i < 3; ++i) out.emplace_back(value[i]);
    return out;
}
void Vector3Param::Deserialize(const json::Value::Array& items) {
    engine::Vec3 read;
    // The + 1 skips the kind's name: in ["Vector3", 0, 1.5, -3] the y component comes from item 2.
    for (int i = 0; i < 3; ++i) read[i] = ToFloat(Item(items, static_cast<std::size_t>(i) + 1, Type()));
    value = read;
}
void Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(Same<Vector3Param>(p0).value, Same<Vector3Param>(p1).value, t);
}
void Vector3Param::Set(const Param& p) { value = Same<Vector3Param>(p).value; }

json::Value::Array Vector2Param::Serialize() const {
    auto out = Tagged(Type());
    for (int i = 0; i < 2; ++i) out.emplace_back(value[i]);
    return out;
}
void Vector2Param::Deserialize(const json::Value::Array& items) {
    engine::Vec2 read;
    for (int i = 0; i < 2; ++i) read[i] = ToFloat(Item(items, static_cast<std::size_t>(i) + 1, Type()));
    // Assigned only once both components are read, so a failed entry leaves the old vector whole.
    value = read;
}
void Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(Same<Vector2Param>(p0).value, Same<Vector2Param>(p1).value, t);
}
void Vector2Param::Set(const Param& p) { value = Same<Vector2Param>(p).value; }

// ---- String -----------------------------------------------------------------------------------

json::Value::Array StringParam::Serialize() const {
    auto out = Tagged(Type());
    // An unset text is written as null, which keeps it distinct from an empty one when read back.
    out.push_back(value ? json::Value(*value) : json::Value());
    return out;
}
void StringParam::Deserialize(const json::Value::Array& items) {
    const json::Value& v = Item(items, 1, Type());
    // Null is tested before ToText, which would turn it into an empty text and lose the unset
    // state.
    value = v.IsNull() ? std::nullopt : std::optional<std::string>(ToText(v));
}
void StringParam::Interpolate(const Param&, const Param& p1, float) { value = Same<StringParam>(p1).value; }
void StringParam::Set(const Param& p) { value = Same<StringParam>(p).value; }

// ---- Selection --------------------------------------------------------------------------------

json::Value::Array SelectionParam::Serialize() const {
    // The index comes before the options, so option i sits at item i + 2. The list is dereferenced
    // here, so the record must already hold one.
    auto out = Tagged(Type());
    out.emplace_back(index);
    for (const auto& option : *value) out.emplace_back(option);
    return out;
}
void SelectionParam::Deserialize(const json::Value::Array& items) {
    // A fractional index rounds to the nearest integer, halves to even.
    const int read = static_cast<int>(std::nearbyint(ToNumber(Item(items, 1, Type()))));
    std::vector<std::string> options;
    for (std::size_t i = 2; i < items.size(); ++i) options.push_back(ToText(items[i].Unwrapped()));
    index = read;
    // A new list replaces the pointer instead of changing the old list in place, because clones
    // may still share that one.
    value = std::make_shared<std::vector<std::string>>(std::move(options));
}
// Only the index is taken over, here and in Set. The option list stays the record's own, so the
// source's index is applied to the options already held.
void SelectionParam::Interpolate(const Param&, const Param& p1, float) { index = Same<SelectionParam>(p1).index; }
void SelectionParam::Set(const Param& p) { index = Same<SelectionParam>(p).index; }
std::unique_ptr<Param> SelectionParam::Clone() const {
    auto copy = std::make_unique<SelectionParam>();
    copy->index = index;
    // Copies the pointer, not the texts: both records share one option list but keep separate
    // indices.
    copy->value = value;
    return copy;
}

}  // namespace game::camera
