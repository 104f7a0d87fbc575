#pragma once
// SHopMusicController: the shop's tune, on the shop panel. While the panel is shown the shop clip
// plays on the panel's own source and the menu music waits; when it closes the menu music resumes.

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::core {

class MenuMusicController;

class SHopMusicController final : public engine::Component {
public:
    engine::Ref<MenuMusicController> mmc;
    std::shared_ptr<engine::AudioClip> ShopClip;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::AudioSource> thisAudio;
};

}  // namespace game::core
