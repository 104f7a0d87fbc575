/*
 * Keeps one shared reference to the live manager and reports the start of the game through the
 * publisher port. OnCreate fills the reference only while it is empty, so a second manager does
 * not displace the first.
 */
#include "game/core/flow/game_manager.h"

#include <string>

#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"

namespace game::core {

bool GameManager::ShowDebugs = false;

GameManager* GameManager::Instance() {
    auto& registered = RegisteredInstance<GameManager>();
    if (registered) return registered.Get();
    auto* world = engine::World::CurrentOrNull();
    auto* found = world ? world->FindComponent<GameManager>() : nullptr;
    // Remembers the result, so the search is not repeated while this manager lives.
    if (found) registered = engine::Ref<GameManager>(*found);
    return found;
}

void GameManager::OnCreate() {
    auto& registered = RegisteredInstance<GameManager>();
    if (!registered) registered = engine::Ref<GameManager>(*this);

    auto& publisher = GamePorts().Publisher;
    if (publisher.Call) publisher.Call("905", {});
    const std::vector<std::string> answer =
        publisher.CallReturnString ? publisher.CallReturnString("309", {}) : std::vector<std::string>{"0"};
    // An answer may hold no fields at all, hence the check before front().
    if (!answer.empty() && answer.front() == "1" && publisher.Call) publisher.Call("1008", {});
}

}  // namespace game::core
