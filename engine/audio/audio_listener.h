#pragma once
// AudioListener: the ears of the scene, usually on the camera. Spatial sources are heard from its
// object's world position and orientation (x right, y up, z forward). When several are enabled the
// one enabled last listens; with none, the ears sit at the origin looking along +z.

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
