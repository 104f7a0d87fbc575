#pragma once
// A posed person built from the kit, for picture sheets and the drawing benchmark. The game's own
// people are content; this one shows what the renderer and the kit make of a body.

#include <cstdint>

#include "engine/math/mesh_data.h"

namespace gallery {

struct FigureLook {
    std::uint32_t Top = 0xBC582C;   ///< Jacket or shirt, sRGB.
    std::uint32_t Trim = 0x44546A;  ///< Yoke, collar, cuffs.
    std::uint32_t Legs = 0x3F4C60;
    std::uint32_t Shoes = 0x5C3D2E;
    std::uint32_t Skin = 0xECB993;
    std::uint32_t Hair = 0x352A2C;
    float Height = 1.74f;  ///< Metres, crown to sole.
    bool Skirt = false;
    bool ShortSleeves = false;
    bool Hero = false;  ///< Scarf, satchel, goggles and the chevrons on the back.
    bool LongHair = false;
    float Stride = 0.5f;  ///< -1..1: which leg leads and how far.
};

/// Standing at the origin, facing +z.
engine::MeshData FigureMesh(const FigureLook& look);

}  // namespace gallery
