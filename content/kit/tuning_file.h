#pragma once
// Reads a tuning table of resources/ once: a missing or faulty file is logged (naming the file, or
// the entry and field the parser names) and the game keeps the code's defaults.

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/store/resources.h"

namespace content::kit {

/// `parse(text, place)` reads the table and throws on a fault; `who` names what keeps its defaults.
template <class Tuning, class Parse>
Tuning ReadTuningFile(const char* file, const char* who, Parse parse) {
    const std::string* text = engine::resources::Text(file);
    if (!text) {
        engine::log::Error("resources/{} is missing; {} keep their defaults", file, who);
        return Tuning{};
    }
    try {
        return parse(*text, std::string("resources/") + file);
    } catch (const std::exception& error) {
        engine::log::Error("{}; {} keep their defaults", error.what(), who);
        return Tuning{};
    }
}

}  // namespace content::kit
