#pragma once
// Colours for models: the palette is written in sRGB hex, models carry linear light. The game's
// light works with squared colours (square in, square root out), so the conversion is a square.

#include <cstdint>

#include "engine/math/types.h"

namespace content::kit {

/// 0xRRGGBB in sRGB to linear RGBA with alpha 1.
engine::Vec4 Rgb(std::uint32_t hex);

/// Darker (k < 1) leans blue, as shade does in our light; brighter (k > 1) scales evenly.
engine::Vec4 Shade(engine::Vec4 linear, float k);

engine::Vec4 Mix(engine::Vec4 a, engine::Vec4 b, float t);

}  // namespace content::kit
