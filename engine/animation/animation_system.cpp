/*
 * Steps the registered animators, clip players and cloths through a callback that the constructor
 * hooks into the world's Animate phase. The three lists hold plain pointers and own nothing. An
 * update may change the list being walked: Remove then leaves a hole, Walk skips it, and Compact
 * drops it once that list's walk is over.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/cloth.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

template <class T>
void AnimationSystem::List<T>::Add(T& item) {
    // Adding an item twice keeps its first place, so it advances once per walk.
    if (std::find(Items.begin(), Items.end(), &item) == Items.end()) Items.push_back(&item);
}
template <class T>
void AnimationSystem::List<T>::Remove(T& item) {
    auto it = std::find(Items.begin(), Items.end(), &item);
    if (it == Items.end()) return;
    // While walking, leave a hole so the walk keeps its place.
    if (Walking > 0)
        *it = nullptr;
    else
        Items.erase(it);
}
template <class T>
void AnimationSystem::List<T>::Compact() {
    if (Walking == 0) std::erase(Items, nullptr);
}

AnimationSystem::AnimationSystem(World& ofWorld) : world(ofWorld) {
    world->Provide<AnimationSystem>(*this);
    world->AddPhase(Phase::Animate, *this, [this] { Update(); });
}

AnimationSystem::~AnimationSystem() {
    // The world may be gone first; then there is nothing to withdraw from.
    if (auto* alive = world.Get()) alive->Withdraw<AnimationSystem>(*this);
    MarkDestroyed();
}

void AnimationSystem::Add(Animator& animator) { animators.Add(animator); }
void AnimationSystem::Remove(Animator& animator) { animators.Remove(animator); }
void AnimationSystem::Add(ClipPlayer& player) { players.Add(player); }
void AnimationSystem::Remove(ClipPlayer& player) { players.Remove(player); }
void AnimationSystem::Add(Cloth& cloth) { cloths.Add(cloth); }
void AnimationSystem::Remove(Cloth& cloth) { cloths.Remove(cloth); }

// Holes left by removals during a walk are not counted.
std::size_t AnimationSystem::AnimatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators.Items.begin(), animators.Items.end(), [](auto* a) { return a; }));
}

namespace {
template <class T, class F>
void Walk(std::vector<T*>& items, int& walking, F&& update) {
    ++walking;
    // The end is fixed up front, so items added during the walk wait for the next one. Indexing
    // stays valid when the vector grows.
    const std::size_t end = items.size();
    for (std::size_t i = 0; i < end; ++i) {
        T* item = items[i];
        if (!item || item->IsDestroyed()) continue;
        // An item that throws a standard exception is logged and the rest still advance.
        try {
            update(*item);
        } catch (const std::exception& error) {
            log::Error("{} on '{}': {}", item->ClassName(), item->Owner().Name(), error.what());
        }
    }
    --walking;
}
}  // namespace

void AnimationSystem::Update() {
    auto* alive = world.Get();
    if (!alive) return;
    const auto& clocks = alive->Clocks();
    Walk(animators.Items, animators.Walking, [&](Animator& animator) {
        animator.Advance(animator.UpdateMode == AnimatorUpdateMode::UnscaledTime ? clocks.UnscaledDeltaTime
                                                                                 : clocks.DeltaTime);
    });
    Walk(players.Items, players.Walking, [&](ClipPlayer& player) {
        player.Advance(player.UnscaledTime ? clocks.UnscaledDeltaTime : clocks.DeltaTime);
    });
    Walk(cloths.Items, cloths.Walking, [&](Cloth& cloth) { cloth.Advance(clocks.DeltaTime); });
    // If A removes B from [A, B, C] during its update, the list becomes [A, null, C]; C is still
    // reached at index 2, and compacting leaves [A, C].
    animators.Compact();
    players.Compact();
    cloths.Compact();
}

}  // namespace engine
