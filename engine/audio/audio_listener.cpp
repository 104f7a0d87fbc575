/*
 * Registers the listener with the world's AudioSystem while it is enabled; without that service
 * both calls do nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

void AudioListener::OnEnable() {
    if (auto* system = TheWorld().Service<AudioSystem>()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = TheWorld().Service<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace engine
