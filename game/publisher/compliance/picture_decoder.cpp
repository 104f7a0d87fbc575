/*
 * Turns downloaded bytes into a sprite in two steps: the engine decodes them within a side limit,
 * then the rows are turned over for the sprite. A refusal ends in a null pointer, so callers must
 * test the result.
 */
#include "game/publisher/compliance/picture_decoder.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/picture_bytes.h"
#include "engine/ui/draw/sprite.h"

namespace game::publisher {

std::shared_ptr<engine::Sprite> DecodePicture(const std::vector<std::byte>& bytes, const std::string& name) {
    std::string why;
    auto picture = engine::DecodePictureBytes(bytes, MaxPictureSide, why);
    if (!picture) {
        engine::log::Warn("the picture {} is refused: {}", name, why);
        return nullptr;
    }
    // Sprites keep their rows from the bottom.
    const std::size_t row = static_cast<std::size_t>(picture->Width) * 4;
    // A second buffer is needed because the rows change places: with a height of 3, row 0 lands in
    // row 2, row 1 stays and row 2 lands in row 0.
    std::vector<std::uint8_t> rgba(picture->Rgba.size());
    for (int y = 0; y < picture->Height; ++y)
        std::memcpy(rgba.data() + row * static_cast<std::size_t>(picture->Height - 1 - y),
                    picture->Rgba.data() + row * static_cast<std::size_t>(y), row);
    return engine::Sprite::FromPixels(name, picture->Width, picture->Height, std::move(rgba));
}

}  // namespace game::publisher
