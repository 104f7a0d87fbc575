#pragma once
// The typed parameters of a camera preset and the small ordered map that holds them.
//
// Six kinds (their names are also the kind tags of the overlay JSON): Bool, Range (value with the
// min and max an editor uses as slider bounds; never clamped), Vector3, Vector2, String (may be
// null) and Selection (an index into a list of option texts). Ranges and vectors blend; the others
// take the blend target at once.
//
// Interpolate and Set expect a record of the same kind and throw engine::Error otherwise.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/store/json_value.h"

namespace game::camera {

/// Keeps insertion order, which is the order of presets and of keys that the blend walks.
template <class V>
class OrderedMap {
public:
    using Item = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        for (auto& item : items)
            if (item.first == key) return &item.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Replaces the value under `key`, or appends it.
    V& Set(std::string_view key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        items.emplace_back(std::string(key), std::move(value));
        return items.back().second;
    }
    bool Erase(std::string_view key) {
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->first == key) {
                items.erase(it);
                return true;
            }
        return false;
    }
    std::size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    Item& Front() { return items.front(); }
    const Item& Front() const { return items.front(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<Item> items;
};

enum class ConfigValue : std::int32_t { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

/// "Bool", "Range"...; the JSON kind tags.
const char* ConfigValueName(ConfigValue kind);
/// The kind of an exact (case-sensitive) tag, or nothing.
std::optional<ConfigValue> ConfigValueFromName(std::string_view name);

class Param {
public:
    virtual ~Param() = default;
    virtual ConfigValue Type() const = 0;
    /// The overlay form: the kind tag, then the values.
    virtual engine::json::Value::Array Serialize() const = 0;
    /// Fills the record from that form; throws engine::json::Error on too few or unconvertible items.
    virtual void Deserialize(const engine::json::Value::Array& items) = 0;
    /// This record from the start `p0`, the target `p1` and the blend ratio `t` (eased, LerpS2).
    virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
    /// Copies `p`'s value (a Selection copies its index only).
    virtual void Set(const Param& p) = 0;
    virtual std::unique_ptr<Param> Clone() const = 0;

    /// A new empty record of `kind`: false, zeros, null, index 0 with no options.
    static std::unique_ptr<Param> Make(ConfigValue kind);
};

using ParamMap = OrderedMap<std::unique_ptr<Param>>;

struct BoolParam final : Param {
    bool value = false;

    explicit BoolParam(bool value = false) : value(value) {}
    ConfigValue Type() const override { return ConfigValue::Bool; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<BoolParam>(value); }
};

struct RangeParam final : Param {
    float value = 0;
    float min = 0;
    float max = 0;

    RangeParam(float value = 0, float min = 0, float max = 0) : value(value), min(min), max(max) {}
    ConfigValue Type() const override { return ConfigValue::Range; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<RangeParam>(value, min, max); }
};

struct Vector3Param final : Param {
    engine::Vec3 value{0};

    explicit Vector3Param(engine::Vec3 value = engine::Vec3(0)) : value(value) {}
    ConfigValue Type() const override { return ConfigValue::Vector3; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector3Param>(value); }
};

struct Vector2Param final : Param {
    engine::Vec2 value{0};

    explicit Vector2Param(engine::Vec2 value = engine::Vec2(0)) : value(value) {}
    ConfigValue Type() const override { return ConfigValue::Vector2; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector2Param>(value); }
};

struct StringParam final : Param {
    std::optional<std::string> value;  ///< Empty: null.

    explicit StringParam(std::optional<std::string> value = std::nullopt) : value(std::move(value)) {}
    ConfigValue Type() const override { return ConfigValue::String; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<StringParam>(value); }
};

struct SelectionParam final : Param {
    int index = 0;
    /// The options; shared between clones and never changed after loading.
    std::shared_ptr<const std::vector<std::string>> value = std::make_shared<std::vector<std::string>>();

    SelectionParam() = default;
    SelectionParam(int index, std::vector<std::string> options)
        : index(index), value(std::make_shared<std::vector<std::string>>(std::move(options))) {}
    ConfigValue Type() const override { return ConfigValue::Selection; }
    engine::json::Value::Array Serialize() const override;
    void Deserialize(const engine::json::Value::Array& items) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override;
};

}  // namespace game::camera
