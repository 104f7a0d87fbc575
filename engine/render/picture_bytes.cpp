/*
 * Turns encoded picture bytes into RGBA with stb_image in two passes: the header gives the size,
 * and the pixels are decoded only if that size is accepted. Each failure sets `why` and returns
 * nullopt; success leaves `why` as it was.
 */
#include "engine/render/picture_bytes.h"

#include <cstring>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

namespace engine {

std::optional<DecodedPicture> DecodePictureBytes(std::span<const std::byte> bytes, int maxSide, std::string& why) {
    // stb_image takes the length as an int, so a larger buffer must be turned away before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "empty or too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    DecodedPicture picture;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &picture.Width, &picture.Height, &channels)) {
        why = std::string("not a picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > maxSide || picture.Height > maxSide) {
        why = "beyond " + std::to_string(maxSide) + " pixels on a side";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still reports the file's own
    // count, so it must not be used for the buffer size.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &picture.Width, &picture.Height, &channels, 4);
    if (!pixels) {
        why = std::string("broken: ") + stbi_failure_reason();
        return std::nullopt;
    }
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, beyond a 32-bit int.
    const std::size_t size = static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) * 4;
    picture.Rgba.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
