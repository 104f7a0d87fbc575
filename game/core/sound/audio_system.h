#pragma once
// game::core::AudioSystem: a marker component of the scenes' sound object, without behaviour. Not
// to be confused with engine::AudioSystem, the mixer.

#include "engine/scene/component.h"

namespace game::core {

class AudioSystem final : public engine::Component {};

}  // namespace game::core
