#pragma once
// Interface colours: RGBA floats 0..1 as the art notes write them (sRGB values, no conversion).

#include <cstdint>
#include <string_view>

#include "engine/math/types.h"

namespace engine {

/// "#RRGGBB" or "#RRGGBBAA" (the hash optional); alpha multiplies. Bad text gives opaque magenta.
Vec4 HexColor(std::string_view hex, float alpha = 1);
/// Packs to 8-bit RGBA in memory order, clamping each component.
std::uint32_t PackColor(Vec4 color);

}  // namespace engine
