/*
 * Lets presets be written as one chained expression: small functions wrap plain values in
 * heap-allocated records, and a builder gathers them by key and hands over the finished map.
 */
#pragma once
// Shorthands for building presets in code: records and a key-by-key map builder.

#include <memory>
#include <string>
#include <vector>

#include "game/camera/config/config_params.h"

namespace game::camera::presets {

inline std::unique_ptr<Param> Range(float value, float min, float max) {
    return std::make_unique<RangeParam>(value, min, max);
}
inline std::unique_ptr<Param> Bool(bool value) { return std::make_unique<BoolParam>(value); }
inline std::unique_ptr<Param> Vector3(engine::Vec3 value) { return std::make_unique<Vector3Param>(value); }
inline std::unique_ptr<Param> Vector2(engine::Vec2 value) { return std::make_unique<Vector2Param>(value); }
inline std::unique_ptr<Param> String(std::string value) { return std::make_unique<StringParam>(std::move(value)); }
inline std::unique_ptr<Param> Selection(int index, std::vector<std::string> options) {
    return std::make_unique<SelectionParam>(index, std::move(options));
}

/// Collects records in key order: Preset().Add("FOV", Range(60, 20, 100)).Add(...).Take().
class Preset {
public:
    Preset& Add(const char* key, std::unique_ptr<Param> record) {
        // A repeated key replaces the earlier record and keeps its place in the order, so a later
        // Add can override a value.
        map.Set(key, std::move(record));
        return *this;
    }
    // Moves the map out, since its unique_ptr records cannot be copied; call it once, as the last
    // step.
    ParamMap Take() { return std::move(map); }

private:
    ParamMap map;
};

}  // namespace game::camera::presets
