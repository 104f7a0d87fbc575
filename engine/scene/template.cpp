#include "engine/scene/template.h"

#include "engine/scene/world_private.h"

namespace engine {

SceneObject& Template::Prototype() const {
    if (auto* existing = prototype.Get()) return *existing;
    World& world = World::Current();
    ++world.prototypeDepth;
    SceneObject& root = world.NewObject(name, nullptr, world.scenes[1].get());
    try {
        build(root);
    } catch (...) {
        --world.prototypeDepth;
        throw;
    }
    --world.prototypeDepth;
    prototype = Ref<SceneObject>(root);
    return root;
}

}  // namespace engine
