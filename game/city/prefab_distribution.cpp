/*
 * Draws templates by weight and merges several weighted mixes into one. A draw picks a number up
 * to Total and walks the running sum in PrefabAt, so it works on mixes that were never normalised.
 * Merging by distance scales normalised copies, then hands them to AverageDistribution, which sums
 * equal templates and rescales the result.
 */
#include "game/city/prefab_distribution.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/random.h"
#include "engine/scene/template.h"

namespace game::city {

float PrefabDistribution::Total() const {
    float total = 0;
    for (const Chance& chance : Chances) total += chance.Percent;
    return total;
}

const engine::Template* PrefabDistribution::PrefabAt(float r) const {
    if (Chances.empty()) throw engine::Error("a template mix with no chances cannot be drawn from");
    float before = 0;
    for (const Chance& chance : Chances) {
        // With 50, 30 and 20, r = 60 fails 60 < 50, then passes 60 < 80 and gives the second. The
        // strict comparison means a chance of 0 percent is never picked here.
        if (r < before + chance.Percent) return chance.Prefab;
        before += chance.Percent;
    }
    // Reached when r equals the total, or when every percent is 0.
    return Chances.back().Prefab;
}

const engine::Template* PrefabDistribution::GetRandomPrefab(engine::RandomSource& random) const {
    return PrefabAt(random.Range(0.0f, Total()));
}

const engine::Template* PrefabDistribution::GetRandomPrefab() const {
    return GetRandomPrefab(engine::Random::Source());
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = Total();
    // Guards the division below.
    if (total <= 0) return *this;
    const float factor = 100 / total;
    for (Chance& chance : Chances) {
        const float p = factor * chance.Percent;
        // nearbyint under the default rounding mode sends an exact half to the even neighbour.
        chance.Percent = std::nearbyint(p * 100.0f) / 100.0f;
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution* const> distributions) {
    PrefabDistribution result;
    for (const PrefabDistribution* mix : distributions) {
        if (!mix) continue;
        for (const Chance& chance : mix->Chances) {
            // Slots are matched by template address and keep the order of first appearance.
            // Percents are added as they stand, so a mix with a larger total weighs more: A 60, B
            // 40 plus A 100 gives 160 and 40, normalised to 80 and 20.
            auto same = std::find_if(result.Chances.begin(), result.Chances.end(),
                                     [&](const Chance& c) { return c.Prefab == chance.Prefab; });
            if (same != result.Chances.end())
                same->Percent += chance.Percent;
            else
                result.Chances.push_back(chance);
        }
    }
    result.Normalize();
    return result;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution> distributions) {
    std::vector<const PrefabDistribution*> all;
    // The pointers refer to the caller's elements and are needed only during this call.
    for (const PrefabDistribution& mix : distributions) all.push_back(&mix);
    return AverageDistribution(std::span<const PrefabDistribution* const>(all));
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    std::span<const std::pair<const PrefabDistribution*, float>> distributionToDistance) {
    float inverseSum = 0;
    for (const auto& [mix, distance] : distributionToDistance) inverseSum += 1 / distance;
    std::vector<PrefabDistribution> weighted;
    weighted.reserve(distributionToDistance.size());
    for (const auto& [mix, distance] : distributionToDistance) {
        PrefabDistribution copy = mix ? *mix : PrefabDistribution{};
        // Brings each mix to the same total first, so that distance alone decides its influence.
        // It works on a copy, leaving the input untouched.
        copy.Normalize();
        for (Chance& chance : copy.Chances) {
            // At distances 1 and 3 the inverse sum is 1.333, so the mixes get shares of 0.75 and
            // 0.25. A 0.3 percent chance in the farther one becomes 0.075 and is zeroed, though
            // its slot remains.
            chance.Percent = 1 / distance * (1 / inverseSum * chance.Percent);
            if (chance.Percent < 0.1f) chance.Percent = 0;
        }
        weighted.push_back(std::move(copy));
    }
    PrefabDistribution result = AverageDistribution(std::span<const PrefabDistribution>(weighted));
    result.Normalize();
    return result;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances)
        status +=
            fmt::format("{}% - {}\n", chance.Percent, chance.Prefab ? chance.Prefab->Name() : std::string("null"));
    return status;
}

}  // namespace game::city
