#pragma once
// Downloaded pictures are outside input: anything may arrive. DecodePicture turns PNG or JPEG bytes
// into a sprite and refuses everything else (no picture, a broken one, one larger than
// MaxPictureSide on a side) with none and a log line.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game::publisher {

inline constexpr int MaxPictureSide = 4096;

std::shared_ptr<engine::Sprite> DecodePicture(const std::vector<std::byte>& bytes,
                                              const std::string& name = "download");

}  // namespace game::publisher
