#pragma once
// LevelManager: the experience curve of the game scene. Every grant of experience goes through
// AddExperience; once the counter reaches the current threshold the player gains a level and one
// upgrade point, and the counter starts again from the overflow. The counters themselves belong to
// PlayerInfoManager; this component only holds the curve and the current threshold.
//
// The curve: a threshold t steps to trunc(t * p + t) in single precision, truncated at every
// step. The threshold of level L is that step taken L times from ExpForFirstLevel, so with the
// defaults level 1 needs 1100, level 2 1210 and level 50 117087.

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace game::progression::experience {

class LevelManager final : public engine::Component {
public:
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;
    /// The threshold of the current level: experience at or above it levels up.
    int ExpForNextLevel = 0;
    /// The last level key built by LevelUp ("PlayLevel:" + level).
    std::string PlayerLevelKey;
    /// Raised after every level-up.
    engine::Signal<> OnLevelUpAction;

    /// The registered manager, or nullptr.
    static LevelManager* Instance();

    /// Grants experience (with the VIP bonus when asked) and runs every level-up it causes. The
    /// overflow carried into the next level never takes the VIP bonus again.
    void AddExperience(int exp, bool useVIPmult);
    /// The curve step applied `lvl` times to `exp`; `exp` itself for 0.
    int CalculateExpForLvl(int lvl, int exp) const;

private:
    void OnCreate() override;
    void LevelUp();
};

}  // namespace game::progression::experience
