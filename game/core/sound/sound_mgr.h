#pragma once
// SoundMgr: the older on-off switches of the save. When enabled it mutes its music source while
// the plain entry "MusicOnOrOff" holds a non-zero value, and each of its effect sources while
// "SoundOnOrOff" does (a missing entry reads 0: not muted). Nothing in the game writes them; a
// save carried over from an older build may hold them.

#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game::core {

class SoundMgr final : public engine::Component {
public:
    static constexpr std::string_view MusicOnOrOffKey = "MusicOnOrOff";
    static constexpr std::string_view SoundOnOrOffKey = "SoundOnOrOff";

    /// The first one started; none before.
    static SoundMgr* Instance();

    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> soundSource;

private:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace game::core
