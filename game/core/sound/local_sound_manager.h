#pragma once
// LocalSoundManager: the menu's volume keeper. On a first run ("FirstSound" is 0 in the save) it
// sets both volumes to 0.8 and marks the run; on later runs it hands the stored volumes to every
// listener once. SetSoundVolume and SetMusicVolume are what the settings sliders call.

#include <string_view>

#include "engine/scene/component.h"

namespace game::core {

class LocalSoundManager final : public engine::Component {
public:
    /// Plain (unprefixed) integer entry of the save: 0 until the first run sets it to 1.
    static constexpr std::string_view FirstSoundKey = "FirstSound";
    static constexpr float FirstRunVolume = 0.8f;

    int FirstSound = 0;

    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

private:
    void OnStart() override;
};

}  // namespace game::core
