#pragma once
// State that lives for the whole process (caches, statics of long-lived services) registers a reset
// here, so that a test can start a second, fresh game in the same process.

#include <functional>

namespace engine {

/// Adds a reset to run by ResetProcessState. Registration order is kept; resets run in reverse.
void RegisterProcessState(std::function<void()> reset);
void ResetProcessState();

}  // namespace engine
