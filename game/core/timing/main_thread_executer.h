#pragma once
// MainThreadExecuter: a persistent queue of work items, a few run each frame. The first one made
// registers itself and survives scene changes; later ones destroy their objects.

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace game::core {

class MainThreadExecuter final : public engine::Component {
public:
    using Runnable = std::function<void()>;
    static constexpr int CreationOrder = -900;

    /// The registered executer, or nullptr.
    static MainThreadExecuter* Instance();
    void Run(Runnable runnable);
    int RunsPerFrame = 5;
    std::size_t Pending() const { return runnables.size(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    std::deque<Runnable> runnables;
};

/// Counts the physics steps within one rendered frame.
class OneFrameFixedUpdate {
public:
    /// True (and counts) on the same rendered frame as the last call; otherwise restarts at 1.
    bool IsSameFrameCountFrame();
    /// The same without counting.
    bool IsSameFrame();
    int FixedCounts() const { return fixedCounts; }

private:
    std::uint64_t prevFrame = 0;
    int fixedCounts = 1;
};

}  // namespace game::core
