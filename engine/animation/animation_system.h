#pragma once
// AnimationSystem: updates every enabled Animator, ClipPlayer and Cloth of one world in the
// frame's animation phase (after OnFrame, delayed calls and routines; before OnAfterFrame), in the
// order they were enabled. Animators run first, then clip players, then cloth, so cloth follows
// the bones it hangs from. Make one per world; it offers itself as the world's service.

#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"

namespace engine {

class World;
class Animator;
class ClipPlayer;
class Cloth;

class AnimationSystem final : public Object {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);
    void Add(Cloth& cloth);
    void Remove(Cloth& cloth);

    /// One animation phase; the world calls it.
    void Update();

    std::size_t AnimatorCount() const;

private:
    template <class T>
    struct List {
        std::vector<T*> Items;
        int Walking = 0;
        void Add(T& item);
        void Remove(T& item);
        void Compact();
    };

    Ref<World> world;
    List<Animator> animators;
    List<ClipPlayer> players;
    List<Cloth> cloths;
};

}  // namespace engine
