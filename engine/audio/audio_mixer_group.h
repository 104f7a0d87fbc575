#pragma once
// AudioMixerGroup: a named volume that sources play through ("Music", "Effects", "Ambience"). Groups
// nest: the gain a source hears is its own volume times every group's volume up the chain, and a
// muted group anywhere silences it. Changes apply at the next audio update.

#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
        : Name(std::move(name)), Parent(std::move(parent)) {}

    std::string Name;
    float Volume = 1;  ///< 0..1 (clamped when used).
    bool Mute = false;
    std::shared_ptr<AudioMixerGroup> Parent;

    /// The product of the volumes up the chain; 0 when a group on it is muted.
    float EffectiveVolume() const {
        float gain = 1;
        int depth = 0;
        // A chain made into a loop by mistake ends after a generous depth rather than hanging.
        for (const AudioMixerGroup* group = this; group && depth < 32; group = group->Parent.get(), ++depth) {
            if (group->Mute) return 0;
            gain *= group->Volume < 0 ? 0 : (group->Volume > 1 ? 1 : group->Volume);
        }
        return gain;
    }
};

}  // namespace engine
