// Weighted template choice: draws, normalising, merged and distance-weighted mixes.
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "game/city/prefab_distribution.h"

namespace {

using game::city::PrefabDistribution;

// Builds mixes from plain pairs of template and number, and checks how PrefabDistribution draws,
// normalises, averages and prints them. Templates are told apart by address, so a, b and c belong
// to the fixture and outlive the mixes that point at them. The numbers are mere weights in any
// scale until Normalize turns them into percent.
struct CityPrefabDistribution : ::testing::Test {
    // The build functions are empty because nothing is instantiated here; the names matter only
    // for the log text.
    engine::Template a{"A", [](engine::SceneObject&) {}};
    engine::Template b{"B", [](engine::SceneObject&) {}};
    engine::Template c{"C", [](engine::SceneObject&) {}};

    PrefabDistribution Mix(std::initializer_list<std::pair<const engine::Template*, float>> chances) {
        PrefabDistribution mix;
        for (auto [prefab, percent] : chances) mix.Chances.push_back({prefab, percent});
        return mix;
    }
};

TEST_F(CityPrefabDistribution, DrawWalksRunningSums) {
    // The running sums are 1 and 4: r below 1 gives A, and from exactly 1 on it gives B.
    PrefabDistribution mix = Mix({{&a, 1}, {&b, 3}});
    EXPECT_EQ(mix.PrefabAt(0), &a);
    EXPECT_EQ(mix.PrefabAt(0.999f), &a);
    EXPECT_EQ(mix.PrefabAt(1), &b);
    EXPECT_EQ(mix.PrefabAt(4), &b);  // r at the total gives the last
    engine::RandomSource random(5);
    int as = 0;
    for (int i = 0; i < 4000; ++i) as += mix.GetRandomPrefab(random) == &a;
    // A's share is 1 / (1 + 3). Over 4000 draws the standard deviation is about 0.007, so 0.03
    // leaves ample room.
    EXPECT_NEAR(as / 4000.0, 0.25, 0.03);
    EXPECT_THROW(PrefabDistribution{}.GetRandomPrefab(random), engine::Error);
}

TEST_F(CityPrefabDistribution, NormalizeRoundsToHundredths) {
    PrefabDistribution mix = Mix({{&a, 1}, {&b, 3}});
    EXPECT_EQ(&mix.Normalize(), &mix);
    EXPECT_FLOAT_EQ(mix.Chances[0].Percent, 25);
    EXPECT_FLOAT_EQ(mix.Chances[1].Percent, 75);
    // Rounding is done per entry and the rest is not handed out: three times 33.33 makes 99.99.
    PrefabDistribution thirds = Mix({{&a, 1}, {&b, 1}, {&c, 1}});
    thirds.Normalize();
    for (const auto& chance : thirds.Chances) EXPECT_FLOAT_EQ(chance.Percent, 33.33f);
    // Out of 800 the factor is 1/8 exactly: 0.125 is 12.5 hundredths and goes to the even 12, and
    // 99.875 is 9987.5 hundredths and goes to the even 9988.
    PrefabDistribution halves = Mix({{&a, 1}, {&b, 799}});
    halves.Normalize();
    EXPECT_FLOAT_EQ(halves.Chances[0].Percent, 0.12f);
    EXPECT_FLOAT_EQ(halves.Chances[1].Percent, 99.88f);
    // A total of zero must not be divided by; the entry stays at 0.
    PrefabDistribution zero = Mix({{&a, 0}});
    zero.Normalize();
    EXPECT_EQ(zero.Chances[0].Percent, 0);
}

TEST_F(CityPrefabDistribution, AveragesMergeByTemplate) {
    PrefabDistribution first = Mix({{&a, 100}});
    PrefabDistribution second = Mix({{&a, 50}, {&b, 50}});
    PrefabDistribution both[] = {first, second};
    // A template absent from one mix counts as 0 there: A gets (100 + 50) / 2 = 75 and B (0 + 50)
    // / 2 = 25.
    PrefabDistribution merged = PrefabDistribution::AverageDistribution(both);
    ASSERT_EQ(merged.Chances.size(), 2u);
    EXPECT_EQ(merged.Chances[0].Prefab, &a);
    EXPECT_FLOAT_EQ(merged.Chances[0].Percent, 75);
    EXPECT_FLOAT_EQ(merged.Chances[1].Percent, 25);
    EXPECT_FLOAT_EQ(second.Chances[0].Percent, 50);  // inputs untouched

    PrefabDistribution onlyA = Mix({{&a, 100}}), onlyB = Mix({{&b, 100}});
    // The number beside each mix is its distance, and the nearer weighs more: 1 and 3 give shares
    // of 3 to 1.
    std::pair<const PrefabDistribution*, float> near[] = {{&onlyA, 1}, {&onlyB, 3}};
    PrefabDistribution weighted = PrefabDistribution::AverageDistanceDistribution(near);
    ASSERT_EQ(weighted.Chances.size(), 2u);
    EXPECT_FLOAT_EQ(weighted.Chances[0].Percent, 75);
    EXPECT_FLOAT_EQ(weighted.Chances[1].Percent, 25);
    // A source that weighs under 0.1 percent vanishes.
    PrefabDistribution tiny = Mix({{&a, 99.95f}, {&c, 0.05f}});
    std::pair<const PrefabDistribution*, float> one[] = {{&tiny, 2}};
    // The entry stays in the list with 0 percent, so it can still be read at its index.
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution(one).Chances[1].Percent, 0);
}

TEST_F(CityPrefabDistribution, StatusLinesInOrder) {
    EXPECT_EQ(Mix({{&a, 25}, {&b, 75}}).GetStatusForLog(), "25% - A\n75% - B\n");
    EXPECT_EQ(Mix({{&a, 33.33f}}).GetStatusForLog(), "33.33% - A\n");
    EXPECT_EQ(PrefabDistribution{}.GetStatusForLog(), "");
}

}  // namespace
