#pragma once
// Writes 8-bit RGBA pixels (rows top first) as a PNG file, for the tools that make pictures on the
// CPU (the map picture); pictures drawn by the renderer are saved by its own capture.

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace bake
