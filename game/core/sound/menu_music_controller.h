#pragma once
// MenuMusicController: the main menu's own tune. At creation it loads "NewMusic/Menu/" +
// audioClipName onto the scene-set source and leaves it paused at the start; being enabled resumes
// it and being disabled pauses it (the shop pauses it too). Its volume follows the music volume.
// A clip that does not load leaves the menu silent.

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::core {

class MenuMusicController final : public engine::Component {
public:
    static constexpr const char* ClipFolder = "NewMusic/Menu/";

    std::string audioClipName;
    std::shared_ptr<engine::AudioClip> PauseMusicClip;
    /// Set by the scene.
    engine::Ref<engine::AudioSource> ThisAudio;

    void PlayPauseClip();
    void StopPauseClip();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::core
