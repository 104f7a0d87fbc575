#pragma once
// TarvoSerializier: the stored text of a value and back, as BaseProfile keeps them. A thin face over
// engine::json, so that the game's code names one serializer; every call starts afresh (reference
// numbers of "$id"/"$ref" restart). Empty or malformed text raises engine::json::Error.

#include <string>
#include <string_view>

#include "engine/store/json_serializer.h"

namespace game::core {

struct TarvoSerializier {
    template <class T>
    static std::string JSONSerialize(const T& value) {
        return engine::json::Serialize(value);
    }
    template <class T>
    static T JSONDeserialize(std::string_view text, std::string_view place = {}) {
        return engine::json::Deserialize<T>(text, place);
    }
};

}  // namespace game::core
