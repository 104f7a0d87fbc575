/*
 * Collects reset callbacks in a list created on first use, so static initialisers in other files
 * can register before main runs.
 */
#include "engine/base/process_state.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterProcessState(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetProcessState() {
    auto& resets = Resets();
    // The list is kept, so the same resets run again on the next call.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace engine
