/*
 * Converts between world x/z and map pixels and carries the frame that does so through a small
 * JSON header. DrawCityMap places its triangles and district names with ToPicture, and
 * ParseMapHeader rebuilds the same frame from MapHeaderText's output, so those two must agree on
 * the key names.
 */
#include "content/city/map/city_map.h"

#include <fmt/format.h>
#include <cmath>

#include "content/city/plan/city_plan.h"
#include "engine/base/error.h"
#include "engine/store/json_value.h"

namespace content::city {

engine::Vec2 MapFrame::ToPicture(engine::Vec2 xz) const {
    const float scale = static_cast<float>(Pixels) / Size;
    // Subtracting z from the north edge flips the axis. With the default frame, world (0, 250)
    // gives column 500 * 1.024 = 512 and row 250 * 1.024 = 256. Points outside the square are not
    // clamped.
    return {(xz.x - MinX) * scale, (MinZ + Size - xz.y) * scale};
}

engine::Vec2 MapFrame::ToWorld(engine::Vec2 picture) const {
    const float scale = Size / static_cast<float>(Pixels);
    return {MinX + picture.x * scale, MinZ + Size - picture.y * scale};
}

MapFrame CityMapFrame(const CityPlan& plan) {
    // 50 m of sea round the shore, so the sea wall and the beach's shallows show.
    MapFrame frame;
    // Centred on the world's origin: an IslandHalf of 450 gives a Size of 1000 and corners at
    // -500.
    frame.Size = 2 * (plan.IslandHalf + 50);
    frame.MinX = -frame.Size / 2;
    frame.MinZ = -frame.Size / 2;
    return frame;
}

std::string MapHeaderText(const MapFrame& frame, std::string_view picture) {
    return fmt::format("{{\"picture\":\"{}\",\"pixels\":{},\"minX\":{},\"minZ\":{},\"size\":{}}}\n", picture,
                       frame.Pixels, frame.MinX, frame.MinZ, frame.Size);
}

MapFrame ParseMapHeader(std::string_view text, std::string_view source) {
    engine::json::Value header;
    try {
        header = engine::json::Parse(text, source);
    } catch (const std::exception& e) {
        throw engine::Error(e.what());
    }
    auto number = [&](const char* key) {
        const engine::json::Value* v = header.Find(key);
        if (!v || !v->IsNumber())
            throw engine::Error(fmt::format("{}: \"{}\" is missing or not a number", source, key));
        return v->AsDouble();
    };
    MapFrame frame;
    frame.MinX = static_cast<float>(number("minX"));
    frame.MinZ = static_cast<float>(number("minZ"));
    frame.Size = static_cast<float>(number("size"));
    const double pixels = number("pixels");
    // Written as a negated test so that NaN is refused too.
    if (!(frame.Size > 0)) throw engine::Error(fmt::format("{}: \"size\" must be above 0", source));
    // Checked while still a double, because converting an out-of-range double to int is undefined.
    if (pixels < 1 || pixels > 16384 || std::floor(pixels) != pixels)
        throw engine::Error(fmt::format("{}: \"pixels\" must be a whole number from 1 to 16384", source));
    frame.Pixels = static_cast<int>(pixels);
    return frame;
}

}  // namespace content::city
