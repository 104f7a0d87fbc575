#pragma once
// The map picture: Kestrel Bay seen straight down, drawn from the city's own meshes on the CPU
// (flat tops lit by the late sun, short shadows, dark wall feet, the districts' names), for the
// in-game map and minimap. The build bakes it into resources/city/map.png with its frame in
// map.json beside it; nothing draws it at load.
//
// The frame maps world x/z to picture pixels: north (+z) is the top of the picture, east (+x) its
// right; pixel (0, 0) is the top-left corner of the picture, the world's (MinX, MinZ + Size).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace content::city {

struct CityPlan;

struct MapFrame {
    float MinX = -500, MinZ = -500;  ///< World metres at the picture's south-west corner.
    float Size = 1000;               ///< Metres the square picture covers in x and in z.
    int Pixels = 1024;               ///< Width and height of the picture.

    float MetresPerPixel() const { return Size / static_cast<float>(Pixels); }
    /// (column, row) in pixels, row 0 at the top (north), for a world (x, z).
    engine::Vec2 ToPicture(engine::Vec2 xz) const;
    /// The world (x, z) under a pixel position (column, row).
    engine::Vec2 ToWorld(engine::Vec2 picture) const;
};

/// The square over the island with a strip of sea round it, 1024 pixels a side.
MapFrame CityMapFrame(const CityPlan& plan);

/// 8-bit sRGB, four channels, rows top first.
struct MapPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;
};

/// Draws what is under `cityRoot` (the structure and detail levels, the sea; never the far
/// stand-ins) with the plan's district names.
MapPicture DrawCityMap(const engine::SceneObject& cityRoot, const CityPlan& plan, const MapFrame& frame);

/// The header beside the picture: {"picture":"map.png","pixels":1024,"minX":-500,"minZ":-500,"size":1000}.
std::string MapHeaderText(const MapFrame& frame, std::string_view picture);
/// Reads a header; throws engine::Error naming `source` and the field that is missing or wrong.
MapFrame ParseMapHeader(std::string_view text, std::string_view source);

}  // namespace content::city
