/*
 * Converts between hex colour text and float RGBA, and packs floats into the 32-bit word that mesh
 * vertices carry.
 */
#include "engine/ui/draw/ui_color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Vec4 HexColor(std::string_view hex, float alpha) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {1, 0, 1, alpha};
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return {1, 0, 1, alpha};
        // "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3] * alpha};
}

std::uint32_t PackColor(Vec4 color) {
    // Red takes the lowest byte, so little-endian memory reads R, G, B, A; 0.5 becomes 127.5 and
    // rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(color.x) | (byte(color.y) << 8) | (byte(color.z) << 16) | (byte(color.w) << 24);
}

}  // namespace engine
