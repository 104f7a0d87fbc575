#pragma once
// The scenes of Kestrel Bay, registered with the world by name.

namespace engine {
class World;
}

namespace content {

void RegisterScenes(engine::World& world);

}  // namespace content
