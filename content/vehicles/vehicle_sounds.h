#pragma once
// The cars' own sounds, made in code: an engine loop per engine size (played faster as the engine
// turns faster), the gear-shift clunk and the brake squeal. Crashes use the game's point sounds.

#include <memory>

namespace engine {
class AudioClip;
}

namespace content::vehicles {

enum class EngineVoice { Small, Saloon, Big, Sports };

std::shared_ptr<engine::AudioClip> EngineLoop(EngineVoice voice);
std::shared_ptr<engine::AudioClip> GearShiftClip();
std::shared_ptr<engine::AudioClip> BrakeSqueal();
/// The helicopter's blades: a loop whose pitch follows the blade speed.
std::shared_ptr<engine::AudioClip> RotorLoop();
/// The tank's engine and tracks.
std::shared_ptr<engine::AudioClip> TrackRumble();

}  // namespace content::vehicles
