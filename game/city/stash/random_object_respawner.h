#pragma once
// RandomObjectRespawner: a respawner that draws what it places from a weighted list each time it
// is switched on, and places anything at all only with ChanesOfGeneration percent.

#include <vector>

#include "game/city/stash/object_respawner.h"

namespace game::city::stash {

class RandomObjectRespawner final : public ObjectRespawner {
public:
    struct Chance {
        const engine::Template* Prefab = nullptr;
        float Percent = 0;
    };
    std::vector<Chance> Chances;
    float ChanesOfGeneration = 100;

    /// Chooses the template for this switch-on (none when the generation roll fails). The chances
    /// are scaled in place to sum to 100.
    void DrawPrefab();

private:
    void OnEnable() override;
};

}  // namespace game::city::stash
