#pragma once
// ExplosionSFX: the look and sound of every blast, one per scene. Each blast plays its sound at the
// point (the given clip at its volume, else the sound service's explosion sounds) and lends its own
// copy of the blast template there for PrefabDestructTime seconds of game time; without a template
// the effect object itself bursts at the point.

#include <memory>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game::weapons::effects {

class ExplosionSFX final : public engine::Component {
public:
    static ExplosionSFX* Instance();

    float PrefabDestructTime = 3;  ///< Seconds a lent blast copy stays.
    /// The last blast template given.
    const engine::Template* ExplosionPrefab = nullptr;

    void Emit(engine::Vec3 pos, const engine::Template* prefub);
    void Emit(engine::Vec3 pos, const engine::Template* prefub, std::shared_ptr<engine::AudioClip> customSound,
              float customVolume);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game::weapons::effects
