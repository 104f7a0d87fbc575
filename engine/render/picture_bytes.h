#pragma once
// Decodes PNG or JPEG bytes held in memory (a download, say) into 8-bit RGBA rows from the top.
// Anything else, a broken picture or one wider or taller than `maxSide`, gives nullopt and the
// reason; the size is read before any pixel, so a huge picture costs nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;  ///< Rows from the top.
};

std::optional<DecodedPicture> DecodePictureBytes(std::span<const std::byte> bytes, int maxSide, std::string& why);

}  // namespace engine
