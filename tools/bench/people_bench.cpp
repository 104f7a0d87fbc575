// Animation cost of a crowd: twenty people on the shared skeleton with their skinned figures,
// playing the hero's controller (the locomotion blend at different speeds, the arms layer aiming
// on some of them, look-at and the IK pass), updated as the world's animation phase does it.
// Reports the time of one update of all twenty and the heap allocations in steady state, and the
// time to build one passer-by's figure.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/hero/hero_animator.h"
#include "content/people/figure.h"
#include "content/people/skeleton.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "tools/bench/allocation_counter.h"

namespace {

using namespace engine;

class LookAhead final : public Component {
private:
    void OnIk(int layer) override {
        auto* animator = Get<Animator>();
        animator->SetLookAtPosition(Owner().Position() + Vec3(3, 1.6f, 10));
        animator->SetLookAtWeight(1, 0.2f, 1, 0, 0.5f);
    }
};

void TwentyPeople(benchmark::State& state) {
    SimulatedClock clock;
    World world(clock);
    AnimationSystem system(world);
    const auto controller = content::hero::BuildHeroAnimator();
    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        auto& body = world.CreateObject("Person" + std::to_string(i));
        content::people::BuildFigure(body, content::people::PedestrianLook(static_cast<std::uint32_t>(i)));
        body.Add<LookAhead>();
        auto& animator = body.Add<Animator>();
        animator.SetSkeleton(content::people::PeopleSkeleton());
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    for (int i = 0; i < 20; ++i) {
        animators[static_cast<std::size_t>(i)]->SetFloat("Forward", 0.05f * static_cast<float>(i));
        if (i % 4 == 0) {
            animators[static_cast<std::size_t>(i)]->SetInteger("RangedWeaponType", i % 10);
            animators[static_cast<std::size_t>(i)]->SetBool("Strafe", true);
        }
    }
    for (int i = 0; i < 200; ++i) system.Update();

    bench::TimeWithoutAllocations(state, [&] { system.Update(); });
}
BENCHMARK(TwentyPeople)->Unit(benchmark::kMicrosecond);

// Dressing one passer-by: modelling, skin weights and occlusion of a whole figure.
void BuildOnePasserBy(benchmark::State& state) {
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(content::people::BuildFigureMesh(content::people::PedestrianLook(++seed)));
}
BENCHMARK(BuildOnePasserBy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
