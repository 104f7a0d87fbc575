#pragma once
// PrefabDistribution: a mix of object templates by percent chances, and a draw from it. The city's
// pedestrian mixes (merged per sector from nearby weight objects) and the driver-figure table use
// it. Percents need not add up to 100 until Normalize. Templates compare by identity; two chances
// of one mix may name the same template and are then separate slots of a draw.
//
// A draw from an empty mix has nothing to give: it throws engine::Error (authored mixes always hold
// at least one template).

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/random_source.h"

namespace engine {
class Template;
}

namespace game::city {

class PrefabDistribution {
public:
    struct Chance {
        const engine::Template* Prefab = nullptr;
        float Percent = 0;  ///< Any non-negative weight; after Normalize the mix adds up to 100.
    };

    /// Walked in order by every draw.
    std::vector<Chance> Chances;

    /// Draws a template with the world's random source, or with `random`.
    const engine::Template* GetRandomPrefab() const;
    const engine::Template* GetRandomPrefab(engine::RandomSource& random) const;
    /// The template a draw of `r` in [0, total] gives (first chance whose running sum exceeds r,
    /// the last one for r at the total).
    const engine::Template* PrefabAt(float r) const;
    float Total() const;

    /// Rescales the mix in place to a total of 100, each percent rounded to two decimals (half to
    /// even). A mix whose total is 0 is left as it is.
    PrefabDistribution& Normalize();

    /// The sum of the mixes, chance by chance (a template already in the result gains the percent),
    /// normalised. The inputs are not changed.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution> distributions);
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution* const> distributions);
    /// The mixes weighted by the inverse of their distances (in sectors, as the population director
    /// measures them; above 0), in the given order;
    /// a weighted chance under 0.1 percent drops to 0.
    static PrefabDistribution AverageDistanceDistribution(
        std::span<const std::pair<const PrefabDistribution*, float>> distributionToDistance);

    /// One line "percent% - name\n" per chance, in order; empty for an empty mix.
    std::string GetStatusForLog() const;
};

}  // namespace game::city
