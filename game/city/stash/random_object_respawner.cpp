/*
 * Draws a template at each enable before the inherited SwitchOn reads ObjectPrefab.
 */
#include "game/city/stash/random_object_respawner.h"

#include "engine/scene/random.h"

namespace game::city::stash {

void RandomObjectRespawner::OnEnable() {
    DrawPrefab();
    SwitchOn();
}

void RandomObjectRespawner::DrawPrefab() {
    const int roll = engine::Random::Range(0, 100);
    // With 30, rolls of 30 and above place nothing new; with 0, even a roll of 0 fails.
    if (ChanesOfGeneration <= static_cast<float>(roll)) {
        ObjectPrefab = nullptr;
        return;
    }
    if (Chances.empty()) return;
    float sum = 0;
    for (const auto& chance : Chances) sum += chance.Percent;
    // Weights 1 and 3 become 25 and 75; all-zero weights share evenly. A pick of 40 then passes 25
    // and takes the second.
    for (auto& chance : Chances)
        chance.Percent = sum != 0 ? chance.Percent * 100 / sum : 100.0f / static_cast<float>(Chances.size());
    const int pick = engine::Random::Range(0, 100);
    float running = 0;
    for (const auto& chance : Chances) {
        running += chance.Percent;
        if (static_cast<float>(pick) <= running) {
            ObjectPrefab = chance.Prefab;
            return;
        }
    }
}

}  // namespace game::city::stash
