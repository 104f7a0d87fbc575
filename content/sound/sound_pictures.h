#pragma once
// The pictures of the sound screens, painted in code: the speaker and note icons of the volume
// rows, the toggle's check, and the logos of the radio stations. Icons are white (tinted by the
// interface); logos keep their colours. Made at twice their canvas size for sharp edges.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace content {

std::shared_ptr<const engine::Sprite> SpeakerIcon();
std::shared_ptr<const engine::Sprite> MusicIcon();
std::shared_ptr<const engine::Sprite> RadioIcon();
std::shared_ptr<const engine::Sprite> CheckIcon();
/// "rock", "lounge" or "neon"; 96 canvas units across.
std::shared_ptr<const engine::Sprite> StationLogo(const std::string& style);

}  // namespace content
